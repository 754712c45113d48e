#include "modules/calculators/draft_gm/draft_gm_calc.h"

#include "core/rounding.h"

namespace orrin {

double draftCorrection(const DraftGmInputs &in) {
    if (in.presentDisplacement == 0.0 || in.presentTpc == 0.0 || in.initialDensity == 0.0 ||
        in.arrivalDensity == 0.0)
        return 0.0;
    return roundTo(in.presentDisplacement / (in.presentTpc * 100.0) *
                       ((in.initialDensity - in.arrivalDensity) / in.arrivalDensity),
                   2);
}

double arrivalDraft(const DraftGmInputs &in) {
    if (in.presentDraft == 0.0) return 0.0;
    return roundTo(in.presentDraft + draftCorrection(in), 2);
}

double gmCorrection(const DraftGmInputs &in) {
    if (in.gmInitialDensity == 0.0 || in.gmArrivalDensity == 0.0 || in.keelToMetacentre == 0.0 ||
        in.averageDraft == 0.0)
        return 0.0;
    // (P1 - P2) / P1 x (MMM - KM), written as (P2 - P1) / P1 x (KM - MMM):
    // the same value, and equal densities with KM above the draft give 0.0,
    // not -0.0.
    return roundTo((in.gmArrivalDensity - in.gmInitialDensity) / in.gmInitialDensity *
                       (in.keelToMetacentre - in.averageDraft),
                   2);
}

double correctedGm(const DraftGmInputs &in) {
    if (in.presentGm == 0.0) return 0.0;
    return roundTo(in.presentGm + gmCorrection(in), 2);
}

}  // namespace orrin
