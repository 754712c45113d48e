#pragma once
// The drop-down of the LCF reference ("From AFT", "From Middle"): it shows
// the controller's `fromAFTorMiddle` (none while that is empty), follows it
// as it changes, sets it when an item is chosen, and shows the message of
// `validateChoice` below while nothing is chosen after a save attempt.
#include "app/forms/form_choice_box.h"

namespace orrin {

class ShipFormController;

class ShipLcfReferenceDropdown : public FormChoiceBox {
    Q_OBJECT
public:
    explicit ShipLcfReferenceDropdown(ShipFormController *controller, QWidget *parent = nullptr);
    QLabel *errorLabel() const { return messageLabel(); }

private:
    void refresh();
    ShipFormController *controller_;
};

}  // namespace orrin
