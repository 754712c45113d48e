/*
 * Turns the five fields into a SlipInputs for the formulas, lists their numbers for the results,
 * and clears them on reset.
 */
#include "modules/calculators/slip/slip_controller.h"

namespace orrin {

SlipInputs SlipCalcController::inputs() const {
    // The order has to match the members of SlipInputs.
    return {pitch(), dailyDistance(), steamingTime(), counterActual(), counterPrevious()};
}

QList<const ObservableBase *> SlipCalcController::numbers() const {
    return numbersOf({&pitch, &dailyDistance, &steamingTime, &counterActual, &counterPrevious});
}

void SlipCalcController::reset() {
    for (CalculatorField *f : {&pitch, &dailyDistance, &steamingTime, &counterActual, &counterPrevious}) f->clear();
}

}  // namespace orrin
