/*
 * Passes the ship's and the panel's fields to the formulas as one SquatUkcInputs, lists their
 * numbers, and clears them on reset.
 */
#include "modules/calculators/squat_ukc/squat_ukc_controller.h"

namespace orrin {

SquatUkcInputs SquatUkcCalcController::inputs() const {
    // Eight doubles in the member order of SquatUkcInputs; the compiler would not notice a swap.
    return {displacement(), length(), breadth(), draft(), speed(), maxDraft(), transitSpeed(), channelDepth()};
}

QList<const ObservableBase *> SquatUkcCalcController::numbers() const {
    return numbersOf({&displacement, &length, &breadth, &draft, &speed, &maxDraft, &transitSpeed, &channelDepth});
}

void SquatUkcCalcController::reset() {
    for (CalculatorField *f : {&displacement, &length, &breadth, &draft, &speed}) f->clear();
    for (CalculatorField *f : {&maxDraft, &transitSpeed, &channelDepth}) f->clear();
}

}  // namespace orrin
