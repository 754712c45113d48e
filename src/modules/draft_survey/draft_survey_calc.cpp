/*
 * Computes a draft survey by pulling results backwards: a late result such as calcNetDispl asks
 * for the steps it depends on, down to the raw readings in DraftSurveyInput. The value-level
 * helpers hold the formulas and the cases without a value, while the calc functions choose which
 * input fields feed them. An absent step travels up as nullopt, except where a helper settles its
 * answer before looking at that argument. Intermediate results are rounded as they are made and
 * the rounded values feed the next step, so moving a rounding changes final figures. No state is
 * kept, so results can be asked for in any order.
 */
#include "modules/draft_survey/draft_survey_calc.h"

#include <cmath>

#include "core/rounding.h"

namespace orrin {

namespace {

using Opt = std::optional<double>;

// A computed value, or none when the arithmetic left the finite numbers.
Opt finite(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

Opt round3(Opt x) {
    if (!x) return std::nullopt;
    // Checked again after rounding, so an overflow there also ends as an absent value.
    return finite(roundTo(*x, 3));
}

// An untyped side counts as 0.0 and is still averaged: readings 8.0 and 0.0 give 4.0.
double forwardMean(const DraftSurveyInput &in) { return (in.fwdLeft + in.fwdRight) / 2; }
double midshipMean(const DraftSurveyInput &in) { return (in.midLeft + in.midRight) / 2; }
double aftMean(const DraftSurveyInput &in) { return (in.aftLeft + in.aftRight) / 2; }

DraftMark shipMark(const DraftSurveyInput &in, MarkSite site) {
    switch (site) {
    case MarkSite::Forward:
        return {in.dFMarkValue, markPositionFromText(site, in.dFMarkSelect)};
    case MarkSite::Midship:
        return {in.dMMarkValue, markPositionFromText(site, in.dMMarkSelect)};
    case MarkSite::Aft:
        return {in.dAMarkValue, markPositionFromText(site, in.dAMarkSelect)};
    }
    // Reached only by a value outside the three sites; the result is a mark at distance 0 with an
    // unset position.
    return {};
}

DraftMark changedMark(const DraftSurveyInput &in, MarkSite site) {
    switch (site) {
    case MarkSite::Forward:
        return {in.dFValue, markPositionFromText(site, in.dFSelect)};
    case MarkSite::Midship:
        return {in.dMValue, markPositionFromText(site, in.dMSelect)};
    case MarkSite::Aft:
        return {in.dAValue, markPositionFromText(site, in.dASelect)};
    }
    return {};
}

// Takes the unrounded trim, so the rounding of calcRelTrim does not reach the corrections. The
// midship mark is also scaled by the distance between the forward and aft marks.
Opt correctionAt(const DraftSurveyInput &in, MarkSite site) {
    return markCorrection(calcRelTrimRaw(in), correctionMark(in, site), calcMarksDistance(in));
}

Opt perpendicularDraft(double mean, Opt correction) {
    if (!correction) return std::nullopt;
    return round3(finite(mean + *correction));
}

Opt mmmShifted(const DraftSurveyInput &in, double shift) {
    const Opt mmm = calcMmm(in);
    if (!mmm) return std::nullopt;
    return round3(finite(*mmm + shift));
}

}  // namespace

// ---------------------------------------------------------------------------
// Texts

MarkPosition markPositionFromText(MarkSite site, std::string_view text) {
    // Searches through markPositionText, so both directions share one table and cannot drift
    // apart. Unset is not tried because it is the fallthrough.
    for (MarkPosition p : {MarkPosition::FrontOf, MarkPosition::Behind, MarkPosition::ExactOn}) {
        if (text == markPositionText(site, p)) return p;
    }
    return MarkPosition::Unset;
}

std::string_view markPositionText(MarkSite site, MarkPosition position) {
    switch (position) {
    case MarkPosition::FrontOf:
        return site == MarkSite::Forward ? kFrontOfFp : site == MarkSite::Midship ? kFrontOfMp : kFrontOfAp;
    case MarkPosition::Behind:
        return site == MarkSite::Forward ? kBehindFp : site == MarkSite::Midship ? kBehindMp : kBehindAp;
    case MarkPosition::ExactOn:
        return site == MarkSite::Forward ? kExactOnFp : site == MarkSite::Midship ? kExactOnMp : kExactOnAp;
    case MarkPosition::Unset:
        break;
    }
    return kUnsetChoice;
}

LcfReference lcfReferenceFromText(std::string_view text) {
    if (text == kFromAft) return LcfReference::FromAft;
    if (text == kFromMiddle) return LcfReference::FromMiddle;
    return LcfReference::Unset;
}

// ---------------------------------------------------------------------------
// Building blocks

DraftMark correctionMark(const DraftSurveyInput &in, MarkSite site) {
    // The changed mark is taken whole: with a nonzero distance and the text "NONE" it does not
    // borrow the ship's position, and its correction becomes 0.
    if (in.kind == SurveyKind::Final) {
        const DraftMark changed = changedMark(in, site);
        if (changed.distance != 0.0) return changed;
    }
    return shipMark(in, site);
}

EndMarks marksDistanceMarks(const DraftSurveyInput &in) {
    // Both ends change together or not at all, so a changed and a ship's mark are not mixed in one
    // length.
    if (in.kind == SurveyKind::Final && in.dFValue != 0.0 && in.dAValue != 0.0)
        return {changedMark(in, MarkSite::Forward), changedMark(in, MarkSite::Aft)};
    return {shipMark(in, MarkSite::Forward), shipMark(in, MarkSite::Aft)};
}

double marksDistance(double lbp, DraftMark forward, DraftMark aft) {
    // A mark at distance 0 stands on its perpendicular whatever its position
    // says: an unset one there counts as "Exact on" (the ship form lets a mark
    // on its perpendicular stay unset), so it cannot make the distance 0.
    const auto unknown = [](const DraftMark &m) { return m.position == MarkPosition::Unset && m.distance != 0.0; };
    // This 0 is a signal, not a length: markCorrection turns it into an absent value for a mark in
    // front of or behind its perpendicular.
    if (unknown(forward) || unknown(aft)) return 0.0;
    const double dF = forward.distance;
    const double dA = aft.distance;
    const bool forwardSubtracts = forward.position == MarkPosition::Behind;
    const bool aftSubtracts = aft.position == MarkPosition::FrontOf;
    // With an LBP of 180, forward distance 2 and aft distance 3, the four cases give 179 (both in
    // front), 185 (forward in front, aft behind), 175 (forward behind, aft in front) and 181 (both
    // behind).
    if (!forwardSubtracts && aftSubtracts) return lbp + dF - dA;
    if (!forwardSubtracts) return lbp + dF + dA;
    if (aftSubtracts) return lbp - dF - dA;
    return lbp - dF + dA;
}

Opt markCorrection(double relTrimRaw, DraftMark mark, double marksDistance) {
    double signedDistance = 0.0;
    switch (mark.position) {
    case MarkPosition::FrontOf:
        signedDistance = mark.distance;
        break;
    case MarkPosition::Behind:
        signedDistance = -mark.distance;
        break;
    case MarkPosition::ExactOn:
    case MarkPosition::Unset:
        // Returns before the zero check below, so a mark on its perpendicular keeps a correction
        // of 0 even when the marks distance is 0.
        return 0.0;
    }
    if (marksDistance == 0.0) return std::nullopt;
    // Trim 1.2, distance 2.5 and marks distance 150 give 0.02 in front of the perpendicular and
    // -0.02 behind it. A negative trim flips both signs.
    return round3(finite(relTrimRaw * signedDistance / marksDistance));
}

Opt interpolateRow(double x1, double y1, double x2, double y2, Opt x) {
    // Comes before any use of x, so an unfilled row yields 0 even when the mean of means is
    // absent.
    if (x1 == 0.0 || x2 == 0.0 || y1 == 0.0 || y2 == 0.0) return 0.0;
    // Must precede the equal-draft test: two identical rows then give their common value instead
    // of none, and x is not needed.
    if (y1 == y2) return y1;
    if (x1 == x2 || !x) return std::nullopt;
    // Rows 8.0 → 20000 and 8.1 → 20300 at x = 8.04 give 20000 + 300 × 0.4 = 20120.
    const double v = y1 + (y2 - y1) * ((*x - x1) / (x2 - x1));
    if (!std::isfinite(v)) return std::nullopt;
    return finite(roundTo(v, 2));
}

Opt firstTrimCorrection(LcfReference ref, double lbp, Opt lcf, Opt tpc, Opt t) {
    // Tested first, so an unset reference gives 0 even when the LBP is 0 or another argument is
    // absent.
    if (ref == LcfReference::Unset) return 0.0;
    if (lbp == 0.0 || !lcf || !tpc || !t) return std::nullopt;
    double v = 0.0;
    // Measured from aft, the LCF is first turned into its offset from mid-length. LBP 180, LCF 88,
    // TPC 40 and trim 1.5 give (90 - 88) × 40 × 1.5 × 100 / 180 = 66.667; an LCF of 2 from the
    // middle gives the same.
    if (ref == LcfReference::FromAft)
        v = (lbp / 2 - *lcf) * *tpc * *t * 100 / lbp;
    else
        v = *lcf * *tpc * *t * 100 / lbp;
    return round3(finite(v));
}

Opt secondTrimCorrection(Opt t, Opt deltaMtc, double lbp) {
    if (lbp == 0.0 || !t || !deltaMtc) return std::nullopt;
    // The trim enters twice, so its sign cancels and the result takes the sign of deltaMtc. Trim
    // 1.5, deltaMtc 12 and LBP 180 give 7.5.
    return round3(finite(*t * 50 * *t * *deltaMtc / lbp));
}

std::optional<std::int64_t> shipConstant(Opt netDispl, double lightShip) {
    if (!netDispl || !std::isfinite(*netDispl)) return std::nullopt;
    const double v = roundHalfAway(*netDispl - lightShip);
    // The int64 range is [-2^63, 2^63); both bounds are exact doubles.
    constexpr double kLimit = 9223372036854775808.0;
    // The lower bound is allowed and the upper one is not, matching the int64 range. The test must
    // stay ahead of the cast, since converting an out-of-range double is undefined behaviour.
    if (!std::isfinite(v) || v < -kLimit || v >= kLimit) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

Opt cargoOf(Opt netDispl, double initialNetDispl) {
    // When there is no initial survey the subtracted value is 0.0, so the cargo equals the whole
    // net displacement.
    if (!netDispl) return std::nullopt;
    return finite(roundTo(*netDispl - initialNetDispl, 2));
}

// ---------------------------------------------------------------------------
// The chain

double calcRelTrimRaw(const DraftSurveyInput &in) { return aftMean(in) - forwardMean(in); }

double calcRelTrim(const DraftSurveyInput &in) { return roundTo(calcRelTrimRaw(in), 3); }

double calcMarksDistance(const DraftSurveyInput &in) {
    const EndMarks marks = marksDistanceMarks(in);
    return marksDistance(in.lbp, marks.forward, marks.aft);
}

Opt calcFCor(const DraftSurveyInput &in) { return correctionAt(in, MarkSite::Forward); }
Opt calcMCor(const DraftSurveyInput &in) { return correctionAt(in, MarkSite::Midship); }
Opt calcACor(const DraftSurveyInput &in) { return correctionAt(in, MarkSite::Aft); }

Opt calcFp(const DraftSurveyInput &in) { return perpendicularDraft(forwardMean(in), calcFCor(in)); }
Opt calcMp(const DraftSurveyInput &in) { return perpendicularDraft(midshipMean(in), calcMCor(in)); }
Opt calcAp(const DraftSurveyInput &in) { return perpendicularDraft(aftMean(in), calcACor(in)); }

// Built from the two rounded perpendicular drafts, not from the observed trim; positive when the
// aft draft is the deeper one.
Opt calcTTrim(const DraftSurveyInput &in) {
    const Opt fp = calcFp(in);
    const Opt ap = calcAp(in);
    if (!fp || !ap) return std::nullopt;
    return round3(finite(*ap - *fp));
}

Opt calcMmm(const DraftSurveyInput &in) {
    const Opt fp = calcFp(in);
    const Opt mp = calcMp(in);
    const Opt ap = calcAp(in);
    if (!fp || !mp || !ap) return std::nullopt;
    // Drafts of 8.0 forward, 8.2 midship and 8.6 aft give (49.2 + 8.0 + 8.6) / 8 = 8.225.
    return round3(finite((6 * *mp + *fp + *ap) / 8));
}

Opt calcMmmRounded(const DraftSurveyInput &in) { return round3(calcMmm(in)); }
Opt calcMmmPlusHalf(const DraftSurveyInput &in) { return mmmShifted(in, 0.5); }
Opt calcMmmMinusHalf(const DraftSurveyInput &in) { return mmmShifted(in, -0.5); }

Opt calcDispl(const DraftSurveyInput &in) {
    return interpolateRow(in.draft1, in.displ1, in.draft3, in.displ3, calcMmm(in));
}
Opt calcTpc(const DraftSurveyInput &in) {
    return interpolateRow(in.draft1, in.tpc1, in.draft3, in.tpc3, calcMmm(in));
}
Opt calcLcf(const DraftSurveyInput &in) {
    return interpolateRow(in.draft1, in.lcf1, in.draft3, in.lcf3, calcMmm(in));
}
// The interpolation formula already rounds to 2 decimals, so this rounding matters only when both
// rows hold the same value, which interpolateRow returns as typed.
Opt calcDisplRounded(const DraftSurveyInput &in) { return round3(calcDispl(in)); }
Opt calcTpcRounded(const DraftSurveyInput &in) { return round3(calcTpc(in)); }
Opt calcLcfRounded(const DraftSurveyInput &in) { return round3(calcLcf(in)); }

Opt calcMtcPlusHalf(const DraftSurveyInput &in) {
    // The field numbers do not follow the argument order: 1 and 3 are the drafts, 4 and 6 the MTC
    // values belonging to them.
    return interpolateRow(in.mtcOne1, in.mtcOne4, in.mtcOne3, in.mtcOne6, calcMmmPlusHalf(in));
}
Opt calcMtcMinusHalf(const DraftSurveyInput &in) {
    return interpolateRow(in.mtcTwo1, in.mtcTwo4, in.mtcTwo3, in.mtcTwo6, calcMmmMinusHalf(in));
}

// With neither pair of rows filled in, both values are 0 and so is the difference, which makes the
// second trim correction 0 instead of absent, given a trim and a nonzero LBP.
Opt calcDeltaMtc(const DraftSurveyInput &in) {
    const Opt plus = calcMtcPlusHalf(in);
    const Opt minus = calcMtcMinusHalf(in);
    if (!plus || !minus) return std::nullopt;
    return round3(finite(*plus - *minus));
}

Opt calcFirstTCorr(const DraftSurveyInput &in) {
    return firstTrimCorrection(lcfReferenceFromText(in.fromAFTorMiddle), in.lbp, round3(calcLcf(in)),
                               round3(calcTpc(in)), calcTTrim(in));
}

Opt calcSecondTCorr(const DraftSurveyInput &in) {
    return secondTrimCorrection(calcTTrim(in), calcDeltaMtc(in), in.lbp);
}

Opt calcDisplCorrForTrim(const DraftSurveyInput &in) {
    const Opt displ = round3(calcDispl(in));
    const Opt first = calcFirstTCorr(in);
    const Opt second = calcSecondTCorr(in);
    if (!displ || !first || !second) return std::nullopt;
    // Both corrections carry their own sign and are simply added: 20120 + (66.667 + 7.5) =
    // 20194.167.
    return round3(finite(*displ + (*first + *second)));
}

Opt calcDisplCorrForDensity(const DraftSurveyInput &in) {
    const Opt trim = calcDisplCorrForTrim(in);
    if (!trim) return std::nullopt;
    // A density of 1.025 leaves the displacement unchanged, while 1.015 turns 20194.167 into
    // 19997.151. An untyped density of 0 gives 0, not an absent value.
    return round3(finite(*trim * in.densityOfWater / 1.025));
}

double calcTotal(const DraftSurveyInput &in) {
    return roundTo(in.fuelOil + in.lubOil + in.dieselOil + in.ballast + in.freshOfWater + in.other, 3);
}

Opt calcNetDispl(const DraftSurveyInput &in) {
    const Opt density = calcDisplCorrForDensity(in);
    if (!density) return std::nullopt;
    // Subtracts the already rounded total, so the net figure agrees with the total that is shown.
    // It may be negative.
    return round3(finite(*density - calcTotal(in)));
}

std::optional<std::int64_t> calcConstant(const DraftSurveyInput &in) {
    // The kind is tested before the chain runs; together with the opposite test in calcCargo, one
    // input cannot yield both a constant and a cargo.
    if (in.kind != SurveyKind::Initial) return std::nullopt;
    return shipConstant(calcNetDispl(in), in.lightShip);
}

Opt calcCargo(const DraftSurveyInput &in) {
    if (in.kind != SurveyKind::Final) return std::nullopt;
    return cargoOf(calcNetDispl(in), in.initialNetDispl);
}

// Each line runs its own chain from the input and reads nothing from r, so the order of the lines
// is free. A result added to the struct needs its own line here, or it keeps its default.
DraftSurveyResult calcDraftSurvey(const DraftSurveyInput &in) {
    DraftSurveyResult r;
    r.relTrimRaw = calcRelTrimRaw(in);
    r.relTrim = calcRelTrim(in);
    r.marksDistance = calcMarksDistance(in);
    r.fCor = calcFCor(in);
    r.mCor = calcMCor(in);
    r.aCor = calcACor(in);
    r.fp = calcFp(in);
    r.mp = calcMp(in);
    r.ap = calcAp(in);
    r.tTrim = calcTTrim(in);
    r.mmm = calcMmm(in);
    r.mmmRounded = calcMmmRounded(in);
    r.mmmPlusHalf = calcMmmPlusHalf(in);
    r.mmmMinusHalf = calcMmmMinusHalf(in);
    r.displ = calcDispl(in);
    r.tpc = calcTpc(in);
    r.lcf = calcLcf(in);
    r.displRounded = calcDisplRounded(in);
    r.tpcRounded = calcTpcRounded(in);
    r.lcfRounded = calcLcfRounded(in);
    r.mtcPlusHalf = calcMtcPlusHalf(in);
    r.mtcMinusHalf = calcMtcMinusHalf(in);
    r.deltaMtc = calcDeltaMtc(in);
    r.firstTCorr = calcFirstTCorr(in);
    r.secondTCorr = calcSecondTCorr(in);
    r.displCorrForTrim = calcDisplCorrForTrim(in);
    r.displCorrForDensity = calcDisplCorrForDensity(in);
    r.total = calcTotal(in);
    r.netDispl = calcNetDispl(in);
    r.constant = calcConstant(in);
    r.cargo = calcCargo(in);
    return r;
}

}  // namespace orrin
