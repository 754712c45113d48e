#pragma once
// Pieces the small calculator pages are built from: rows of two equal
// halves 16 apart (a bold label and its field or result), result boxes of
// the calculators' height, the rounded panel of a result line, the
// "reset" button, and the live binding of a result to the numbers it reads.
#include "app/controls/result_box.h"
#include "app/ui/observable.h"

#include <QWidget>
#include <functional>
#include <QList>

class QLabel;

namespace orrin {

class AppInputField;
class ColoredButton;

// What a result shows while it has no value (a divisor of 0).
inline constexpr const char *kNoValueText = "—";

// Two widgets side by side in equal halves, 16 apart.
QWidget *halvesRow(QWidget *left, QWidget *right, QWidget *parent = nullptr);
// A bold 16 row label.
QLabel *rowLabel(const QString &text, QWidget *parent = nullptr);
// A row label and its content in equal halves; a field's editor gets the
// label as its buddy.
QWidget *labelledRow(const QString &label, QWidget *content, QWidget *parent = nullptr);

// A ResultBox 54 high named `rowName`, showing kNoValueText while it has no value.
ResultBox *calculatorResultBox(const QString &rowName, std::optional<QColor> border = std::nullopt,
                               QWidget *parent = nullptr);
// Shows `value` in `box`, or the box's placeholder when there is none.
void showResult(ResultBox *box, const std::optional<double> &value);

// The "reset" button: primaryBlue with a white label, always enabled.
ColoredButton *makeResetButton(std::function<void()> onReset, QWidget *parent = nullptr);

// Runs `refresh` now and whenever one of `values` changes, while `context` lives.
void followValues(QObject *context, const QList<const ObservableBase *> &values,
                  const std::function<void()> &refresh);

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
