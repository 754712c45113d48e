#pragma once
// What the small calculators' pages are built from: numeric inputs
// over a controller's fields, result boxes that follow the numbers they read,
// rows of a label and a field or box at equal halves, rules and headings,
// the "reset" button and the tab chain of a page.
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/result_box.h"
#include "modules/calculators/calculator_field.h"
#include "modules/calculators/calculator_result_text.h"

#include <QColor>
#include <QList>
#include <functional>
#include <optional>

class QLabel;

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
ResultBox *liveResult(const QString &rowName, const QList<ObservableBase *> &reads,
                      std::function<std::optional<double>()> calc, const LiveResultOptions &options = {});

// A bold label, size `pixelSize`, in `color` when given (else the theme's text).
QLabel *rowLabel(const QString &text, int pixelSize = 16, const QColor &color = QColor());
// Widgets side by side with the given stretch factors, 16 apart.
QWidget *sideBySide(const QList<QWidget *> &widgets, const QList<int> &stretch = {});
// A label at the left and a field or box at the right, at equal halves.
QWidget *labelledRow(QLabel *label, QWidget *widget);
// A thin line across the column.
QWidget *rule();
// A section heading: bold 18 in the primary blue.
QLabel *sectionHeading(const QString &text);
// The "reset" button: primary blue, white text.
ColoredButton *resetButton(std::function<void()> onPressed);

// Chains the focus of `widgets` (their focus proxies) in this order.
void chainTabOrder(const QList<QWidget *> &widgets);

}  // namespace orrin
