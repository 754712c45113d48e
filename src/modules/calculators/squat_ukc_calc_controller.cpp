/*
 * Supplies the squat and clearance formulas with the values of eight fields, lists the numbers
 * behind them, and clears the fields on reset.
 */
#include "modules/calculators/squat_ukc_calc_controller.h"

namespace orrin {

SquatUkcInputs SquatUkcCalcController::inputs() const {
    return {displacement(), length(), breadth(), draft(), speed(), maxDraft(), transitSpeed(), channelDepth()};
}

QList<ObservableBase *> SquatUkcCalcController::numbers() {
    return {&displacement.number, &length.number,   &breadth.number,      &draft.number,
            &speed.number,        &maxDraft.number, &transitSpeed.number, &channelDepth.number};
}

void SquatUkcCalcController::reset() {
    // The ship's fields go first, then the three used for the clearance.
    for (CalculatorField *f : {&displacement, &length, &breadth, &draft, &speed}) f->clear();
    for (CalculatorField *f : {&maxDraft, &transitSpeed, &channelDepth}) f->clear();
}

}  // namespace orrin
