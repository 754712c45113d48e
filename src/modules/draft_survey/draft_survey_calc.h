#pragma once
// Draft survey arithmetic: from the six draft readings, the draft-mark
// positions, the water density, the deductibles and the hydrostatic rows
// around the mean of means, the drafts at the perpendiculars, the displacement
// corrected for trim and density, the net displacement, and finally the
// ship's constant (initial survey) or the cargo (final survey).
//
// Every function is pure: it reads only its arguments and recomputes the chain
// below it on each call (nothing is cached), so the survey controllers can
// call the `calc…` function of a result whenever a screen reads it.
//
// Absent results. A step that would need a division by zero has no value
// (std::nullopt), and so has every step that depends on it. The cases are:
//   - a "Front of" or "Behind" mark while the marks distance is 0 (one end
//     position unset, or distances that cancel the LBP): its correction, and
//     with it the perpendicular drafts, the trim, the mean of means and
//     everything after them;
//   - table rows with equal drafts and different values: that interpolated
//     value and what uses it;
//   - an LBP of 0: the first (with an LCF reference set) and second trim
//     corrections and what uses them.
// A step whose arithmetic overflows to a non-finite number is absent too.
// The screens show their placeholder for an absent value; a result is never
// NaN or an infinity.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orrin {

// ---------------------------------------------------------------------------
// Texts

// Where a draft mark lies relative to its perpendicular.
enum class MarkSite { Forward, Midship, Aft };          // FP, MP, AP
enum class MarkPosition { Unset, FrontOf, Behind, ExactOn };

// The stored texts of the positions, exactly as the ship and survey forms
// write them.
inline constexpr std::string_view kFrontOfFp = "Front of FP";
inline constexpr std::string_view kBehindFp = "Behind FP";
inline constexpr std::string_view kExactOnFp = "Exact on FP";
inline constexpr std::string_view kFrontOfMp = "Front of MP";
inline constexpr std::string_view kBehindMp = "Behind MP";
inline constexpr std::string_view kExactOnMp = "Exact on MP";
inline constexpr std::string_view kFrontOfAp = "Front of AP";
inline constexpr std::string_view kBehindAp = "Behind AP";
inline constexpr std::string_view kExactOnAp = "Exact on AP";
inline constexpr std::string_view kUnsetChoice = "NONE";

// The LCF reference of the ship's hydrostatic tables.
inline constexpr std::string_view kFromAft = "From AFT";
inline constexpr std::string_view kFromMiddle = "From Middle";
enum class LcfReference { Unset, FromAft, FromMiddle };

// The position that `text` names for a mark at `site`. Only the three texts of
// that site count ("Front of AP" is no position of the forward mark); any other
// text ("NONE", empty, another site's) is Unset.
MarkPosition markPositionFromText(MarkSite site, std::string_view text);
// The stored text of a position at `site`; "NONE" for Unset.
std::string_view markPositionText(MarkSite site, MarkPosition position);
// "From AFT" / "From Middle"; any other text is Unset.
LcfReference lcfReferenceFromText(std::string_view text);

// ---------------------------------------------------------------------------
// Input

enum class SurveyKind { Initial, Final };

// Everything one survey reads, named after the controller observables (and
// record fields) that hold it. Numbers are 0.0 until typed.
struct DraftSurveyInput {
    SurveyKind kind = SurveyKind::Initial;

    // Ship particulars, copied from the ship record.
    double lbp = 0.0;
    double lightShip = 0.0;
    std::string fromAFTorMiddle;  // "From AFT" / "From Middle"

    // The ship's draft marks: distance from FP, MP, AP (m) and position text.
    double dFMarkValue = 0.0;
    std::string dFMarkSelect;
    double dMMarkValue = 0.0;
    std::string dMMarkSelect;
    double dAMarkValue = 0.0;
    std::string dAMarkSelect;

    // Final survey only: the changed marks of this survey; a distance of 0
    // means "unchanged". Ignored by the initial survey.
    double dFValue = 0.0;
    std::string dFSelect{kUnsetChoice};
    double dMValue = 0.0;
    std::string dMSelect{kUnsetChoice};
    double dAValue = 0.0;
    std::string dASelect{kUnsetChoice};

    // Draft readings (m).
    double fwdLeft = 0.0, fwdRight = 0.0;
    double midLeft = 0.0, midRight = 0.0;
    double aftLeft = 0.0, aftRight = 0.0;

    double densityOfWater = 0.0;  // t/m³

    // Deductibles (t).
    double fuelOil = 0.0, lubOil = 0.0, dieselOil = 0.0;
    double ballast = 0.0, freshOfWater = 0.0, other = 0.0;

