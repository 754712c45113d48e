#pragma once
// The state of the unit converter page: the value, the category and the two
// units, and the conversion shown in the result panel.
#include "app/ui/controller.h"
#include "modules/calculators/calculator_field.h"
#include "modules/calculators/unit_converter/unit_converter_calc.h"

#include <QList>
#include <optional>

namespace orrin {

class UnitConverterController : public Controller {
    Q_OBJECT
public:
    CalculatorField inputValue;  // "Value"
    Observable<QString> unitCategory;
    Observable<QString> fromUnit;
    Observable<QString> toUnit;

    const QStringList &unitCategories() const { return orrin::unitCategories(); }
    // The units of the chosen category (none while no category is chosen).
    QStringList units() const { return unitsOf(unitCategory()); }

    // The value converted; no value for the reciprocal of a stowage factor of 0.
    std::optional<double> convertUnit() const;
    // The number's text, followed by a space and the "To" unit once one is
    // chosen ("3.28084 FT"); the placeholder stands for a missing number.
    QString conversionResultText() const;

    // Sets the category and empties both units (also for the same category).
    void chooseCategory(const QString &category);
    void chooseFromUnit(const QString &unit) { fromUnit.set(unit); }
    void chooseToUnit(const QString &unit) { toUnit.set(unit); }

    QList<const ObservableBase *> observables() const;
    // Empties the value and the three choices.
    void reset();
};

}  // namespace orrin
