#pragma once
// The state of the main-engine power page: its eight inputs and the results
// computed from them.
#include "app/ui/controller.h"
#include "modules/calculators/calculator_field.h"
#include "modules/calculators/me_power/me_power_calc.h"

#include <QList>

namespace orrin {

class MePowerCalcController : public Controller {
    Q_OBJECT
public:
    CalculatorField sgAt15;             // "Oil S.G. @15"
    CalculatorField inletTemperature;   // "Oil Intel Temp"
    CalculatorField coefficient;        // "Coefficient factor"
    CalculatorField sfoc;               // "SFOC @ 100%, gm/kw.h"
    CalculatorField shopTrialLcv;       // "LCV @ Shop Trial, Kcal/Kg"
    CalculatorField consumption;        // "mt/day"
    CalculatorField netSpecificEnergy;  // "Net Specific Energy, MJ/KG"
    CalculatorField ratingHp;           // "HP"

    MePowerInputs inputs() const;
    double correctedSg() const { return orrin::correctedSg(inputs()); }
    double oilConsumptionLph() const { return orrin::oilConsumptionLph(inputs()); }
    double actualLcv() const { return orrin::actualLcv(inputs()); }
    double totalBhp() const { return orrin::totalBhp(inputs()); }
    double totalKw() const { return orrin::totalKw(inputs()); }
    double loadPercent() const { return orrin::loadPercent(inputs()); }

    // The numbers every result reads.
    QList<const ObservableBase *> numbers() const;
    // Empties the eight fields and sets their numbers to 0.0.
    void reset();
};

}  // namespace orrin