    // Hydrostatic rows bracketing the mean of means: lower and upper draft,
    // displacement, TPC and LCF at each.
    double draft1 = 0.0, draft3 = 0.0;
    double displ1 = 0.0, displ3 = 0.0;
    double tpc1 = 0.0, tpc3 = 0.0;
    double lcf1 = 0.0, lcf3 = 0.0;
    // Rows bracketing MMM + 0.5: lower draft, upper draft, MTC at each.
    double mtcOne1 = 0.0, mtcOne3 = 0.0, mtcOne4 = 0.0, mtcOne6 = 0.0;
    // Rows bracketing MMM - 0.5, in the same roles.
    double mtcTwo1 = 0.0, mtcTwo3 = 0.0, mtcTwo4 = 0.0, mtcTwo6 = 0.0;

    // Final survey only: net displacement of the port's initial survey
    // (0.0 when there is none).
    double initialNetDispl = 0.0;
};

// ---------------------------------------------------------------------------
// Building blocks (value level)

struct DraftMark {
    double distance = 0.0;
    MarkPosition position = MarkPosition::Unset;
};

// The mark that corrects the mean at `site`. The initial survey uses the
// ship's mark. The final survey decides per mark: its changed mark when the
// changed distance is not 0, else the ship's.
DraftMark correctionMark(const DraftSurveyInput &in, MarkSite site);

struct EndMarks {
    DraftMark forward;
    DraftMark aft;
};
// The two marks that the marks distance is measured with. The final survey
// uses its changed forward and aft marks only when both changed distances
// are not 0, else the ship's two (so a survey that changes only one end
// corrects that end with the new distance but measures with the ship's).
EndMarks marksDistanceMarks(const DraftSurveyInput &in);

// Distance between the forward and the aft mark for an LBP: a forward mark
// in front of FP adds its distance and one behind subtracts it; an aft mark in
// front of AP subtracts its distance and one behind adds it; "Exact on" adds
// (its distance is 0 there). A mark at distance 0 stands on its perpendicular
// whatever its position says (an unset one counts as "Exact on"). 0 when a
// mark with a distance other than 0 has an unset position.
double marksDistance(double lbp, DraftMark forward, DraftMark aft);

// Correction of a mean to its perpendicular, rounded to 3 decimals:
// trim × distance / marksDistance in front of the perpendicular, with the
// distance negated behind it; 0 without dividing for "Exact on" or unset.
// Absent: a "Front of"/"Behind" mark with a marks distance of 0.
std::optional<double> markCorrection(double relTrimRaw, DraftMark mark, double marksDistance);

// Linear interpolation between two table rows at draft x, in this order:
// 0 when x1, x2, y1 or y2 is 0 (a row not filled in); y1 unrounded when y1
// equals y2; else y1 + (y2 - y1) × ((x - x1) / (x2 - x1)) rounded to 2
// decimals (also outside [x1, x2]).
// Absent: x1 equal to x2 with y1 different from y2, or x absent when the
// formula is needed.
std::optional<double> interpolateRow(double x1, double y1, double x2, double y2,
                                     std::optional<double> x);

// First trim correction, rounded to 3 decimals; lcf and tpc are already
// rounded to 3 decimals by the caller, t is the true trim.
//   From AFT:    (lbp / 2 - lcf) × tpc × t × 100 / lbp
//   From Middle: lcf × tpc × t × 100 / lbp
//   unset:       0
// Absent (reference set): lbp 0, or lcf, tpc or t absent.
std::optional<double> firstTrimCorrection(LcfReference ref, double lbp, std::optional<double> lcf,
                                          std::optional<double> tpc, std::optional<double> t);

// Second trim correction t × 50 × t × deltaMtc / lbp, rounded to 3 decimals.
// Absent: lbp 0, or t or deltaMtc absent.
std::optional<double> secondTrimCorrection(std::optional<double> t, std::optional<double> deltaMtc,
                                           double lbp);

// Net displacement less light ship, to the nearest integer with halves away
// from zero. Absent: net displacement absent (or not finite), or a result
// outside the int64 range.
std::optional<std::int64_t> shipConstant(std::optional<double> netDispl, double lightShip);

// Net displacement less the initial survey's, rounded to 2 decimals.
// Absent: net displacement absent.
std::optional<double> cargoOf(std::optional<double> netDispl, double initialNetDispl);

// ---------------------------------------------------------------------------
// The chain, one function per result of the survey controllers.

// Observed trim (aft mean - forward mean), unrounded; the corrections use it.
double calcRelTrimRaw(const DraftSurveyInput &in);
// Observed trim rounded to 3 decimals ("R. TRIM, m"); shown and stored only.
double calcRelTrim(const DraftSurveyInput &in);
// Marks distance (marksDistance) with the marks of marksDistanceMarks: an
// unset mark at distance 0 counts as on its perpendicular; 0 when an unset
// mark has a distance other than 0.
double calcMarksDistance(const DraftSurveyInput &in);

