#pragma once
// A drop-down of the hold names ("CH 1" to "CH 9") over an observable name:
// it shows the name (nothing while it is empty), follows it as it changes,
// sets it when an item is chosen, and after validate() shows the message of
// validateChoice below while nothing is chosen.
#include "app/forms/form_choice_box.h"
#include "app/ui/observable.h"

class QComboBox;

namespace orrin {

class CargoTrimmingHoldChoice : public FormChoiceBox {
    Q_OBJECT
public:
    CargoTrimmingHoldChoice(const QString &accessibleName, const QStringList &holds, Observable<QString> *value,
                            QWidget *parent = nullptr);
    QString errorText() const { return message(); }
    bool validate();

private:
    Observable<QString> *value_;
};

}  // namespace orrin
