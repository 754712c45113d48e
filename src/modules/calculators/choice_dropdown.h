#pragma once
// A labelled drop-down over a list of texts that shows an observable text as
// its choice (no choice while that text is empty or not an item) and hands
// the chosen item to a handler. The label stands above the field once a
// choice is shown; before, the field's placeholder says it.
#include "app/ui/observable.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;

namespace orrin {

class ChoiceDropdown : public QWidget {
    Q_OBJECT
public:
    ChoiceDropdown(const QString &label, const QStringList &items, Observable<QString> *choice,
                   std::function<void(const QString &)> onChosen, QWidget *parent = nullptr);

    QComboBox *comboBox() const { return combo_; }
    QString label() const { return label_; }
    QStringList items() const;
    // Replaces the items; the shown choice follows the observable text.
    void setItems(const QStringList &items);

private:
    void refresh();
    QString label_;
    Observable<QString> *choice_;
    QLabel *caption_;
    QComboBox *combo_;
};

}  // namespace orrin
