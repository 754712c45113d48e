/*
 * Works out the list in degrees: drafts 8.0 and 8.5 over breadth 25 give 1.15.
 */
#include "modules/calculators/list/list_calc.h"

#include "core/rounding.h"

namespace orrin {

double listAngle(double portDraft, double starboardDraft, double breadth) {
    if (portDraft == 0.0 || starboardDraft == 0.0 || breadth == 0.0) return 0.0;
    return roundTo((starboardDraft - portDraft) / breadth * 57.3, 2);
}

}  // namespace orrin
