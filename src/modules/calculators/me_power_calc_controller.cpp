/*
 * Gathers the eight fields into a MePowerInputs for the formulas, lists their observable numbers,
 * and empties them on reset.
 */
#include "modules/calculators/me_power_calc_controller.h"

namespace orrin {

MePowerInputs MePowerCalcController::inputs() const {
    // The values fill MePowerInputs by position and are all numbers, so a swapped pair would
    // compile and give wrong results.
    return {sgAt15(), inletTemperature(), coefficient(), sfoc(), shopTrialLcv(), consumption(), netSpecificEnergy(),
            ratingHp()};
}

QList<ObservableBase *> MePowerCalcController::numbers() {
    return {&sgAt15.number,       &inletTemperature.number, &coefficient.number,       &sfoc.number,
            &shopTrialLcv.number, &consumption.number,      &netSpecificEnergy.number, &ratingHp.number};
}

void MePowerCalcController::reset() {
    CalculatorField *fields[] = {&sgAt15, &inletTemperature, &coefficient, &sfoc,
                                 &shopTrialLcv, &consumption, &netSpecificEnergy, &ratingHp};
    // Two passes, so that every text is already empty when the first number changes.
    for (CalculatorField *f : fields) f->text.clear();
    for (CalculatorField *f : fields) f->number.set(0.0);
}

}  // namespace orrin
