/*
 * Copies the five slip fields into a SlipInputs, exposes their numbers as observables, and clears
 * them on reset.
 */
#include "modules/calculators/slip_calc_controller.h"

namespace orrin {

SlipInputs SlipCalcController::inputs() const {
    // Filled by position: the two counter readings come last, the actual one first.
    return {pitch(), dailyDistance(), steamingTime(), counterActual(), counterPrevious()};
}

QList<ObservableBase *> SlipCalcController::numbers() {
    return {&pitch.number, &dailyDistance.number, &steamingTime.number, &counterActual.number,
            &counterPrevious.number};
}

void SlipCalcController::reset() {
    for (CalculatorField *f : {&pitch, &dailyDistance, &steamingTime, &counterActual, &counterPrevious}) f->clear();
}

}  // namespace orrin
