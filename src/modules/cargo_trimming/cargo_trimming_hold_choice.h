#pragma once
// A drop-down of the hold names ("CH 1" to "CH 9") over an observable name:
// it shows the name (nothing while it is empty), follows it as it changes,
// sets it when an item is chosen, and after validate() shows the message of
// validateChoice below while nothing is chosen.
#include "app/ui/observable.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace orrin {

class CargoTrimmingHoldChoice : public QWidget {
    Q_OBJECT
public:
    CargoTrimmingHoldChoice(const QString &accessibleName, const QStringList &holds, Observable<QString> *value,
                            QWidget *parent = nullptr);
    QComboBox *comboBox() const { return combo_; }
    QString errorText() const;
    bool validate();

private:
    void refresh();
    Observable<QString> *value_;
    QLabel *caption_;
    QComboBox *combo_;
    QLabel *error_;
    QString label_;
};

}  // namespace orrin
