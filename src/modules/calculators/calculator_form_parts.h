#pragma once
// What the small calculators' pages are built from: numeric inputs over a
// controller's fields, result boxes 54 high that show kNoCalculatorResult
// while they have no value (and follow the numbers they read), rows of two
// equal halves 16 apart (a bold label and its field or box), rules and
// headings, the rounded panel of a result line and the "reset" button (a
// page sets its Tab chain with chainTabOrder).
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/focus_chain.h"
#include "app/controls/result_box.h"
#include "app/ui/observable.h"
#include "modules/calculators/calculator_field.h"
#include "modules/calculators/calculator_result_text.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace orrin {

// A numeric input whose label and hint are `label`, bound to `field`;
// `maxLength` characters at most (the field's 8 when absent). `hint`
// replaces the hint when given ("" for none).
AppInputField *calculatorInput(CalculatorField &field, const QString &label, std::optional<int> maxLength = {},
                               std::optional<QString> hint = {});

struct LiveResultOptions {
    bool redBorder = false;  // the main result of a page
    int height = 54;
};

// A box named `rowName` showing `calc`, computed again whenever one of
// `reads` changes; without a value (or with one that is not finite) it shows
// kNoCalculatorResult in the warning look.
ResultBox *liveResult(const QString &rowName, const QList<const ObservableBase *> &reads,
                      std::function<std::optional<double>()> calc, const LiveResultOptions &options = {});

// A ResultBox 54 high named `rowName`, showing kNoCalculatorResult while it has no value.
ResultBox *calculatorResultBox(const QString &rowName, std::optional<QColor> border = std::nullopt,
                               QWidget *parent = nullptr);
// Shows `value` in `box`, or the box's placeholder when there is none or it is not finite.
void showResult(ResultBox *box, const std::optional<double> &value);
// Runs `refresh` now and whenever one of `values` changes, while `context` lives.
void followValues(QObject *context, const QList<const ObservableBase *> &values,
                  const std::function<void()> &refresh);

// A bold label, size `pixelSize`, in `color` when given (else the theme's text).
QLabel *rowLabel(const QString &text, int pixelSize = 16, const QColor &color = QColor(), QWidget *parent = nullptr);
// Widgets side by side with the given stretch factors (1 each when absent), 16 apart.
QWidget *sideBySide(const QList<QWidget *> &widgets, const QList<int> &stretch = {}, QWidget *parent = nullptr);
// Two widgets side by side in equal halves, 16 apart.
QWidget *halvesRow(QWidget *left, QWidget *right, QWidget *parent = nullptr);
// A label at the left and a field or box at the right, at equal halves. The
// label is the buddy of what it stands beside (of a field's editor, which
// also gets the label as its description).
QWidget *labelledRow(QLabel *label, QWidget *content, QWidget *parent = nullptr);
// The same with a bold 16 label of `label`.
QWidget *labelledRow(const QString &label, QWidget *content, QWidget *parent = nullptr);
// The column layout of `w`: no margins, items `spacing` apart.
QVBoxLayout *calculatorColumn(QWidget *w, int spacing = 16);
// A thin line across the column.
QWidget *rule();
// A section heading: bold 18 in the primary blue.
QLabel *sectionHeading(const QString &text);
// The "reset" button: primary blue, white text.
ColoredButton *resetButton(std::function<void()> onPressed, QWidget *parent = nullptr);

// A rounded panel (radius 16, inner space 16, the card colour of the theme)
// holding one centred line in bold (800) 18: "RH = 59 %".
class ResultLinePanel : public QWidget {
    Q_OBJECT
public:
    explicit ResultLinePanel(QWidget *parent = nullptr);
    QLabel *line() const { return line_; }
    void setText(const QString &text);
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *line_;
};

}  // namespace orrin
