/*
 * Builds the converter page and ties its controls to the controller that holds the state. A choice
 * or a typed value goes into the controller's observables, and their changes run the two refresh
 * methods, which read the units and the result back from it. The reset button takes the same path.
 */
#include "modules/calculators/unit_converter/unit_converter_screen.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/choice_dropdown.h"
#include "modules/calculators/unit_converter/unit_converter_controller.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

UnitConverterScreen::UnitConverterScreen(QWidget *parent) : CalculatorPage(t("unit_converter_title"), {}, parent) {
    // The callbacks below capture this pointer and the controls are given addresses of its
    // members, so it has to outlive them.
    UnitConverterController *c = ControllerRegistry::instance().put<UnitConverterController>(this);
    controller_ = c;

    resultPanel_ = new QFrame;
    resultPanel_->setObjectName(QStringLiteral("conversionResultPanel"));
    resultPanel_->setFixedHeight(120);
    auto *panelLayout = new QVBoxLayout(resultPanel_);
    panelLayout->setContentsMargins(16, 8, 16, 8);
    result_ = new QLabel;
    result_->setObjectName(QStringLiteral("conversionResult"));
    // Plain text keeps Qt from guessing that the result is rich text.
    result_->setTextFormat(Qt::PlainText);
    result_->setAlignment(Qt::AlignCenter);
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panelLayout->addWidget(result_);
    addToBody(resultPanel_);
    addToBody(rule());

    category_ = new ChoiceDropdown(t("dropdown_button_form"), c->unitCategories(), &c->unitCategory,
                                   [c](const QString &v) { c->chooseCategory(v); });
    addToBody(category_);
    addToBody(rule());
    AppInputFieldOptions o;
    o.label = QStringLiteral("Value");
    o.hint = QStringLiteral("Value");
    o.requiredMessage = t("validator");
    o.isNumeric = true;
    o.boundNumber = &c->inputValue.number;
    o.textController = &c->inputValue.text;
    o.keyboardKind = KeyboardKind::Number;
    auto *value = new AppInputField(o);
    value->setObjectName(QStringLiteral("Value"));
    addToBody(value);
    addToBody(rule());

    unitPanel_ = new QWidget;
    unitPanel_->setObjectName(QStringLiteral("unitPanel"));
    auto *units = new QVBoxLayout(unitPanel_);
    units->setContentsMargins(0, 0, 0, 0);
    units->setSpacing(16);
    from_ = new ChoiceDropdown(t("dropdown_button_from"), c->units(), &c->fromUnit,
                               [c](const QString &v) { c->chooseFromUnit(v); });
    to_ = new ChoiceDropdown(t("dropdown_button_to"), c->units(), &c->toUnit,
                             [c](const QString &v) { c->chooseToUnit(v); });
    units->addWidget(from_);
    units->addWidget(to_);
    addToBody(unitPanel_);

    ColoredButton *reset = resetButton([c] { c->reset(); });
    setFooter(reset);

    // One handler serves all four values; units come first, so the lists fit the category before
    // the result is shown.
    followValues(this, c->observables(), [this] {
        refreshUnits();
        refreshResult();
    });
    // The theme's colours are written into style sheet strings, so a theme change has to rebuild
    // them although no observed value changed.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &UnitConverterScreen::refreshResult);
}

// An empty list, as with no category chosen, hides both unit drop-downs through their common
// panel.
void UnitConverterScreen::refreshUnits() {
    const QStringList units = controller_->units();
    unitPanel_->setVisible(!units.isEmpty());
    from_->setItems(units);
    to_->setItems(units);
}

void UnitConverterScreen::refreshResult() {
    // A converted 0 counts as a number and keeps the theme's text colour; a missing value turns
    // the text red.
    const bool hasNumber = controller_->convertUnit().has_value();
    result_->setText(controller_->conversionResultText());
    const QColor text = hasNumber ? AppThemes::current().text : AppColors::errorRed;
    result_->setStyleSheet(textStyleSheet(24, 700, text));
    const QColor fill = AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight;
    // QLabel is itself a QFrame, so the object name in the selector keeps this background off the
    // result label inside the panel.
    resultPanel_->setStyleSheet(QStringLiteral("QFrame#conversionResultPanel { background: %1; border-radius: 16px; }")
                                    .arg(cssColor(fill)));
}

}  // namespace orrin
