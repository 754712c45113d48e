/*
 * Gathers the ten fields into a fresh DraftGmInputs for each result and leaves the arithmetic to
 * the free functions. No result is stored, so each call reflects the numbers of that moment.
 */
#include "modules/calculators/draft_gm/draft_gm_controller.h"

namespace orrin {

DraftGmInputs DraftGmCalcController::inputs() const {
    DraftGmInputs in;
    in.presentDraft = presentDraft();
    in.presentDisplacement = presentDisplacement();
    in.presentTpc = presentTpc();
    in.initialDensity = initialDensity();
    in.arrivalDensity = arrivalDensity();
    in.gmInitialDensity = gmInitialDensity();
    in.gmArrivalDensity = gmArrivalDensity();
    in.averageDraft = averageDraft();
    in.keelToMetacentre = keelToMetacentre();
    in.presentGm = presentGm();
    return in;
}

// The orrin:: prefix is needed: inside the class the bare name finds this member, which takes no
// argument. With 20000 t, TPC 25 and densities 1.025 to 1.000 the correction is 0.2, so a draft of
// 8 becomes 8.2.
double DraftGmCalcController::draftCorrection() const { return orrin::draftCorrection(inputs()); }
double DraftGmCalcController::arrivalDraft() const { return orrin::arrivalDraft(inputs()); }
double DraftGmCalcController::gmCorrection() const { return orrin::gmCorrection(inputs()); }
double DraftGmCalcController::correctedGm() const { return orrin::correctedGm(inputs()); }

void DraftGmCalcController::toggleGmChange() { showGmChange.set(!showGmChange()); }

void DraftGmCalcController::reset() {
    // A new field belongs in this list, in inputs() and in one of the number lists below.
    for (CalculatorField *f : {&presentDraft, &presentDisplacement, &presentTpc, &initialDensity, &arrivalDensity,
                               &gmInitialDensity, &gmArrivalDensity, &averageDraft, &keelToMetacentre, &presentGm})
        f->clear();
}

QList<const ObservableBase *> DraftGmCalcController::draftNumbers() const {
    return numbersOf({&presentDraft, &presentDisplacement, &presentTpc, &initialDensity, &arrivalDensity});
}

QList<const ObservableBase *> DraftGmCalcController::gmNumbers() const {
    return numbersOf({&gmInitialDensity, &gmArrivalDensity, &averageDraft, &keelToMetacentre, &presentGm});
}

}  // namespace orrin
