#pragma once
// The state of the propeller slip page: the pitch, the distance and time
// run and the two counter readings.
#include "app/ui/controller.h"
#include "modules/calculators/calculator_field.h"
#include "modules/calculators/slip/slip_calc.h"

#include <QList>
#include <optional>

namespace orrin {

class SlipCalcController : public Controller {
    Q_OBJECT
public:
    CalculatorField pitch;            // "Propeller pitch, mm"
    CalculatorField dailyDistance;    // "Daily distance, nm"
    CalculatorField steamingTime;     // "Steaming Time, hrs"
    CalculatorField counterActual;    // "Actual"
    CalculatorField counterPrevious;  // "Previous"

    SlipInputs inputs() const;
    double rpm() const { return slipRpm(inputs()); }
    double engineSpeed() const { return orrin::engineSpeed(inputs()); }
    double engineDistance() const { return orrin::engineDistance(inputs()); }
    // No value while the engine distance is 0 and a daily distance is entered.
    std::optional<double> slipPercent() const { return orrin::slipPercent(inputs()); }

    QList<const ObservableBase *> numbers() const;
    void reset();
};

}  // namespace orrin
