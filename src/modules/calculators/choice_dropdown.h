#pragma once
// The drop-downs of the calculators.
//
// ChoiceComboBox: the outlined combo box of every calculator drop-down, 52
// high, with its prompt as the placeholder and a drop-down arrow painted at
// its end (painted, so a screen reader meets no stray glyph beside it).
//
// ChoiceDropdown: a labelled drop-down over a list of texts that shows an
// observable text as its choice (no choice while that text is empty or not
// an item) and hands the chosen item to a handler. In the Labelled look the
// label stands above the field once a choice is shown (before, the field's
// placeholder says it); in the Prompted look there is only the prompt in
// the field, and the items are bold.
#include "app/controls/app_combo_box.h"
#include "app/ui/observable.h"

#include <QComboBox>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;

namespace orrin {

class ChoiceComboBox : public AppComboBox {
    Q_OBJECT
public:
    ChoiceComboBox(const QString &prompt, bool bold, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class ChoiceDropdown : public QWidget {
    Q_OBJECT
public:
    enum class Look { Labelled, Prompted };
    ChoiceDropdown(const QString &label, const QStringList &items, Observable<QString> *choice,
                   std::function<void(const QString &)> onChosen, QWidget *parent = nullptr,
                   Look look = Look::Labelled);

    QComboBox *comboBox() const { return combo_; }
    QString label() const { return label_; }
    QStringList items() const;
    // Replaces the items; the shown choice follows the observable text.
    void setItems(const QStringList &items);

private:
    void refresh();
    QString label_;
    Observable<QString> *choice_;
    QLabel *caption_ = nullptr;
    ChoiceComboBox *combo_;
};

}  // namespace orrin
