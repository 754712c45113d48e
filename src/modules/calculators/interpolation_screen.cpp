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

namespace {

QString resultText(const std::optional<double> &v) { return v ? numberQText(*v) : QString::fromUtf8(kNoCalculatorResult); }

AppInputField *gridField(const QString &label, const QString &hint, ObservableDouble *n, TextFieldController *t) {
    AppInputFieldOptions o;
    o.label = label;
    o.hint = hint;
    o.isNumeric = true;
    o.boundNumber = n;
    o.textController = t;
    o.keyboardKind = KeyboardKind::Number;
    auto *f = new AppInputField(o);
    f->setObjectName(label);
    return f;
}

AppInputField *field(const QString &label, ObservableDouble *n, TextFieldController *t) {
    return gridField(label, label, n, t);
}

}  // namespace

InterpolationCalcScreen::InterpolationCalcScreen() : CalculatorPage(t("interpolation_title")) {
    linear_ = new NavigationCard(t("interpolation_linear_title"), [] {
        if (Navigator *nav = Navigator::instance())
            if (Page *page = buildLinearInterpolationScreen()) nav->push(page);
    });
    bilinear_ = new NavigationCard(t("interpolation_bilinear_title"), [] {
        if (Navigator *nav = Navigator::instance()) nav->open<BilinearInterpolationScreen>();
    });
    addToBody(linear_);
    addToBody(bilinear_);
}

LinearInterpolationScreen::LinearInterpolationScreen() : CalculatorPage(t("interpolation_linear_title")) {
    auto *c = ControllerRegistry::instance().put<InterpolationCalcController>(this);
    controller_ = c;

    auto *picture = new ImageCard(QStringLiteral("assets/images/calc/linear-interpolation-calc.png"), body());
    picture->tapTarget()->setAccessibleDescription(
        QStringLiteral("The line through (X1, F(X1)) and (X2, F(X2)) read at X"));
    addToBody(picture);
    box_ = calculatorResultBox(QStringLiteral("F(X)"));
    addToBody(halvesRow(field(QStringLiteral("X1"), &c->x1, &c->x1Text),
                        field(QStringLiteral("F(X1)"), &c->fx1, &c->fx1Text)));
    addToBody(halvesRow(field(QStringLiteral("X"), &c->x, &c->xText), box_));
    addToBody(halvesRow(field(QStringLiteral("X2"), &c->x2, &c->x2Text),
                        field(QStringLiteral("F(X2)"), &c->fx2, &c->fx2Text)));
    line_ = new ResultLinePanel(body());
    addToBody(line_);
    followValues(this, c->linearNumbers(), [this, c] {
        const std::optional<double> v = c->linearInterpolation();
        showResult(box_, v);
        line_->setText(QStringLiteral("F(X) = ") + resultText(v));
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
    for (int col = 0; col < 4; ++col) grid->setColumnStretch(col, 1);
    grid->addWidget(field(QStringLiteral("X1"), &c->bx1, &c->bx1Text), 0, 1);
    grid->addWidget(field(QStringLiteral("X"), &c->bx, &c->bxText), 0, 2);
    grid->addWidget(field(QStringLiteral("X2"), &c->bx2, &c->bx2Text), 0, 3);
    grid->addWidget(field(QStringLiteral("Y1"), &c->by1, &c->by1Text), 1, 0);
    grid->addWidget(field(QStringLiteral("F1"), &c->f1, &c->f1Text), 1, 1);
    grid->addWidget(field(QStringLiteral("F2"), &c->f2, &c->f2Text), 1, 3);
    grid->addWidget(field(QStringLiteral("Y"), &c->by, &c->byText), 2, 0);
    box_ = calculatorResultBox(QStringLiteral("F"), AppColors::errorRed);
    grid->addWidget(box_, 2, 2);
    grid->addWidget(field(QStringLiteral("Y2"), &c->by2, &c->by2Text), 3, 0);
    grid->addWidget(gridField(QStringLiteral("F3"), QStringLiteral("---"), &c->f3, &c->f3Text), 3, 1);
    grid->addWidget(field(QStringLiteral("F4"), &c->f4, &c->f4Text), 3, 3);
    addToBody(table);

    line_ = new ResultLinePanel(body());
    addToBody(line_);
    followValues(this, c->bilinearNumbers(), [this, c] {
        const std::optional<double> v = c->bilinearInterpolation();
        showResult(box_, v);
        line_->setText(QStringLiteral("F = ") + resultText(v));
    });

    setFooter(resetButton([c] { c->resetBilinear(); }));
}

}  // namespace orrin
