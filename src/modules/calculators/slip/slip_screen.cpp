/*
 * Lays out the slip form: inputs first, then four result rows, then the reset button. The
 * constructor obtains the controller, binds an input to each of its five fields, and gives each
 * result box the controller's numbers() with a lambda that asks the controller for the value. The
 * lambdas keep the controller pointer after the constructor has returned, so the controller has to
 * live as long as the boxes can call them.
 */
#include "modules/calculators/slip/slip_screen.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/slip/slip_controller.h"

#include <QLabel>

namespace orrin {

namespace {

constexpr int kMaxLength = 15;

// A result row: the label in the left third, the box and its unit in the
// right two thirds.
QWidget *resultRow(const QString &name, const QString &unit, ResultBox *box, bool red) {
    // A default QColor is invalid and stands for no special colour.
    const QColor color = red ? AppColors::errorRed : QColor();
    QLabel *label = rowLabel(name, 16, color);
    // Ties the label to its box, so that assistive technology can name the value.
    label->setBuddy(box);
    // The unit takes the same room in every row, so the boxes line up; a row
    // without a unit keeps that room empty.
    QWidget *u = unit.isEmpty() ? new QWidget : makeTextLabel(unit, 16, 700, nullptr, color);
    u->setFixedWidth(28);
    // Inside the right part the unit has stretch 0, so the box takes all the width that is left
    // beside the fixed 28.
    return sideBySide({label, sideBySide({box, u}, {1, 0})}, {1, 2});
}

}  // namespace

SlipCalcScreen::SlipCalcScreen(QWidget *parent) : CalculatorPage(t("slip_title"), {}, parent) {
    SlipCalcController *c = ControllerRegistry::instance().put<SlipCalcController>(this);
    controller_ = c;
    const QList<const ObservableBase *> reads = c->numbers();

    AppInputField *pitch = calculatorInput(c->pitch, QStringLiteral("Propeller pitch, mm"), kMaxLength);
    addToBody(pitch);
    AppInputField *daily = calculatorInput(c->dailyDistance, QStringLiteral("Daily distance, nm"), kMaxLength);
    AppInputField *time = calculatorInput(c->steamingTime, t("Steaming Time, hrs"), kMaxLength);
    addToBody(sideBySide({daily, time}));
    addToBody(rule());
    addToBody(sectionHeading(QStringLiteral("RPM Counter ME")));
    addToBody(rule());
    AppInputField *actual = calculatorInput(c->counterActual, QStringLiteral("Actual"), kMaxLength);
    AppInputField *previous = calculatorInput(c->counterPrevious, QStringLiteral("Previous"), kMaxLength);
    addToBody(sideBySide({actual, previous}));

    // The calculation returns an optional because the slip may have no value; the lambdas
    // returning a plain double convert to it on their own.
    auto box = [&reads](const char *row, std::function<std::optional<double>()> calc, bool red = false) {
        return liveResult(QString::fromUtf8(row), reads, std::move(calc), {.redBorder = red});
    };
    // The empty unit still yields a blank widget of the same width.
    addToBody(resultRow(QStringLiteral("RPM"), QString(), box("RPM", [c] { return c->rpm(); }), false));
    addToBody(resultRow(QStringLiteral("Engine Speed"), QStringLiteral("kn"),
                        box("Engine Speed", [c] { return c->engineSpeed(); }), false));
    addToBody(resultRow(QStringLiteral("Dist by Engine"), QStringLiteral("nm"),
                        box("Dist by Engine", [c] { return c->engineDistance(); }), false));
    // The first true reddens the border of the box, the second the label and the unit.
    addToBody(resultRow(QStringLiteral("SLIP"), QStringLiteral("%"),
                        box("SLIP", [c] { return c->slipPercent(); }, true), true));
    addToBody(rule());
    ColoredButton *reset = resetButton([c] { c->reset(); });
    addToBody(reset);

}

}  // namespace orrin
