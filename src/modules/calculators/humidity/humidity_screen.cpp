/*
 * Builds the humidity form and keeps its two results in step with the readings. Each input is tied
 * to a number and a text in one controller, and the callback given to followValues works out the
 * results from that same controller. The reset button acts on the controller too, so the widgets
 * hold no readings of their own that would need clearing here.
 */
#include "modules/calculators/humidity/humidity_screen.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/image_card.h"
#include "app/controls/text_style.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/humidity/humidity_controller.h"

#include <QLabel>

namespace orrin {

namespace {
// A whole-degree reading: the numeric rules, so a text that is not a whole
// number marks the field instead of leaving an earlier reading in place.
AppInputField *readingField(const QString &label, ObservableInt *bound, TextFieldController *text) {
    AppInputFieldOptions o;
    o.label = o.hint = label;
    o.isNumeric = true;
    o.isInteger = true;
    // The target is an ObservableInt, which is why the field is set to accept whole numbers only.
    o.boundInteger = bound;
    o.textController = text;
    o.keyboardKind = KeyboardKind::Number;
    return new AppInputField(o);
}
}  // namespace

HumidityCalcScreen::HumidityCalcScreen() : CalculatorPage(t("humidity_title")) {
    auto *c = ControllerRegistry::instance().put<HumidityCalcController>(this);
    controller_ = c;

    auto *picture = new ImageCard(QStringLiteral("assets/images/calc/humidity-calc.png"), body());
    picture->tapTarget()->setAccessibleDescription(
        QStringLiteral("Dry and wet bulb thermometers and the table row of the dry bulb"));
    addToBody(picture);
    addToBody(halvesRow(readingField(QStringLiteral("T dry"), &c->dry, &c->dryText),
                        readingField(QStringLiteral("T wet"), &c->wet, &c->wetText)));

    diff_ = calculatorResultBox(QStringLiteral("Diff"));
    QLabel *diffLabel = makeTextLabel(QStringLiteral("Diff"), 16, 400, body());
    addToBody(halvesRow(diffLabel, diff_));
    line_ = new ResultLinePanel(body());
    addToBody(line_);
    // diff_ and line_ must be assigned before this call, because the callback writes to both
    // through this.
    followValues(this, c->readings(), [this, c] {
        // The difference always shows in the box's warning look.
        diff_->setPlaceholder(QString::number(c->wetBulbDepression()));
        // The difference is given as the placeholder, so the box is left without a value of its
        // own.
        diff_->clearValue();
        line_->setText(QStringLiteral("RH = %1 %").arg(c->relativeHumidity()));
    });

    setFooter(resetButton([c] { c->reset(); }));
}

}  // namespace orrin
