#pragma once
// The arithmetic of a cargo trimming case: the cargo still to load (W) split
// between two holds so that the ship ends at the requested trim, and the
// final drafts. Pure functions over the typed inputs; an input of exactly 0
// counts as not entered.
//
// Signs: LCG1, LCG2 and LCF are metres from midship, positive aft; trims are
// aft draft less forward draft (positive by the stern).
#include <optional>
#include <vector>

namespace orrin {

struct CargoTrimmingInputs {
    double remainedCargo = 0;  // W, t
    double requestedTrim = 0;  // Treq, m
    double lbp = 0;            // m
    double fwdLeft = 0, fwdRight = 0;
    double midLeft = 0, midRight = 0;
    double aftLeft = 0, aftRight = 0;
    double lcgFirst = 0;   // LCG1, m
    double lcgSecond = 0;  // LCG2, m
    double lcf = 0;        // m
    double tpc = 0;        // t per cm
    double mtc = 0;        // t·m per cm
};

namespace cargo_trimming {

// Mean of a pair of readings, rounded to 3 decimals; 0 while either is 0.
double meanFwdDraft(const CargoTrimmingInputs &in);
double meanMidDraft(const CargoTrimmingInputs &in);
double meanAftDraft(const CargoTrimmingInputs &in);
// meanAft - meanFwd, rounded to 3 decimals.
double presentTrim(const CargoTrimmingInputs &in);
// Treq - presentTrim, rounded to 3 decimals.
double trimChange(const CargoTrimmingInputs &in);
// W / TPC / 100, rounded to 3 decimals: 0 when W is 0; none when TPC is 0
// and W is not (no parallel sinkage can be told).
std::optional<double> sinkage(const CargoTrimmingInputs &in);
// The drafts after loading: the means plus the sinkage, with the trim
// change shared about LCF. 0 while LBP or LCF is 0; none while the sinkage
// is none. Rounded to 3 decimals.
std::optional<double> finalAftDraft(const CargoTrimmingInputs &in);
std::optional<double> finalFwdDraft(const CargoTrimmingInputs &in);
// LCG1 - LCG2, LCG1 - LCF and LCG2 - LCF, each rounded to 3 decimals.
double lcgSpan(const CargoTrimmingInputs &in);
double firstHoldArm(const CargoTrimmingInputs &in);
double secondHoldArm(const CargoTrimmingInputs &in);
// The split that brings the trim change: with the arms d1, d2 and the trim
// change dT, the first hold takes (100 dT MTC - W d2) / (d1 - d2) and the
// second the rest of W, each rounded to 2 decimals. 0 while W or MTC is 0;
// none when the two LCGs are equal (no split moves the trim).
std::optional<double> firstHoldQuantity(const CargoTrimmingInputs &in);
std::optional<double> secondHoldQuantity(const CargoTrimmingInputs &in);

}  // namespace cargo_trimming

// ---------------------------------------------------------------------------
// Hold data table look-up

// The columns read from a hold data workbook: drafts, LCF, TPC and MTC at
// each draft (the first four lists; others are ignored).
using HoldDataColumns = std::vector<std::vector<double>>;

enum class HoldDataLookupError {
    None,
    TooFewColumns,    // fewer than four columns with numbers
    DraftNotEntered,  // the look-up draft is 0 (MID drafts not entered)
    BelowTable,       // the look-up draft lies below the first draft
    AboveTable,       // the look-up draft lies above the last draft
};

struct HoldDataLookup {
    // The draft walk: the matching draft (0 when none), the drafts around
    // the look-up draft (0 when it matched), and the position of the
    // matching draft or of the first draft above it.
    double exactDraft = 0, lowerDraft = 0, upperDraft = 0;
    int index = 0;
    // New values; none where the table leaves a value as it is (a row
    // missing from that column, or a bracketing value of exactly 0).
    std::optional<double> lcf, tpc, mtc;
    HoldDataLookupError error = HoldDataLookupError::None;
    explicit operator bool() const { return error == HoldDataLookupError::None; }
};

// Enters the table at `draft` (the mean midship draft): the values of the
// matching row (LCF rounded to 2 decimals), or the linear interpolation
// between the rows around it, rounded to 2 decimals. Every list is read
// within its bounds; a draft outside the table is an error.
HoldDataLookup lookUpHoldData(const HoldDataColumns &columns, double draft);

}  // namespace orrin
