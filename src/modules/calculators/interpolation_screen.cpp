/*
 * Shows a menu of two cards and the two calculator pages behind them. Both calculator constructors
 * follow the same path: put a controller in the registry, add the picture, bind the inputs to the
 * controller's fields, add the result line and register a callback that refreshes the results. The
 * box and line are written only from that callback, which asks the controller for the value and
 * holds no copy of the inputs.
 */
#include "modules/calculators/interpolation_screen.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/image_card.h"
#include "app/controls/navigation_card.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"
#include "core/number_text.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/interpolation_controller.h"
#include "modules/calculators/linear_interpolation_route.h"

#include <QGridLayout>

namespace orrin {

InterpolationCalcScreen::InterpolationCalcScreen() : CalculatorPage(t("interpolation_title")) {
    linear_ = new NavigationCard(t("interpolation_linear_title"), [] {
        // Both pointers are tested, so a missing navigator or a builder that returns nullptr
        // leaves the menu on screen.
        if (Navigator *nav = Navigator::instance())
            if (Page *page = buildLinearInterpolationScreen()) nav->push(page);
    });
    bilinear_ = new NavigationCard(t("interpolation_bilinear_title"), [] {
        // The bilinear page is opened by its type, with no builder function in between.
        if (Navigator *nav = Navigator::instance()) nav->open<BilinearInterpolationScreen>();
    });
    addToBody(linear_);
    addToBody(bilinear_);
}

LinearInterpolationScreen::LinearInterpolationScreen() : CalculatorPage(t("interpolation_linear_title")) {
    // The controller has to exist first, as the inputs below are bound to its fields by reference.
    auto *c = ControllerRegistry::instance().put<InterpolationCalcController>(this);
    controller_ = c;

    auto *picture = new ImageCard(QStringLiteral("assets/images/calc/linear-interpolation-calc.png"), body());
    picture->tapTarget()->setAccessibleDescription(
        QStringLiteral("The line through (X1, F(X1)) and (X2, F(X2)) read at X"));
    addToBody(picture);
    // Created ahead of the rows because it is placed inside one of them, beside the wanted X.
    box_ = calculatorResultBox(QStringLiteral("F(X)"));
    addToBody(halvesRow(calculatorInput(c->x1, QStringLiteral("X1")),
                        calculatorInput(c->fx1, QStringLiteral("F(X1)"))));
    addToBody(halvesRow(calculatorInput(c->x, QStringLiteral("X")), box_));
    addToBody(halvesRow(calculatorInput(c->x2, QStringLiteral("X2")),
                        calculatorInput(c->fx2, QStringLiteral("F(X2)"))));
    line_ = new ResultLinePanel(body());
    addToBody(line_);
    // box_ and line_ are set before this call because the callback uses both. c->linearNumbers()
    // names the five numbers that the formula reads, so a change in one of them is enough to
    // refresh the result.
    followValues(this, c->linearNumbers(), [this, c] {
        // Worked out once and used twice, so the box and the line cannot disagree; v is empty when
        // X1 = X2 with different F values.
        const std::optional<double> v = c->linearInterpolation();
        showResult(box_, v);
        line_->setText(QStringLiteral("F(X) = ") + calculatorResultText(v));
    });

    setFooter(resetButton([c] { c->resetLinear(); }));
}

BilinearInterpolationScreen::BilinearInterpolationScreen() : CalculatorPage(t("interpolation_bilinear_title")) {
    auto *c = ControllerRegistry::instance().put<InterpolationCalcController>(this);
    controller_ = c;

    auto *picture = new ImageCard(QStringLiteral("assets/images/calc/bilinear-interpolation-calc.png"), body());
    picture->tapTarget()->setAccessibleDescription(
        QStringLiteral("A table of two rows Y1, Y2 and two columns X1, X2 read at (X, Y)"));
    addToBody(picture);

    // The form is the table itself, filled row by row (also the tab order).
    auto *table = new QWidget(body());
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(16);
    // Four equal columns: one for the Y arguments and three for X1, X and X2.
    for (int col = 0; col < 4; ++col) grid->setColumnStretch(col, 1);
    grid->addWidget(calculatorInput(c->bx1, QStringLiteral("X1")), 0, 1);
    grid->addWidget(calculatorInput(c->bx, QStringLiteral("X")), 0, 2);
    grid->addWidget(calculatorInput(c->bx2, QStringLiteral("X2")), 0, 3);
    // The positions are (row, column). F1 at (1, 1) lies under X1 and beside Y1, and F4 at (3, 3)
    // under X2 and beside Y2, so each known value stands at the crossing of its own arguments.
    grid->addWidget(calculatorInput(c->by1, QStringLiteral("Y1")), 1, 0);
    grid->addWidget(calculatorInput(c->f1, QStringLiteral("F1")), 1, 1);
    grid->addWidget(calculatorInput(c->f2, QStringLiteral("F2")), 1, 3);
    grid->addWidget(calculatorInput(c->by, QStringLiteral("Y")), 2, 0);
    box_ = calculatorResultBox(QStringLiteral("F"), AppColors::errorRed);
    // Under X and beside Y, the cell of the wanted point.
    grid->addWidget(box_, 2, 2);
    grid->addWidget(calculatorInput(c->by2, QStringLiteral("Y2")), 3, 0);
    grid->addWidget(calculatorInput(c->f3, QStringLiteral("F3"), {}, QStringLiteral("---")), 3, 1);
    grid->addWidget(calculatorInput(c->f4, QStringLiteral("F4")), 3, 3);
    addToBody(table);

    line_ = new ResultLinePanel(body());
    addToBody(line_);
    // Watches the ten bilinear numbers; editing the row arguments matters as much as editing F1 to
    // F4.
    followValues(this, c->bilinearNumbers(), [this, c] {
        const std::optional<double> v = c->bilinearInterpolation();
        showResult(box_, v);
        line_->setText(QStringLiteral("F = ") + calculatorResultText(v));
    });

    setFooter(resetButton([c] { c->resetBilinear(); }));
}

}  // namespace orrin
