// The cargo trimming arithmetic and the hold data look-up, as tables of cases.
#include "modules/cargo_trimming/cargo_trimming_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orrin {
namespace {

using namespace cargo_trimming;

// The worked case: a ship trimmed 0.5 m by the stern, 1000 t to load into a
// hold 30 m aft and one 10 m forward of midship, LCF 2 m aft.
CargoTrimmingInputs workedCase() {
    // The left and right readings differ by 0.04 m forward and aft, so a calculation that took one
    // side alone would miss the means of 8.0 and 8.5. Distances are metres from midship, positive
    // aft. Cargo divided by tpc gives centimetres and mtc is a moment per centimetre, hence the
    // factors of 100 further down.
    CargoTrimmingInputs in;
    in.fwdLeft = 7.98;
    in.fwdRight = 8.02;
    in.midLeft = 8.2;
    in.midRight = 8.2;
    in.aftLeft = 8.48;
    in.aftRight = 8.52;
    in.remainedCargo = 1000;
    in.requestedTrim = 1.0;
    in.lbp = 180;
    in.lcgFirst = 30;
    in.lcgSecond = -10;
    in.lcf = 2;
    in.tpc = 50;
    in.mtc = 200;
    return in;
}

// Sinkage is 1000 / 50 = 20 cm. The 0.5 m change is shared about LCF: aft gains 0.5 * (90 - 2) /
// 180 = 0.244 and forward loses 0.5 * (90 + 2) / 180 = 0.256, giving 8.5 + 0.2 + 0.244 and 8.0 +
// 0.2 - 0.256. The comparisons are exact, so they also pin the rounding to three decimals.
TEST(CargoTrimmingCalc, WorkedCaseToOneMetreByTheStern) {
    const CargoTrimmingInputs in = workedCase();
    EXPECT_EQ(meanFwdDraft(in), 8.0);
    EXPECT_EQ(meanMidDraft(in), 8.2);
    EXPECT_EQ(meanAftDraft(in), 8.5);
    EXPECT_EQ(presentTrim(in), 0.5);
    EXPECT_EQ(trimChange(in), 0.5);
    EXPECT_EQ(sinkage(in), 0.2);
    EXPECT_EQ(finalAftDraft(in), 8.944);
    EXPECT_EQ(finalFwdDraft(in), 7.944);
    EXPECT_EQ(lcgSpan(in), 40.0);
    EXPECT_EQ(firstHoldArm(in), 28.0);
    EXPECT_EQ(secondHoldArm(in), -12.0);
    // The change needs 100 * 0.5 * 200 = 10000 t·m about LCF. With arms of 28 and -12 the first
    // hold takes (10000 + 1000 * 12) / 40 = 550 t and the second the other 450 t.
    EXPECT_EQ(firstHoldQuantity(in), 550.0);
    EXPECT_EQ(secondHoldQuantity(in), 450.0);
}

TEST(CargoTrimmingCalc, EvenKeelTakesTheTrimOutWithTheSignOfTheChange) {
    CargoTrimmingInputs in = workedCase();
    in.requestedTrim = 0;
    EXPECT_EQ(trimChange(in), -0.5);
    // The split that brings the even keel the final drafts predict: 50 t
    // aft and 950 t forward (the moment about LCF is -5000 t·m).
    EXPECT_EQ(firstHoldQuantity(in), 50.0);
    EXPECT_EQ(secondHoldQuantity(in), 950.0);
    EXPECT_EQ(finalAftDraft(in), 8.456);
    EXPECT_EQ(finalFwdDraft(in), 8.456);
    // Works back from the split to the moment it causes: 50 * 28 - 950 * 12 = -10000, the same as
    // 100 * -0.5 * 200. The sign has to follow the trim change, or cargo would go to the wrong
    // end.
    const double moment = *firstHoldQuantity(in) * firstHoldArm(in) + *secondHoldQuantity(in) * secondHoldArm(in);
    EXPECT_DOUBLE_EQ(moment, 100 * trimChange(in) * in.mtc);
}

// Two conditions fix the split: the quantities add up to the cargo and their moments about LCF add
// up to the one the trim change needs. A quantity may come out negative when the request is out of
// reach by loading alone: LCGs 40 and 20 with trim 0.8 need 6000 t·m, which gives -600 t and 1600
// t.
TEST(CargoTrimmingCalc, TheSplitReachesTheRequestedTrimWhateverTheSides) {
    struct Case {
        double lcg1, lcg2, lcf, requested;
    };
    const Case cases[] = {
        {30, -10, 2, 1.0}, {30, -10, 2, 0.0}, {-10, 30, 2, 1.0}, {-10, 30, 2, -0.3},
        {40, 20, 2, 0.8},   // both holds aft of LCF
        {-40, -20, 2, 0.2}, // both forward
    };
    for (const Case &c : cases) {
        CargoTrimmingInputs in = workedCase();
        in.lcgFirst = c.lcg1;
        in.lcgSecond = c.lcg2;
        in.lcf = c.lcf;
        in.requestedTrim = c.requested;
        // The results are optional and are dereferenced unchecked, so a new row must keep its two
        // LCGs different.
        const double w1 = *firstHoldQuantity(in), w2 = *secondHoldQuantity(in);
        EXPECT_NEAR(w1 + w2, in.remainedCargo, 1e-9) << c.lcg1 << " " << c.lcg2;
        const double moment = w1 * firstHoldArm(in) + w2 * secondHoldArm(in);
        EXPECT_NEAR(moment, 100 * trimChange(in) * in.mtc, 0.5) << c.lcg1 << " " << c.lcg2 << " " << c.requested;
    }
}

TEST(CargoTrimmingCalc, GuardsGiveZero) {
    struct Case {
        const char *name;
        // Captureless lambdas convert to plain function pointers, so each row can carry its own
        // edit of the worked case. The calc pointer returns a plain double; the functions with
        // optional results have their own table in the next test.
        void (*change)(CargoTrimmingInputs &);
        double (*calc)(const CargoTrimmingInputs &);
        double expected;
    };
    // A draft of 0 counts as not entered and makes the mean of its pair 0, not half of the other
    // side: without FL the forward mean is 0.0 rather than 4.01. An arm becomes 0 when both its
    // LCG and LCF are 0.
    const Case cases[] = {
        {"FL missing", [](CargoTrimmingInputs &i) { i.fwdLeft = 0; }, meanFwdDraft, 0.0},
        {"FR missing", [](CargoTrimmingInputs &i) { i.fwdRight = 0; }, meanFwdDraft, 0.0},
        {"MR missing", [](CargoTrimmingInputs &i) { i.midRight = 0; }, meanMidDraft, 0.0},
        {"AL missing", [](CargoTrimmingInputs &i) { i.aftLeft = 0; }, meanAftDraft, 0.0},
        // One pair missing: the present trim is the other mean (or its negative).
        {"FWD missing", [](CargoTrimmingInputs &i) { i.fwdLeft = 0; }, presentTrim, 8.5},
        {"AFT missing", [](CargoTrimmingInputs &i) { i.aftRight = 0; }, presentTrim, -8.0},
        {"nothing", [](CargoTrimmingInputs &i) { i = {}; }, trimChange, 0.0},
        {"no LCGs", [](CargoTrimmingInputs &i) { i.lcgFirst = i.lcgSecond = 0; }, lcgSpan, 0.0},
        {"no LCG1, LCF", [](CargoTrimmingInputs &i) { i.lcgFirst = i.lcf = 0; }, firstHoldArm, 0.0},
        {"no LCG2, LCF", [](CargoTrimmingInputs &i) { i.lcgSecond = i.lcf = 0; }, secondHoldArm, 0.0},
    };
    for (const Case &c : cases) {
        CargoTrimmingInputs in = workedCase();
        c.change(in);
        EXPECT_EQ(c.calc(in), c.expected) << c.name;
    }
}

// Separates two outcomes that must not be mixed up: 0.0, where a guard answers for a missing
// input, and an empty optional, where the division has no result. An empty optional does not
// compare equal to 0.0, so a swap of the two fails.
TEST(CargoTrimmingCalc, OptionalResultsGuardedOrWithoutValue) {
    using Opt = std::optional<double>;
    struct Case {
        const char *name;
        void (*change)(CargoTrimmingInputs &);
        Opt sink, aft, fwd, first, second;
    };
    const Opt none;
    // With LCF 0 the final drafts are guarded to 0.0, but the split still treats it as a position
    // at midship: the arms are 30 and -10, so (10000 + 1000 * 10) / 40 = 500 t. With W and TPC
    // both 0 the cargo guard wins over the division, so sinkage is 0.0 and not empty.
    const Case cases[] = {
        {"W 0", [](CargoTrimmingInputs &i) { i.remainedCargo = 0; }, 0.0, 8.744, 7.744, 0.0, 0.0},
        {"MTC 0", [](CargoTrimmingInputs &i) { i.mtc = 0; }, 0.2, 8.944, 7.944, 0.0, 0.0},
        {"LBP 0", [](CargoTrimmingInputs &i) { i.lbp = 0; }, 0.2, 0.0, 0.0, 550.0, 450.0},
        {"LCF 0", [](CargoTrimmingInputs &i) { i.lcf = 0; }, 0.2, 0.0, 0.0, 500.0, 500.0},
        {"W and TPC 0", [](CargoTrimmingInputs &i) { i.remainedCargo = i.tpc = 0; }, 0.0, 8.744, 7.744, 0.0, 0.0},
        // A divisor of 0 that no guard covers: no value, never infinity.
        {"TPC 0", [](CargoTrimmingInputs &i) { i.tpc = 0; }, none, none, none, 550.0, 450.0},
        {"same LCG", [](CargoTrimmingInputs &i) { i.lcgSecond = i.lcgFirst; }, 0.2, 8.944, 7.944, none, none},
        {"both LCGs 0", [](CargoTrimmingInputs &i) { i.lcgFirst = i.lcgSecond = 0; }, 0.2, 8.944, 7.944, none, none},
    };
    for (const Case &c : cases) {
        CargoTrimmingInputs in = workedCase();
        c.change(in);
        EXPECT_EQ(sinkage(in), c.sink) << c.name;
        EXPECT_EQ(finalAftDraft(in), c.aft) << c.name;
        EXPECT_EQ(finalFwdDraft(in), c.fwd) << c.name;
        EXPECT_EQ(firstHoldQuantity(in), c.first) << c.name;
        EXPECT_EQ(secondHoldQuantity(in), c.second) << c.name;
    }
}

TEST(CargoTrimmingCalc, LcfOutsideTheHoldsStillAddsUpToW) {
    // The arms are -5 and -45, so the first hold gets (10000 + 45000) / 40 = 1375 t and the second
    // -375 t. Neither is clamped, since clamping one would break the sum.
    CargoTrimmingInputs in = workedCase();
    in.lcf = 35;  // aft of both holds
    EXPECT_EQ(*firstHoldQuantity(in) + *secondHoldQuantity(in), 1000.0);
}

// ---------------------------------------------------------------------------
// Look-up

HoldDataColumns table() {
    // The outer order is fixed: drafts, LCF, TPC, MTC. Row n of each column belongs to draft n,
    // and the drafts ascend.
    return {{8.0, 8.5, 9.0}, {-1.234, -1.0, -0.8}, {50.1, 50.5, 51.0}, {200, 205, 210}};
}

TEST(HoldDataLookup, ExactRowsAndInterpolation) {
    using Opt = std::optional<double>;
    struct Case {
        double draft;
        Opt lcf, tpc, mtc;
        double exact, lower, upper;
        int index;
    };
    // Draft 8.2 lies 0.4 of the way from 8.0 to 8.5, so TPC is 50.1 + 0.4 * 0.4 = 50.26 and LCF
    // -1.1404 rounds to -1.14. An exact row is rounded too, -1.234 to -1.23. A hit fills
    // exactDraft and leaves the bracket at 0; between rows it is the reverse, and index names the
    // upper row.
    const Case cases[] = {
        {8.2, -1.14, 50.26, 202.0, 0.0, 8.0, 8.5, 1},
        {8.5, -1.0, 50.5, 205.0, 8.5, 0.0, 0.0, 1},
        {8.0, -1.23, 50.1, 200.0, 8.0, 0.0, 0.0, 0},
        {9.0, -0.8, 51.0, 210.0, 9.0, 0.0, 0.0, 2},
        {8.75, -0.9, 50.75, 207.5, 0.0, 8.5, 9.0, 2},
    };
    for (const Case &c : cases) {
        const HoldDataLookup r = lookUpHoldData(table(), c.draft);
        ASSERT_TRUE(r) << c.draft;
        EXPECT_EQ(r.lcf, c.lcf) << c.draft;
        EXPECT_EQ(r.tpc, c.tpc) << c.draft;
        EXPECT_EQ(r.mtc, c.mtc) << c.draft;
        EXPECT_EQ(r.exactDraft, c.exact) << c.draft;
        EXPECT_EQ(r.lowerDraft, c.lower) << c.draft;
        EXPECT_EQ(r.upperDraft, c.upper) << c.draft;
        EXPECT_EQ(r.index, c.index) << c.draft;
    }
}

TEST(HoldDataLookup, DraftOutsideTheTableIsAnError) {
    struct Case {
        double draft;
        HoldDataLookupError error;
        double upper;
    };
    // A draft of 0 also lies below the table, yet it is reported as not entered, so that check has
    // to come before the range check. Below the table the upper draft is still given, as the first
    // row's 8.0.
    const Case cases[] = {
        {7.9, HoldDataLookupError::BelowTable, 8.0},
        {9.1, HoldDataLookupError::AboveTable, 0.0},  // no stale upper draft
        {0.0, HoldDataLookupError::DraftNotEntered, 0.0},
    };
    for (const Case &c : cases) {
        const HoldDataLookup r = lookUpHoldData(table(), c.draft);
        EXPECT_FALSE(r) << c.draft;
        EXPECT_EQ(r.error, c.error) << c.draft;
        EXPECT_EQ(r.upperDraft, c.upper) << c.draft;
        EXPECT_FALSE(r.lcf || r.tpc || r.mtc) << c.draft;
    }
    HoldDataColumns three = table();
    // Drops the MTC column. Four columns are the minimum, and an empty table gives the same error.
    three.pop_back();
    EXPECT_EQ(lookUpHoldData(three, 8.2).error, HoldDataLookupError::TooFewColumns);
    EXPECT_EQ(lookUpHoldData({}, 8.2).error, HoldDataLookupError::TooFewColumns);
}

TEST(HoldDataLookup, ZeroBracketOrShortColumnLeavesTheValue) {
    HoldDataColumns t = table();
    // A 0 in either row of the bracket counts as a missing value, so LCF stays empty while the
    // look-up as a whole succeeds and the other columns are interpolated.
    t[1][0] = 0.0;  // LCF at midship in the lower row
    HoldDataLookup r = lookUpHoldData(t, 8.2);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r.lcf);
    EXPECT_EQ(r.tpc, 50.26);
    EXPECT_EQ(r.mtc, 202.0);

    t = table();
    // Each draft needs different rows of the short column: 8.2 needs rows 0 and 1 and 9.0 needs
    // row 2, so both go without MTC, while 8.0 hits row 0 and still reads 200.
    t[3] = {200};  // MTC column shorter than the drafts
    r = lookUpHoldData(t, 8.2);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r.mtc);
    EXPECT_EQ(r.tpc, 50.26);
    r = lookUpHoldData(t, 9.0);
    EXPECT_FALSE(r.mtc);
    r = lookUpHoldData(t, 8.0);
    EXPECT_EQ(r.mtc, 200.0);
}

}  // namespace
}  // namespace orrin
