/*
 * Joins the page's observable values to the stateless conversion functions; the result is worked
 * out from the current values on each call and is not stored.
 */
#include "modules/calculators/unit_converter/unit_converter_controller.h"

#include "modules/calculators/calculator_result_text.h"

namespace orrin {

std::optional<double> UnitConverterController::convertUnit() const {
    // The namespace is spelled out because a plain call would find this member function, which
    // takes no arguments.
    return orrin::convertUnit(unitCategory(), fromUnit(), toUnit(), inputValue());
}

QString UnitConverterController::conversionResultText() const {
    const QString number = calculatorResultText(convertUnit());
    return toUnit().isEmpty() ? number : number + QLatin1Char(' ') + toUnit();
}

// Units belong to a category, so a pair kept from the old one could fail to match and convert to
// 0.
void UnitConverterController::chooseCategory(const QString &category) {
    unitCategory.set(category);
    fromUnit.set(QString());
    toUnit.set(QString());
    // The drop-downs show no unit again even when nothing changed.
    unitCategory.refresh();
}

QList<const ObservableBase *> UnitConverterController::observables() const {
    return {&inputValue.number, &unitCategory, &fromUnit, &toUnit};
}

void UnitConverterController::reset() {
    inputValue.clear();
    unitCategory.set(QString());
    fromUnit.set(QString());
    toUnit.set(QString());
}

}  // namespace orrin
