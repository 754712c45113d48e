/*
 * Keeps each input as a separate text and number, so reset has to empty the texts and also set the
 * numbers to 0.
 */
#include "modules/calculators/list_controller.h"

#include "modules/calculators/list_calc.h"

namespace orrin {

double ListCalcController::listAngle() const { return orrin::listAngle(portDraft(), starboardDraft(), breadth()); }

void ListCalcController::reset() {
    for (TextFieldController *t : {&portDraftText, &starboardDraftText, &breadthText}) t->clear();
    for (ObservableDouble *n : {&portDraft, &starboardDraft, &breadth}) n->set(0.0);
}

}  // namespace orrin
