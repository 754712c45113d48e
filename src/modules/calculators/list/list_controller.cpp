/*
 * Feeds the three current field values to the list formula on each call, and clears those fields
 * on reset.
 */
#include "modules/calculators/list/list_controller.h"

#include "modules/calculators/list/list_calc.h"

namespace orrin {

double ListCalcController::listAngle() const { return orrin::listAngle(portDraft(), starboardDraft(), breadth()); }

void ListCalcController::reset() {
    for (CalculatorField *f : {&portDraft, &starboardDraft, &breadth}) f->clear();
}

}  // namespace orrin
