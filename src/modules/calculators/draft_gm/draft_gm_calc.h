#pragma once
// Change of draft and of GM when a ship passes from water of one density
// into water of another. Every input of 0 counts as not entered; results
// are rounded to 2 decimals and later steps use the rounded values.
namespace orrin {

struct DraftGmInputs {
    // Draft part.
    double presentDraft = 0.0;         // m
    double presentDisplacement = 0.0;  // t
    double presentTpc = 0.0;           // t/cm
    double initialDensity = 0.0;       // t/m³, where the ship is
    double arrivalDensity = 0.0;       // t/m³, on arrival
    // GM part: its own two densities.
    double gmInitialDensity = 0.0;
    double gmArrivalDensity = 0.0;
    double averageDraft = 0.0;      // m
    double keelToMetacentre = 0.0;  // KM, m
    double presentGm = 0.0;         // m
};

// Displacement / (TPC × 100) × (P1 − P2) / P2; positive when the draft grows.
double draftCorrection(const DraftGmInputs &in);
// Present draft plus the (rounded) correction; 0 without a present draft.
double arrivalDraft(const DraftGmInputs &in);
// (P1 − P2) / P1 × (average draft − KM): with the KG unchanged, lighter water
// deepens the ship and, with KM above the draft, lowers KM and so the GM.
double gmCorrection(const DraftGmInputs &in);
// Present GM plus the (rounded) correction; 0 without a present GM.
double correctedGm(const DraftGmInputs &in);

}  // namespace orrin
