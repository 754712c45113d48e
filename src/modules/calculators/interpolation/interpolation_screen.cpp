/*
 * Shows a menu of two cards and the two calculator pages they open. Each calculator page gets its
 * picture and controller from the InterpolationPage constructor, lays out inputs bound to the
 * controller's fields, and then hands a result box and a result function to followResult. After
 * that, a changed number leads to a new calculation whose outcome goes to both the box and the
 * line. The pages use the same controller class but different groups of its fields.
 */
#include "modules/calculators/interpolation/interpolation_screen.h"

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
#include "modules/calculators/interpolation/interpolation_controller.h"
#include "modules/calculators/interpolation/linear_interpolation_route.h"

#include <QGridLayout>

namespace orrin {

InterpolationCalcScreen::InterpolationCalcScreen() : CalculatorPage(t("interpolation_title")) {
    linear_ = new NavigationCard(t("interpolation_linear_title"), [] {
        // Without a navigator, or when the builder returns nullptr, a tap does nothing.
        if (Navigator *nav = Navigator::instance())
            if (Page *page = buildLinearInterpolationScreen()) nav->push(page);
    });
    bilinear_ = new NavigationCard(t("interpolation_bilinear_title"), [] {
        if (Navigator *nav = Navigator::instance()) nav->open<BilinearInterpolationScreen>();
    });
    addToBody(linear_);
    addToBody(bilinear_);
}

// The controller is put in the registry in the initialiser list, so it is ready when the derived
// constructors bind their inputs to it.
InterpolationPage::InterpolationPage(const QString &title, const QString &picture,
                                     const QString &pictureDescription)
    : CalculatorPage(title), controller_(ControllerRegistry::instance().put<InterpolationCalcController>(this)) {
    auto *card = new ImageCard(picture, body());
    card->tapTarget()->setAccessibleDescription(pictureDescription);
    addToBody(card);
}

void InterpolationPage::followResult(ResultBox *box, const QString &linePrefix,
                                     const QList<const ObservableBase *> &reads,
                                     std::function<std::optional<double>()> result) {
    // box_ is nullptr until this call. The caller places the box in its form, since its position
    // differs between the pages; only the line is added here.
    box_ = box;
    line_ = new ResultLinePanel(body());
    addToBody(line_);
    // linePrefix and result are captured by copy because the callback can run after this function
    // has returned. The result is worked out once per run, so the box and the line show the same
    // outcome, including no value.
    followValues(this, reads, [this, linePrefix, result] {
        const std::optional<double> v = result();
        showResult(box_, v);
        line_->setText(linePrefix + calculatorResultText(v));
    });
}

LinearInterpolationScreen::LinearInterpolationScreen()
    : InterpolationPage(t("interpolation_linear_title"), QStringLiteral("assets/images/calc/linear-interpolation-calc.png"),
                        QStringLiteral("The line through (X1, F(X1)) and (X2, F(X2)) read at X")) {
    InterpolationCalcController *c = controller_;
    ResultBox *box = calculatorResultBox(QStringLiteral("F(X)"));
    addToBody(halvesRow(calculatorInput(c->x1, QStringLiteral("X1")),
                        calculatorInput(c->fx1, QStringLiteral("F(X1)"))));
    // The wanted X and the result share the middle row, between the two known points.
    addToBody(halvesRow(calculatorInput(c->x, QStringLiteral("X")), box));
    addToBody(halvesRow(calculatorInput(c->x2, QStringLiteral("X2")),
                        calculatorInput(c->fx2, QStringLiteral("F(X2)"))));
    // Called after the input rows are added, because followResult adds the result line to the body
    // itself.
    followResult(box, QStringLiteral("F(X) = "), c->linearNumbers(), [c] { return c->linearInterpolation(); });

    setFooter(resetButton([c] { c->resetLinear(); }));
}

BilinearInterpolationScreen::BilinearInterpolationScreen()
    : InterpolationPage(t("interpolation_bilinear_title"),
                        QStringLiteral("assets/images/calc/bilinear-interpolation-calc.png"),
                        QStringLiteral("A table of two rows Y1, Y2 and two columns X1, X2 read at (X, Y)")) {
    InterpolationCalcController *c = controller_;

    // The form is the table itself, filled row by row (also the tab order).
    auto *table = new QWidget(body());
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(16);
    // The four columns get equal stretch, so the cells keep the same share of the width although
    // several stay empty.
    for (int col = 0; col < 4; ++col) grid->setColumnStretch(col, 1);
    grid->addWidget(calculatorInput(c->bx1, QStringLiteral("X1")), 0, 1);
    grid->addWidget(calculatorInput(c->bx, QStringLiteral("X")), 0, 2);
    grid->addWidget(calculatorInput(c->bx2, QStringLiteral("X2")), 0, 3);
    // Column 0 holds the Y arguments and row 0 the X arguments. F1 to F4 sit where the outer rows
    // and columns cross, and the result goes to (2, 2), where the X column meets the Y row.
    grid->addWidget(calculatorInput(c->by1, QStringLiteral("Y1")), 1, 0);
    grid->addWidget(calculatorInput(c->f1, QStringLiteral("F1")), 1, 1);
    grid->addWidget(calculatorInput(c->f2, QStringLiteral("F2")), 1, 3);
    grid->addWidget(calculatorInput(c->by, QStringLiteral("Y")), 2, 0);
    ResultBox *box = calculatorResultBox(QStringLiteral("F"), AppColors::errorRed);
    grid->addWidget(box, 2, 2);
    grid->addWidget(calculatorInput(c->by2, QStringLiteral("Y2")), 3, 0);
    grid->addWidget(calculatorInput(c->f3, QStringLiteral("F3"), {}, QStringLiteral("---")), 3, 1);
    grid->addWidget(calculatorInput(c->f4, QStringLiteral("F4")), 3, 3);
    addToBody(table);
    followResult(box, QStringLiteral("F = "), c->bilinearNumbers(), [c] { return c->bilinearInterpolation(); });

    // Clears the bilinear group only; the linear fields of the controller are left alone.
    setFooter(resetButton([c] { c->resetBilinear(); }));
}

}  // namespace orrin
