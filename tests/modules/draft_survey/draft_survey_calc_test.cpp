/*
 * Checks the draft survey calculation from the mark corrections down to the constant of an initial
 * survey and the cargo of a final one. The common input is one reference survey: tests take a
 * fresh copy, change a few fields and compare a step with a literal. The steps feed each other,
 * from trim and marks distance through corrected drafts and table interpolation to the net
 * displacement, so a value missing early is expected to be missing wherever it is needed later.
 * Comparisons of numbers are exact except for the unrounded trim, so moving or changing a rounding
 * makes tests fail.
 */
#include "modules/draft_survey/draft_survey_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "core/number_text.h"
#include "core/rounding.h"

namespace orrin {

// GoogleTest finds this overload through the namespace of the argument when it prints a value, so
// it stands in orrin itself and not in the unnamed namespace below.
void PrintTo(SurveyKind kind, std::ostream *os) { *os << (kind == SurveyKind::Initial ? "initial" : "final"); }

namespace {

using Opt = std::optional<double>;

// The reference survey: a ship of LBP 100 with the forward mark 2 m behind FP,
// the midship mark on MP and the aft mark 3 m forward of AP, trimmed 1.01 m by
// the stern in water of 1.015.
DraftSurveyInput referenceSurvey(SurveyKind kind = SurveyKind::Initial) {
    // Fields not assigned here keep the defaults of DraftSurveyInput. The final survey's own marks
    // (dFValue, dFSelect and the like) and initialNetDispl are among them, so a final survey built
    // here uses the ship's marks and subtracts nothing for its cargo.
    DraftSurveyInput in;
    in.kind = kind;
    in.lbp = 100.0;
    in.lightShip = 4500.0;
    in.fromAFTorMiddle = "From AFT";
    in.dFMarkValue = 2.0;
    in.dFMarkSelect = "Behind FP";
    in.dMMarkValue = 0.0;
    in.dMMarkSelect = "Exact on MP";
    in.dAMarkValue = 3.0;
    in.dAMarkSelect = "Front of AP";
    // The left and right readings average to 5.01 forward, 5.51 midships and 6.02 aft. The
    // observed trim is aft minus forward, 6.02 - 5.01 = 1.01.
    in.fwdLeft = 5.00;
    in.fwdRight = 5.02;
    in.midLeft = 5.50;
    in.midRight = 5.52;
    in.aftLeft = 6.00;
    in.aftRight = 6.04;
    // Two table rows around the mean draft of 5.513. That draft lies 0.013 / 0.1 = 13 % of the way
    // from row 1 to row 3, which is the share used for displacement, TPC and LCF alike.
    in.draft1 = 5.5;
    in.draft3 = 5.6;
    in.displ1 = 9000;
    in.displ3 = 9180;
    in.tpc1 = 18.0;
    in.tpc3 = 18.2;
    in.lcf1 = 48.5;
    in.lcf3 = 48.4;
    // The mtcOne rows are read at the mean draft plus 0.5 (6.013) and the mtcTwo rows at the mean
    // draft minus 0.5 (5.013). In both, fields 1 and 3 are drafts and fields 4 and 6 the values at
    // them.
    in.mtcOne1 = 6.0;
    in.mtcOne3 = 6.1;
    in.mtcOne4 = 200;
    in.mtcOne6 = 202;
    in.mtcTwo1 = 5.0;
    in.mtcTwo3 = 5.1;
    in.mtcTwo4 = 190;
    in.mtcTwo6 = 192;
    in.densityOfWater = 1.015;
    // The deductibles add up to 1775, which comes off the displacement after its density
    // correction.
    in.fuelOil = 100;
    in.lubOil = 5;
    in.dieselOil = 20;
    in.ballast = 1500;
    in.freshOfWater = 150;
    in.other = 0;
    return in;
}

// Used in failure messages, where an empty optional must not be dereferenced.
std::string text(const Opt &v) { return v ? numberText(*v) : std::string("(none)"); }

// ---------------------------------------------------------------------------
// The reference survey, step by step: each `calc…`, the matching member of the
// whole-chain result, the exact value and the text a result box shows.

struct ChainRow {
    // Becomes part of the test name, so it has to be a plain identifier that occurs once in the
    // table.
    const char *name;
    // Returning Opt suits steps that give a plain double as well as steps that may have no value;
    // the lambdas of ROW convert either.
    Opt (*calc)(const DraftSurveyInput &);
    Opt (*member)(const DraftSurveyResult &);
    double expected;
    const char *shown;
};

// The lambdas capture nothing, which is what lets them convert to the function pointers of
// ChainRow. The row name is the function name itself, so the two cannot drift apart.
#define ROW(fn, field, value, shown) \
    {#fn, [](const DraftSurveyInput &in) -> Opt { return fn(in); }, \
     [](const DraftSurveyResult &r) -> Opt { return r.field; }, value, shown}

// The figures build on the rounded ones above them. The forward correction is 1.01 × -2 / 95 =
// -0.0213, so the forward draft is 5.01 - 0.021 = 4.989; aft it is 6.02 + 0.032 = 6.052. The mean
// is (4.989 + 6 × 5.51 + 6.052) / 8 = 5.512625, rounded to 5.513, where the table gives 9000 + 180
// × 0.13 = 9023.4. Adding 28.94 and 5.65 gives 9057.99, times 1.015 / 1.025 is 8969.619, and less
// 1775 it is 7194.619.
const ChainRow kReferenceChain[] = {
    ROW(calcRelTrim, relTrim, 1.01, "1.01"),
    ROW(calcMarksDistance, marksDistance, 95.0, "95.0"),
    ROW(calcFCor, fCor, -0.021, "-0.021"),
    ROW(calcMCor, mCor, 0.0, "0.0"),
    ROW(calcACor, aCor, 0.032, "0.032"),
    ROW(calcFp, fp, 4.989, "4.989"),
    ROW(calcMp, mp, 5.51, "5.51"),
    ROW(calcAp, ap, 6.052, "6.052"),
    ROW(calcTTrim, tTrim, 1.063, "1.063"),
    ROW(calcMmm, mmm, 5.513, "5.513"),
    ROW(calcMmmRounded, mmmRounded, 5.513, "5.513"),
    ROW(calcMmmPlusHalf, mmmPlusHalf, 6.013, "6.013"),
    ROW(calcMmmMinusHalf, mmmMinusHalf, 5.013, "5.013"),
    ROW(calcDispl, displ, 9023.4, "9023.4"),
    ROW(calcTpc, tpc, 18.03, "18.03"),
    ROW(calcLcf, lcf, 48.49, "48.49"),
    ROW(calcDisplRounded, displRounded, 9023.4, "9023.4"),
    ROW(calcTpcRounded, tpcRounded, 18.03, "18.03"),
    ROW(calcLcfRounded, lcfRounded, 48.49, "48.49"),
    ROW(calcMtcPlusHalf, mtcPlusHalf, 200.26, "200.26"),
    ROW(calcMtcMinusHalf, mtcMinusHalf, 190.26, "190.26"),
    ROW(calcDeltaMtc, deltaMtc, 10.0, "10.0"),
    ROW(calcFirstTCorr, firstTCorr, 28.94, "28.94"),
    ROW(calcSecondTCorr, secondTCorr, 5.65, "5.65"),
    ROW(calcDisplCorrForTrim, displCorrForTrim, 9057.99, "9057.99"),
    ROW(calcDisplCorrForDensity, displCorrForDensity, 8969.619, "8969.619"),
    ROW(calcTotal, total, 1775.0, "1775.0"),
    ROW(calcNetDispl, netDispl, 7194.619, "7194.619"),
};

#undef ROW

// Without this overload GoogleTest would dump the bytes of the struct, pointers included, as the
// parameter's text.
void PrintTo(const ChainRow &row, std::ostream *os) { *os << row.name; }

// Runs every row for both kinds, 28 × 2 = 56 tests. Initial and final surveys must agree up to the
// net displacement; constant and cargo, where they part, are left out of the table and have tests
// of their own.
class ReferenceChain : public ::testing::TestWithParam<std::tuple<SurveyKind, ChainRow>> {};

TEST_P(ReferenceChain, EveryStepAgreesToTheLastDecimal) {
    const auto [kind, row] = GetParam();
    const DraftSurveyInput in = referenceSurvey(kind);
    const Opt v = row.calc(in);
    // Has to end the test when the value is missing, because the next lines dereference it.
    ASSERT_TRUE(v.has_value()) << row.name;
    // Compares doubles exactly, so a result that is off in its last bit fails even when its
    // printed text looks right.
    EXPECT_EQ(*v, row.expected) << row.name << " = " << exactDecimal(*v);
    EXPECT_EQ(numberText(*v), row.shown) << row.name;
    // A step called alone and the member filled by the whole chain must be the same value. They
    // would differ if one of them rounded at another place.
    EXPECT_EQ(row.member(calcDraftSurvey(in)), v) << row.name;
}

INSTANTIATE_TEST_SUITE_P(BothSurveys, ReferenceChain,
                         ::testing::Combine(::testing::Values(SurveyKind::Initial, SurveyKind::Final),
                                            ::testing::ValuesIn(kReferenceChain)),
                         [](const auto &info) {
                             // Gives names such as Initial_calcFp. GoogleTest accepts letters,
                             // digits and underscores here and needs each name to be unique.
                             return std::string(std::get<0>(info.param) == SurveyKind::Initial ? "Initial_"
                                                                                                : "Final_") +
                                    std::get<1>(info.param).name;
                         });

// The constant is the net displacement less the light ship, 7194.619 - 4500 = 2694.619, rounded to
// a whole number.
TEST(ReferenceSurvey, InitialEndsWithTheConstantAndNoCargo) {
    const DraftSurveyInput in = referenceSurvey(SurveyKind::Initial);
    EXPECT_EQ(calcConstant(in), std::optional<std::int64_t>(2695));
    // The constant is an integer, so its text has no decimals; to_string of a double would add
    // six.
    EXPECT_EQ(std::to_string(*calcConstant(in)), "2695");
    // An initial survey has no cargo at all, which is kept apart from a cargo of 0.
    EXPECT_FALSE(calcCargo(in).has_value());
    const DraftSurveyResult r = calcDraftSurvey(in);
    EXPECT_EQ(r.constant, std::optional<std::int64_t>(2695));
    EXPECT_FALSE(r.cargo.has_value());
}

TEST(ReferenceSurvey, FinalEndsWithTheCargoAndNoConstant) {
    DraftSurveyInput in = referenceSurvey(SurveyKind::Final);
    // This is the amount the cargo is measured against: 7194.619 - 2000 = 5194.619, rounded to two
    // decimals.
    in.initialNetDispl = 2000.0;
    ASSERT_TRUE(calcCargo(in).has_value());
    EXPECT_EQ(*calcCargo(in), 5194.62);
    EXPECT_EQ(numberText(*calcCargo(in)), "5194.62");
    EXPECT_FALSE(calcConstant(in).has_value());
    const DraftSurveyResult r = calcDraftSurvey(in);
    EXPECT_EQ(r.cargo, Opt(5194.62));
    EXPECT_FALSE(r.constant.has_value());
}

TEST(ReferenceSurvey, FinalWithoutAnInitialSurveyCountsTheWholeNetDisplacement) {
    const DraftSurveyInput in = referenceSurvey(SurveyKind::Final);  // initialNetDispl 0.0
    EXPECT_EQ(calcCargo(in), Opt(7194.62));
}

// ---------------------------------------------------------------------------
// Position texts

struct PositionTextRow {
    MarkSite site;
    const char *text;
    MarkPosition expected;
};

// The first nine rows pair each site with each of the three set positions. The rest must read as
// unset: NONE, an empty text, the words of another perpendicular, a different case and a trailing
// space.
const PositionTextRow kPositionTexts[] = {
    {MarkSite::Forward, "Front of FP", MarkPosition::FrontOf},
    {MarkSite::Forward, "Behind FP", MarkPosition::Behind},
    {MarkSite::Forward, "Exact on FP", MarkPosition::ExactOn},
    {MarkSite::Midship, "Front of MP", MarkPosition::FrontOf},
    {MarkSite::Midship, "Behind MP", MarkPosition::Behind},
    {MarkSite::Midship, "Exact on MP", MarkPosition::ExactOn},
    {MarkSite::Aft, "Front of AP", MarkPosition::FrontOf},
    {MarkSite::Aft, "Behind AP", MarkPosition::Behind},
    {MarkSite::Aft, "Exact on AP", MarkPosition::ExactOn},
    {MarkSite::Forward, "NONE", MarkPosition::Unset},
    {MarkSite::Midship, "", MarkPosition::Unset},
    {MarkSite::Forward, "Front of AP", MarkPosition::Unset},  // another mark's text
    {MarkSite::Aft, "Behind FP", MarkPosition::Unset},
    {MarkSite::Forward, "front of FP", MarkPosition::Unset},  // texts are exact
    {MarkSite::Aft, "Exact on AP ", MarkPosition::Unset},
};

TEST(MarkPositionText, OnlyTheExactTextsOfTheMarksOwnPerpendicularCount) {
    for (const auto &row : kPositionTexts) {
        EXPECT_EQ(markPositionFromText(row.site, row.text), row.expected) << '"' << row.text << '"';
        // Several texts read as Unset, so the way back to the original text can be checked for set
        // positions alone.
        if (row.expected != MarkPosition::Unset) {
            EXPECT_EQ(markPositionText(row.site, row.expected), row.text);
        }
    }
    EXPECT_EQ(markPositionText(MarkSite::Aft, MarkPosition::Unset), "NONE");
}

// Matching is case-sensitive. An unknown text is no error but gives Unset, and an unset reference
// later makes the first trim correction 0.
TEST(LcfReferenceText, OnlyTheTwoTextsCount) {
    EXPECT_EQ(lcfReferenceFromText("From AFT"), LcfReference::FromAft);
    EXPECT_EQ(lcfReferenceFromText("From Middle"), LcfReference::FromMiddle);
    EXPECT_EQ(lcfReferenceFromText("from aft"), LcfReference::Unset);
    EXPECT_EQ(lcfReferenceFromText(""), LcfReference::Unset);
}

// ---------------------------------------------------------------------------
// Marks distance: LBP 100, forward distance 2, aft distance 3.

struct MarksDistanceRow {
    const char *forward;
    const char *aft;
    // 0.0 stands for no marks distance, the result when an end mark with a distance other than 0
    // has no valid position.
    double expected;
};

// An exact mark still counts with its stated distance, added as for the outward side: Exact on FP
// with Front of AP is 100 + 2 - 3 = 99, the same as Front of FP with Front of AP.
const MarksDistanceRow kMarksDistances[] = {
    {"Front of FP", "Front of AP", 99.0},  // L + dF - dA
    {"Front of FP", "Behind AP", 105.0},   // L + dF + dA
    {"Front of FP", "Exact on AP", 105.0},
    {"Behind FP", "Front of AP", 95.0},    // L - dF - dA
    {"Behind FP", "Behind AP", 101.0},     // L - dF + dA
    {"Behind FP", "Exact on AP", 101.0},
    {"Exact on FP", "Front of AP", 99.0},
    {"Exact on FP", "Behind AP", 105.0},
    {"Exact on FP", "Exact on AP", 105.0},
    {"NONE", "Front of AP", 0.0},
    {"Behind FP", "NONE", 0.0},
    {"", "Behind AP", 0.0},
    {"NONE", "NONE", 0.0},
    {"Front of AP", "Front of AP", 0.0},  // the aft text on the forward mark is no position
};

TEST(MarksDistance, FollowsTheSideOfEachMark) {
    for (const auto &row : kMarksDistances) {
        DraftSurveyInput in = referenceSurvey();
        in.dFMarkSelect = row.forward;
        in.dAMarkSelect = row.aft;
        EXPECT_EQ(calcMarksDistance(in), row.expected) << row.forward << " / " << row.aft;
    }
}

// With both end distances at 0 the marks distance is the bare LBP. The end corrections are then 0,
// while the midship mark 1 m off MP gets a sign from its side: plus in front, minus behind.
TEST(MarksDistance, MarksOnBothPerpendicularsGiveTheLbpAndTheMidshipMarkUsesIt) {
    DraftSurveyInput in = referenceSurvey();
    in.dFMarkValue = 0.0;
    in.dFMarkSelect = "Exact on FP";
    in.dAMarkValue = 0.0;
    in.dAMarkSelect = "Exact on AP";
    in.dMMarkValue = 1.0;
    in.dMMarkSelect = "Front of MP";
    EXPECT_EQ(calcMarksDistance(in), 100.0);
    EXPECT_EQ(calcFCor(in), Opt(0.0));
    EXPECT_EQ(calcACor(in), Opt(0.0));
    EXPECT_EQ(calcMCor(in), Opt(0.01));  // 1.01 × 1 / 100
    in.dMMarkSelect = "Behind MP";
    EXPECT_EQ(calcMCor(in), Opt(-0.01));
}

// ---------------------------------------------------------------------------
// Corrections of marks that need no division, and of those that cannot have one.

struct CorrectionRow {
    const char *name;
    const char *forward, *midship, *aft;
    double dF, dM, dA;
    // Empty means that the correction cannot be worked out, whereas 0.0 is a valid correction that
    // changes nothing.
    Opt fCor, mCor, aCor;
};

const Opt kNone = std::nullopt;

// The -0.021 of the last row tells which distance was divided by: 100 - 2 = 98 gives 1.01 × -2 /
// 98 = -0.0206, while dividing by the full 100 would round to -0.02.
const CorrectionRow kCorrections[] = {
    // An unset aft position leaves a marks distance of 0; marks on their
    // perpendicular or unset are corrected by 0 without dividing.
    {"exact_and_unset", "Exact on FP", "Exact on MP", "NONE", 0.0, 0.0, 3.0, 0.0, 0.0, 0.0},
    {"all_unset", "NONE", "", "NONE", 2.0, 1.0, 3.0, 0.0, 0.0, 0.0},
    // A mark off its perpendicular with a marks distance of 0 has no correction.
    {"forward_off_without_aft", "Behind FP", "Exact on MP", "NONE", 2.0, 0.0, 3.0, kNone, 0.0, 0.0},
    {"midship_off_without_forward", "NONE", "Front of MP", "Front of AP", 2.0, 1.0, 3.0, 0.0, kNone, kNone},
    // Set marks whose distances cancel the LBP: 100 - 40 - 60 = 0.
    {"distances_cancel_lbp", "Behind FP", "Exact on MP", "Front of AP", 40.0, 0.0, 60.0, kNone, 0.0, kNone},
    // An unset mark at distance 0 stands on its perpendicular: the marks
    // distance is the LBP and an off mark elsewhere is corrected.
    {"zero_front_of_aft_unset_at_zero", "Front of FP", "Exact on MP", "NONE", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"forward_off_aft_unset_at_zero", "Behind FP", "Exact on MP", "NONE", 2.0, 0.0, 0.0, -0.021, 0.0, 0.0},
};

// The draft readings are the same in all rows, so the trim stays 1.01 and the differences come
// from the marks alone.
TEST(Corrections, UnsetAndExactMarksNeedNoDivisionOthersNeedAMarksDistance) {
    for (const auto &row : kCorrections) {
        DraftSurveyInput in = referenceSurvey();
        in.dFMarkSelect = row.forward;
        in.dMMarkSelect = row.midship;
        in.dAMarkSelect = row.aft;
        in.dFMarkValue = row.dF;
        in.dMMarkValue = row.dM;
        in.dAMarkValue = row.dA;
        EXPECT_EQ(calcFCor(in), row.fCor) << row.name << " fCor " << text(calcFCor(in));
        EXPECT_EQ(calcMCor(in), row.mCor) << row.name << " mCor " << text(calcMCor(in));
        EXPECT_EQ(calcACor(in), row.aCor) << row.name << " aCor " << text(calcACor(in));
        // Asks whether the values are present, not whether they are non-zero, so a correction of
        // 0.0 counts as complete.
        const bool complete = row.fCor && row.mCor && row.aCor;
        // Without all three corrections there is no mean of means and nothing after it.
        EXPECT_EQ(calcMmm(in).has_value(), complete) << row.name;
        EXPECT_EQ(calcNetDispl(in).has_value(), complete) << row.name;
        // Can follow the same flag because referenceSurvey() builds an initial survey here; a
        // final one has no constant in any case.
        EXPECT_EQ(calcConstant(in).has_value(), complete) << row.name;
    }
}

// The distances of 2 and 3 m are still in the input, but without a position they are not used. The
// corrected drafts then equal the means of the readings and the corrected trim equals the observed
// one.
TEST(Corrections, UnsetMarksGiveTheUncorrectedMeans) {
    DraftSurveyInput in = referenceSurvey();
    in.dFMarkSelect = "NONE";
    in.dMMarkSelect = "NONE";
    in.dAMarkSelect = "NONE";
    EXPECT_EQ(calcFp(in), Opt(5.01));
    EXPECT_EQ(calcMp(in), Opt(5.51));
    EXPECT_EQ(calcAp(in), Opt(6.02));
    EXPECT_EQ(calcTTrim(in), Opt(1.01));
    EXPECT_TRUE(calcNetDispl(in).has_value());
}

TEST(Corrections, UseTheUnroundedObservedTrim) {
    // Trim of 0.0004 m shows as 0.0, but a mark 60 m behind FP over a marks
    // distance of 40 m still moves the forward draft by 0.0004 × -60 / 40.
    DraftSurveyInput in = referenceSurvey();
    in.fwdLeft = 5.0;
    in.fwdRight = 5.0;
    in.aftLeft = 5.0008;
    in.aftRight = 5.0;
    in.dFMarkValue = 60.0;
    in.dFMarkSelect = "Behind FP";
    in.dAMarkValue = 0.0;
    in.dAMarkSelect = "Exact on AP";
    // The trim is a difference of two means and may be off in its last bits, hence a tolerance
    // instead of an exact comparison.
    EXPECT_NEAR(calcRelTrimRaw(in), 0.0004, 1e-12);
    EXPECT_EQ(calcRelTrim(in), 0.0);
    EXPECT_EQ(calcMarksDistance(in), 40.0);
    // The product is -0.0006, which rounds to -0.001. Had the chain started from the rounded trim
    // of 0.0, the correction would be 0 and the forward draft would stay at 5.0.
    EXPECT_EQ(calcFCor(in), Opt(-0.001));
    EXPECT_EQ(calcFp(in), Opt(4.999));
}

TEST(ObservedTrim, RawKeepsEveryDigitRoundedHasThree) {
    DraftSurveyInput in = referenceSurvey();
    in.aftLeft = 6.0;
    in.aftRight = 6.0055;  // aft mean 6.00275
    EXPECT_NEAR(calcRelTrimRaw(in), 0.99275, 1e-12);
    // Three places turn 0.99275 into 0.993.
    EXPECT_EQ(calcRelTrim(in), roundTo(calcRelTrimRaw(in), 3));
    EXPECT_NE(calcRelTrim(in), calcRelTrimRaw(in));
    EXPECT_EQ(calcDraftSurvey(in).relTrimRaw, calcRelTrimRaw(in));
}

// ---------------------------------------------------------------------------
// Interpolation between two table rows

struct InterpolationRow {
    const char *name;
    double x1, y1, x2, y2;
    // May be empty, as it is in the chain when no mean draft could be worked out.
    Opt x;
    Opt expected;
};

// The rows also fix which rule wins. A zero in a cell gives 0 even when the drafts are equal, and
// equal values are returned as they stand even when the drafts are equal or x is missing. What
// remains needs x and two different drafts, or there is no value. Drafts outside the rows are
// extrapolated, not clamped: 9000 + 180 × (5.4 - 5.5) / 0.1 = 8820.
const InterpolationRow kInterpolations[] = {
    {"between", 5.5, 9000, 5.6, 9180, 5.513, 9023.4},
    {"rounds_to_two", 5.5, 18.0, 5.6, 18.2, 5.513, 18.03},  // 18.026
    {"extrapolates_below", 5.5, 9000, 5.6, 9180, 5.4, 8820.0},
    {"extrapolates_above", 5.5, 9000, 5.6, 9180, 5.7, 9360.0},
    {"x1_zero", 0.0, 9000, 5.6, 9180, 5.513, 0.0},
    {"y1_zero", 5.5, 0.0, 5.6, 9180, 5.513, 0.0},
    {"x2_zero", 5.5, 9000, 0.0, 9180, 5.513, 0.0},
    {"y2_zero", 5.5, 9000, 5.6, 0.0, 5.513, 0.0},
    {"zero_wins_over_equal_drafts", 5.5, 0.0, 5.5, 9180, 5.513, 0.0},
    {"equal_values_keep_their_digits", 5.5, 48.4567, 5.6, 48.4567, 5.513, 48.4567},
    {"equal_values_with_equal_drafts", 5.5, 48.4567, 5.5, 48.4567, 5.513, 48.4567},
    {"equal_values_without_x", 5.5, 48.4567, 5.6, 48.4567, kNone, 48.4567},
    {"zero_row_without_x", 0.0, 0.0, 0.0, 0.0, kNone, 0.0},
    {"equal_drafts_different_values", 5.5, 9000, 5.5, 9180, 5.513, kNone},
    {"no_x_different_values", 5.5, 9000, 5.6, 9180, kNone, kNone},
};

TEST(Interpolation, GuardEqualValuesAndTheFormula) {
    for (const auto &row : kInterpolations) {
        const Opt v = interpolateRow(row.x1, row.y1, row.x2, row.y2, row.x);
        // Compares two optionals, so an empty result matches an empty expectation but not a 0.0.
        EXPECT_EQ(v, row.expected) << row.name << ": " << text(v);
    }
}

TEST(Interpolation, EqualLcfValuesAreKeptAndRoundedOnlyWhereTheChainRounds) {
    DraftSurveyInput in = referenceSurvey();
    in.lcf1 = 48.4567;
    in.lcf3 = 48.4567;
    // Equal table values skip the two-decimal rounding that an interpolated value gets. The LCF
    // therefore reaches calcLcfRounded with four decimals and is cut to three there, before the
    // first trim correction uses it.
    EXPECT_EQ(calcLcf(in), Opt(48.4567));
    EXPECT_EQ(calcLcfRounded(in), Opt(48.457));
    // (50 - 48.457) × 18.03 × 1.063 × 100 / 100 = 29.5730...
    EXPECT_EQ(calcFirstTCorr(in), Opt(29.573));
}

// Since zero cells give 0 and not an empty value, the chain runs to its end: 0 - 1775 = -1775 net,
// and less the light ship of 4500 the constant is -6275.
TEST(Interpolation, EmptyTableRowsGiveZeroResultsNotMissingOnes) {
    DraftSurveyInput in = referenceSurvey();
    // The list holds the addresses of the table cells of this survey; readings, marks and
    // deductibles keep their reference values.
    for (double *cell : {&in.draft1, &in.draft3, &in.displ1, &in.displ3, &in.tpc1, &in.tpc3, &in.lcf1,
                         &in.lcf3, &in.mtcOne1, &in.mtcOne3, &in.mtcOne4, &in.mtcOne6, &in.mtcTwo1,
                         &in.mtcTwo3, &in.mtcTwo4, &in.mtcTwo6})
        *cell = 0.0;
    const DraftSurveyResult r = calcDraftSurvey(in);
    EXPECT_EQ(r.displ, Opt(0.0));
    EXPECT_EQ(r.tpc, Opt(0.0));
    EXPECT_EQ(r.lcf, Opt(0.0));
    EXPECT_EQ(r.deltaMtc, Opt(0.0));
    EXPECT_EQ(r.firstTCorr, Opt(0.0));
    // With the tables filled this is 50 × 1.063² × 10 / 100 = 5.649845, rounded to 5.65. Here the
    // MTC difference is 0 and so is the product.
    EXPECT_EQ(r.secondTCorr, Opt(0.0));
    EXPECT_EQ(r.netDispl, Opt(-1775.0));
    EXPECT_EQ(r.constant, std::optional<std::int64_t>(-6275));
}

// ---------------------------------------------------------------------------
// Trim corrections by LCF reference

TEST(FirstTrimCorrection, DependsOnTheLcfReference) {
    // Measured from aft, the LCF counts by its distance from half the LBP, 50 - 48.49 = 1.51;
    // measured from the middle it is the lever itself. An unset reference gives a correction of 0,
    // not a missing one, so the chain goes on.
    struct Row {
        const char *reference;
        Opt expected;
    } rows[] = {
        {"From AFT", 28.94},      // (50 - 48.49) × 18.03 × 1.063
        {"From Middle", 929.354},  // 48.49 × 18.03 × 1.063 = 929.3540061
        {"NONE", 0.0},
        {"", 0.0},
    };
    for (const auto &row : rows) {
        DraftSurveyInput in = referenceSurvey();
        in.fromAFTorMiddle = row.reference;
        EXPECT_EQ(calcFirstTCorr(in), row.expected) << '"' << row.reference << '"';
    }
}

// ---------------------------------------------------------------------------
// The constant rounds halves away from zero; no decimal rounding before it.

TEST(ShipConstant, RoundsHalvesAwayFromZero) {
    // 7194.5 - 4500 = 2694.5 becomes 2695, where rounding halves to even would give 2694. The row
    // with 7194.499 guards against rounding twice: 2694.499 cut to two decimals first would be
    // 2694.50 and end as 2695.
    struct Row {
        Opt net;
        double lightShip;
        // Empty for a missing net displacement, for NaN and infinity, and for a number too large
        // for the type. Such doubles have to be caught before the conversion, which is undefined
        // behaviour for them in C++.
        std::optional<std::int64_t> expected;
    } rows[] = {
        {7194.5, 4500.0, 2695},
        {1805.5, 4500.0, -2695},
        {2694.5, 0.0, 2695},
        {-2694.5, 0.0, -2695},
        {7194.499, 4500.0, 2694},
        {7194.619, 4500.0, 2695},
        {4500.0, 4500.0, 0},
        {kNone, 4500.0, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), 0.0, std::nullopt},
        {std::numeric_limits<double>::infinity(), 0.0, std::nullopt},
        {-std::numeric_limits<double>::infinity(), 0.0, std::nullopt},
        {1e300, 0.0, std::nullopt},  // no integer holds it
    };
    for (const auto &row : rows) {
        EXPECT_EQ(shipConstant(row.net, row.lightShip), row.expected)
            << text(row.net) << " - " << row.lightShip;
    }
}

TEST(Cargo, RoundsToTwoDecimals) {
    EXPECT_EQ(cargoOf(7194.619, 2000.0), Opt(5194.62));
    EXPECT_EQ(cargoOf(2000.0, 7194.619), Opt(-5194.62));
    // 1000.125 has an exact binary form, so this is a real tie. Most decimal fractions ending in 5
    // have none and would not test the rule.
    EXPECT_EQ(cargoOf(1000.125, 0.0), Opt(1000.13));  // exact tie goes away from zero
    EXPECT_EQ(cargoOf(kNone, 2000.0), kNone);
}

// ---------------------------------------------------------------------------
// The final survey's own marks

struct FinalMarksRow {
    const char *name;
    SurveyKind kind;
    // This and the fields down to dASelect are the final survey's own marks. The ship's marks,
    // dFMarkValue and the like, keep their reference values in all rows.
    double dFValue;
    const char *dFSelect;
    double dMValue;
    const char *dMSelect;
    double dAValue;
    const char *dASelect;
    double marksDistance;
    Opt fCor, mCor, aCor;
};

// Two choices are kept apart. Each correction takes its own changed mark, and a mark left at 0 and
// NONE falls back to the ship's; the marks distance takes the changed ends when both have changed.
// So aft_only gives 1.01 × 2.5 / 95 = 0.0266 and both_ends 1.01 × 2.5 / 96 = 0.0263, which round
// to 0.027 and 0.026.
const FinalMarksRow kFinalMarks[] = {
    // Nothing changed: the ship's marks (2 behind FP, on MP, 3 forward of AP).
    {"unchanged", SurveyKind::Final, 0.0, "NONE", 0.0, "NONE", 0.0, "NONE", 95.0, -0.021, 0.0, 0.032},
    // Only the forward distance changed: it corrects the forward mean, but
    // the marks distance stays the ship's 100 - 2 - 3.
    {"forward_only", SurveyKind::Final, 1.5, "Behind FP", 0.0, "NONE", 0.0, "NONE", 95.0, -0.016, 0.0, 0.032},
    // Only the aft distance changed: likewise.
    {"aft_only", SurveyKind::Final, 0.0, "NONE", 0.0, "NONE", 2.5, "Front of AP", 95.0, -0.021, 0.0, 0.027},
    // Both ends changed: the marks distance is 100 - 1.5 - 2.5 = 96.
    {"both_ends", SurveyKind::Final, 1.5, "Behind FP", 0.0, "NONE", 2.5, "Front of AP", 96.0, -0.016, 0.0, 0.026},
    // The midship mark alone: 1.01 × 1 / 95.
    {"midship_only", SurveyKind::Final, 0.0, "NONE", 1.0, "Front of MP", 0.0, "NONE", 95.0, -0.021, 0.011, 0.032},
    // A changed distance without a position is in force as unset: no correction.
    {"forward_without_position", SurveyKind::Final, 1.5, "NONE", 0.0, "NONE", 0.0, "NONE", 95.0, 0.0, 0.0, 0.032},
    // Both ends changed, one without a position: no marks distance, so the
    // other end's correction has no value.
    {"both_ends_one_unset", SurveyKind::Final, 1.5, "Behind FP", 0.0, "NONE", 2.5, "NONE", 0.0, kNone, 0.0, 0.0},
    // The initial survey never reads the changed marks.
    {"initial_ignores_them", SurveyKind::Initial, 1.5, "Behind FP", 1.0, "Front of MP", 2.5, "Front of AP", 95.0,
     -0.021, 0.0, 0.032},
};

TEST(FinalSurveyMarks, EachMarkChoosesItsOwnAndTheDistanceNeedsBothEnds) {
    for (const auto &row : kFinalMarks) {
        DraftSurveyInput in = referenceSurvey(row.kind);
        in.dFValue = row.dFValue;
        in.dFSelect = row.dFSelect;
        in.dMValue = row.dMValue;
        in.dMSelect = row.dMSelect;
        in.dAValue = row.dAValue;
        in.dASelect = row.dASelect;
        EXPECT_EQ(calcMarksDistance(in), row.marksDistance) << row.name;
        EXPECT_EQ(calcFCor(in), row.fCor) << row.name << " fCor " << text(calcFCor(in));
        EXPECT_EQ(calcMCor(in), row.mCor) << row.name << " mCor " << text(calcMCor(in));
        EXPECT_EQ(calcACor(in), row.aCor) << row.name << " aCor " << text(calcACor(in));
    }
}

TEST(FinalSurveyMarks, ForwardOnlyChangeCarriesThroughToTheForwardDraft) {
    DraftSurveyInput in = referenceSurvey(SurveyKind::Final);
    in.dFValue = 1.5;
    in.dFSelect = "Behind FP";
    const DraftMark mark = correctionMark(in, MarkSite::Forward);
    EXPECT_EQ(mark.distance, 1.5);
    EXPECT_EQ(mark.position, MarkPosition::Behind);
    // The aft end has not changed, so the distance is still taken between the ship's marks. Using
    // the forward mark found above would make it 100 - 1.5 - 3 = 95.5 instead of 95.
    const EndMarks ends = marksDistanceMarks(in);
    EXPECT_EQ(ends.forward.distance, 2.0);
    EXPECT_EQ(ends.aft.distance, 3.0);
    EXPECT_EQ(calcFp(in), Opt(4.994));  // 5.01 - 0.016
}

// ---------------------------------------------------------------------------
// Divisions by zero give no value, down the chain.

struct ZeroDivisorRow {
    const char *name;
    void (*apply)(DraftSurveyInput &);
    // Whether each result is expected to have a value. The netDispl flag also stands for the
    // displacements corrected for trim and for density, which go missing in the same cases.
    bool mmm, displ, tpc, lcf, deltaMtc, firstTCorr, secondTCorr, netDispl;
};

// Displacement, TPC and LCF share draft1 and draft3, so equal drafts there remove all three and
// the first correction with them, while the second one lives on the MTC tables. Equal MTC drafts
// do the opposite. In either case the net displacement is lost, as it needs both corrections.
const ZeroDivisorRow kZeroDivisors[] = {
    {"lbp_zero", [](DraftSurveyInput &in) { in.lbp = 0.0; },
     true, true, true, true, true, false, false, false},
    // Without an LCF reference the first correction is 0 without dividing,
    // but the second still divides by the LBP.
    {"lbp_zero_no_lcf_reference", [](DraftSurveyInput &in) { in.lbp = 0.0; in.fromAFTorMiddle = "NONE"; },
     true, true, true, true, true, true, false, false},
    {"marks_distance_zero", [](DraftSurveyInput &in) { in.dAMarkSelect = "NONE"; },
     false, false, false, false, false, false, false, false},
    {"equal_drafts_for_displacement", [](DraftSurveyInput &in) { in.draft3 = in.draft1; },
     true, false, false, false, true, false, true, false},
    {"equal_drafts_mtc_plus", [](DraftSurveyInput &in) { in.mtcOne3 = in.mtcOne1; },
     true, true, true, true, false, true, false, false},
    {"equal_drafts_mtc_minus", [](DraftSurveyInput &in) { in.mtcTwo3 = in.mtcTwo1; },
     true, true, true, true, false, true, false, false},
};

TEST(ZeroDivisors, GiveNoValueInsteadOfNanOrInfinity) {
    for (const auto &row : kZeroDivisors) {
        for (SurveyKind kind : {SurveyKind::Initial, SurveyKind::Final}) {
            DraftSurveyInput in = referenceSurvey(kind);
            row.apply(in);
            const DraftSurveyResult r = calcDraftSurvey(in);
            EXPECT_EQ(r.mmm.has_value(), row.mmm) << row.name;
            EXPECT_EQ(r.displ.has_value(), row.displ) << row.name;
            EXPECT_EQ(r.tpc.has_value(), row.tpc) << row.name;
            EXPECT_EQ(r.lcf.has_value(), row.lcf) << row.name;
            EXPECT_EQ(r.deltaMtc.has_value(), row.deltaMtc) << row.name;
            EXPECT_EQ(r.firstTCorr.has_value(), row.firstTCorr) << row.name;
            EXPECT_EQ(r.secondTCorr.has_value(), row.secondTCorr) << row.name;
            EXPECT_EQ(r.displCorrForTrim.has_value(), row.netDispl) << row.name;
            EXPECT_EQ(r.displCorrForDensity.has_value(), row.netDispl) << row.name;
            EXPECT_EQ(r.netDispl.has_value(), row.netDispl) << row.name;
            // Constant and cargo each belong to one kind; running both kinds shows that a missing
            // net displacement leaves the one that would otherwise exist empty too.
            EXPECT_FALSE(r.constant.has_value()) << row.name;
            EXPECT_FALSE(r.cargo.has_value()) << row.name;
            // Whatever is present is a finite number.
            for (const Opt &v : {r.fCor, r.mCor, r.aCor, r.fp, r.mp, r.ap, r.tTrim, r.mmm, r.mmmPlusHalf,
                                 r.mmmMinusHalf, r.displ, r.tpc, r.lcf, r.mtcPlusHalf, r.mtcMinusHalf,
                                 r.deltaMtc, r.firstTCorr, r.secondTCorr, r.displCorrForTrim,
                                 r.displCorrForDensity, r.netDispl})
                if (v) {
                    // False for NaN as well as for both infinities.
                    EXPECT_TRUE(std::isfinite(*v)) << row.name;
                }
        }
    }
}

TEST(ZeroDivisors, ZeroLbpStillMeasuresTheMarksAndTheDrafts) {
    DraftSurveyInput in = referenceSurvey();
    in.lbp = 0.0;
    // The distance is negative but not 0, so the end corrections can still be divided: 1.01 × -2 /
    // -5 = 0.404 forward.
    EXPECT_EQ(calcMarksDistance(in), -5.0);  // 0 - 2 - 3
    EXPECT_TRUE(calcFp(in).has_value());
    EXPECT_EQ(calcTotal(in), 1775.0);
}

// ---------------------------------------------------------------------------
// Deductibles

TEST(Total, SumsTheSixDeductiblesAndRoundsToThree) {
    // The total depends on the deductibles alone, so the rest of the input can stay at its
    // defaults.
    DraftSurveyInput in;
    in.fuelOil = 100.1234;
    in.lubOil = 5.0005;
    in.dieselOil = 20.0;
    in.ballast = 1500.0;
    in.freshOfWater = 150.0;
    in.other = 0.0;  // the one optional deductible, 0 when left empty
    // Truncating instead of rounding would give 1775.123.
    EXPECT_EQ(calcTotal(in), 1775.124);  // 1775.1239
}

}  // namespace
}  // namespace orrin