// Corrections of the forward, midship and aft means (3 decimals); absent when
// a "Front of"/"Behind" mark meets a marks distance of 0.
std::optional<double> calcFCor(const DraftSurveyInput &in);
std::optional<double> calcMCor(const DraftSurveyInput &in);
std::optional<double> calcACor(const DraftSurveyInput &in);

// Drafts at FP, MP, AP (mean + correction) and the true trim AP - FP, each
// 3 decimals; absent with their correction.
std::optional<double> calcFp(const DraftSurveyInput &in);
std::optional<double> calcMp(const DraftSurveyInput &in);
std::optional<double> calcAp(const DraftSurveyInput &in);
std::optional<double> calcTTrim(const DraftSurveyInput &in);

// Mean of means (6 × MP + FP + AP) / 8, 3 decimals; the "rounded" one rounds
// it to 3 decimals again (the same value); MMM ± 0.5, 3 decimals. Absent when
// a perpendicular draft is.
std::optional<double> calcMmm(const DraftSurveyInput &in);
std::optional<double> calcMmmRounded(const DraftSurveyInput &in);
std::optional<double> calcMmmPlusHalf(const DraftSurveyInput &in);
std::optional<double> calcMmmMinusHalf(const DraftSurveyInput &in);

// Displacement, TPC and LCF at MMM (interpolateRow over draft1/draft3), and
// the same rounded to 3 decimals ("DISPL, mt", "TPC, mt", "LCF, m").
std::optional<double> calcDispl(const DraftSurveyInput &in);
std::optional<double> calcTpc(const DraftSurveyInput &in);
std::optional<double> calcLcf(const DraftSurveyInput &in);
std::optional<double> calcDisplRounded(const DraftSurveyInput &in);
std::optional<double> calcTpcRounded(const DraftSurveyInput &in);
std::optional<double> calcLcfRounded(const DraftSurveyInput &in);

// MTC at MMM + 0.5 (the "MTC 1" rows) and at MMM - 0.5 (the "MTC 2" rows),
// and their difference "Δ MTC" (3 decimals).
std::optional<double> calcMtcPlusHalf(const DraftSurveyInput &in);
std::optional<double> calcMtcMinusHalf(const DraftSurveyInput &in);
std::optional<double> calcDeltaMtc(const DraftSurveyInput &in);

// First and second trim corrections (see firstTrimCorrection and
// secondTrimCorrection; the first uses calcLcf and calcTpc rounded to 3
// decimals and the true trim).
std::optional<double> calcFirstTCorr(const DraftSurveyInput &in);
std::optional<double> calcSecondTCorr(const DraftSurveyInput &in);

// Displacement corrected for trim: calcDispl rounded to 3 decimals +
// (first + second), 3 decimals; then for density: × densityOfWater / 1.025,
// 3 decimals.
std::optional<double> calcDisplCorrForTrim(const DraftSurveyInput &in);
std::optional<double> calcDisplCorrForDensity(const DraftSurveyInput &in);

// Sum of the six deductibles in their order, 3 decimals.
double calcTotal(const DraftSurveyInput &in);

// Displacement corrected for density less the deductibles, 3 decimals.
std::optional<double> calcNetDispl(const DraftSurveyInput &in);

// Initial survey: the ship's constant (shipConstant of calcNetDispl and
// lightShip). Absent for a final survey, which keeps no constant.
std::optional<std::int64_t> calcConstant(const DraftSurveyInput &in);
// Final survey: the cargo (cargoOf calcNetDispl and initialNetDispl).
// Absent for an initial survey, which has no cargo.
std::optional<double> calcCargo(const DraftSurveyInput &in);

// ---------------------------------------------------------------------------
// The whole chain at once: each member holds the `calc…` result of its name.

struct DraftSurveyResult {
    double relTrimRaw = 0.0;
    double relTrim = 0.0;
    double marksDistance = 0.0;
    std::optional<double> fCor, mCor, aCor;
    std::optional<double> fp, mp, ap;
    std::optional<double> tTrim;
    std::optional<double> mmm, mmmRounded, mmmPlusHalf, mmmMinusHalf;
    std::optional<double> displ, tpc, lcf;
    std::optional<double> displRounded, tpcRounded, lcfRounded;
    std::optional<double> mtcPlusHalf, mtcMinusHalf, deltaMtc;
    std::optional<double> firstTCorr, secondTCorr;
    std::optional<double> displCorrForTrim, displCorrForDensity;
    double total = 0.0;
    std::optional<double> netDispl;
    std::optional<std::int64_t> constant;  // initial survey only
    std::optional<double> cargo;           // final survey only
};

DraftSurveyResult calcDraftSurvey(const DraftSurveyInput &in);

}  // namespace orrin
