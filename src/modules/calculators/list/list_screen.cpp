/*
 * Builds the list form and shows the angle as a line of text. The three inputs are bound to the
 * controller's fields, and the callback registered last reads the angle back from the controller.
 */
#include "modules/calculators/list/list_screen.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/image_card.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "core/number_text.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/list/list_controller.h"

namespace orrin {

ListCalcScreen::ListCalcScreen() : CalculatorPage(t("list_title")) {
    auto *c = ControllerRegistry::instance().put<ListCalcController>(this);
    controller_ = c;

    auto *picture = new ImageCard(QStringLiteral("assets/images/calc/list-calc.png"), body());
    picture->tapTarget()->setAccessibleDescription(
        QStringLiteral("Midship section of a listed ship with the port and starboard drafts and the breadth"));
    addToBody(picture);
    addToBody(halvesRow(calculatorInput(c->portDraft, QStringLiteral("Port (Mid)")),
                        calculatorInput(c->starboardDraft, QStringLiteral("Stbd (Mid)"))));
    addToBody(calculatorInput(c->breadth, QStringLiteral("Breadth (Mtr)")));
    line_ = new ResultLinePanel(body());
    addToBody(line_);
    // line_ must exist before this call, as the callback writes to it. While a draft or the
    // breadth is 0 the angle is 0, so the line still shows a number.
    followValues(this, c->numbers(),
                 [this, c] { line_->setText(QStringLiteral("List ° = ") + numberQText(c->listAngle())); });

    setFooter(resetButton([c] { c->reset(); }));
}

}  // namespace orrin
