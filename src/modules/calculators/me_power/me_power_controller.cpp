/*
 * Gathers eight fields into the input struct of the power formulas, lists them for watching and
 * clears them.
 */
#include "modules/calculators/me_power/me_power_controller.h"

namespace orrin {

MePowerInputs MePowerCalcController::inputs() const {
    // Filled by position, so the order must follow the members of MePowerInputs; swapping two
    // doubles would still compile.
    return {sgAt15(), inletTemperature(), coefficient(), sfoc(), shopTrialLcv(), consumption(), netSpecificEnergy(),
            ratingHp()};
}

QList<const ObservableBase *> MePowerCalcController::numbers() const {
    return numbersOf({&sgAt15, &inletTemperature, &coefficient, &sfoc, &shopTrialLcv, &consumption,
                      &netSpecificEnergy, &ratingHp});
}

void MePowerCalcController::reset() {
    CalculatorField *fields[] = {&sgAt15, &inletTemperature, &coefficient, &sfoc,
                                 &shopTrialLcv, &consumption, &netSpecificEnergy, &ratingHp};
    for (CalculatorField *f : fields) f->clear();
}

}  // namespace orrin
