#pragma once
// The drop-down of the LCF reference ("From AFT", "From Middle"): it shows
// the controller's `fromAFTorMiddle` (none while that is empty), follows it
// as it changes, sets it when an item is chosen, and shows the message of
// `validateChoice` below while nothing is chosen after a save attempt.
#include <QWidget>

class QComboBox;
class QLabel;

namespace orrin {

class ShipFormController;

class ShipLcfReferenceDropdown : public QWidget {
    Q_OBJECT
public:
    explicit ShipLcfReferenceDropdown(ShipFormController *controller, QWidget *parent = nullptr);
    QComboBox *comboBox() const { return combo_; }
    QLabel *errorLabel() const { return error_; }
    // The label (and accessible name): "Make a choice".
    QString label() const { return label_; }

private:
    void refresh();
    ShipFormController *controller_;
    QString label_;
    QLabel *caption_;
    QComboBox *combo_;
    QLabel *error_;
};

}  // namespace orrin
