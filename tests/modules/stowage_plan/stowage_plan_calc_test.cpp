// The hold capacities of a stowage plan port, as tables of cases.
#include "modules/stowage_plan/stowage_plan_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orrin {
namespace {

// The factor as entered, in cubic feet per long ton, and the converted value after rounding to
// three decimals.
struct FactorCase {
    double sf;
    double expected;
};

class ConvertedFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(ConvertedFactorTest, CubicFeetPerLongTonToCubicMetres) {
    EXPECT_DOUBLE_EQ(convertedStowageFactor(GetParam().sf), GetParam().expected);
}

// The products in the notes come from a multiplier of 0.02831: 45 * 0.02831 = 1.27395, which
// rounds to 1.274. The 50 case pins the rounding of the stored binary value, where a decimal
// reading of 1.4155 would suggest 1.416. The negative case mirrors the positive one.
INSTANTIATE_TEST_SUITE_P(Table, ConvertedFactorTest,
                         ::testing::Values(FactorCase{45, 1.274},   // 1.27395
                                           FactorCase{0, 0.0},      // not entered
                                           FactorCase{50, 1.415},   // 1.4155 is stored just below the half
                                           FactorCase{60, 1.699},   // 1.6985999...
                                           FactorCase{0.5, 0.014},  // 0.014155
                                           FactorCase{-45, -1.274}));

// Weight is in tonnes and factor is the already converted, rounded one, so these cases do not
// depend on the conversion above.
struct CapacityCase {
    double weight;
    double factor;
    double expected;
};

class HoldCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(HoldCapacityTest, WeightInLongTonsTimesFactor) {
    EXPECT_DOUBLE_EQ(holdCapacity(GetParam().weight, GetParam().factor), GetParam().expected);
}

// 100 tonnes are about 98.421 long tons, and 98.421 * 1.274 gives 125.388. Negative weights go
// through the same formula and keep their sign.
INSTANTIATE_TEST_SUITE_P(Table, HoldCapacityTest,
                         ::testing::Values(CapacityCase{100, 1.274, 125.388},  // not 127.4: tonnes are not long tons
                                           CapacityCase{250.5, 1.274, 314.097},
                                           CapacityCase{1000, 1.274, 1253.879},
                                           CapacityCase{33.3, 1.274, 41.754},
                                           CapacityCase{100, 1.415, 139.265},
                                           CapacityCase{0, 1.274, 0.0},       // empty hold
                                           CapacityCase{100, 0.0, 0.0},       // no factor
                                           CapacityCase{-50, 1.274, -62.694}  // passed through as typed
                                           ));

// Each capacity is rounded to three decimals before it is added: 125.388 + 314.097 + 1253.879 +
// 41.754 = 1735.118. The weight total is the plain sum, 100 + 250.5 + 1000 + 33.3 = 1383.8.
TEST(StowagePlanCalcTest, TotalsAddTheRoundedHoldsInOrder) {
    StowagePlanInput in;
    in.sfFt3PerLt = 45;
    in.weights = {100, 250.5, 0, 1000, 0, 0, 0, 0, 33.3};
    const StowagePlanResult r = calcStowagePlan(in);
    EXPECT_DOUBLE_EQ(r.convertedStowageFactor, 1.274);
    const StowageHoldWeights capacities{125.388, 314.097, 0, 1253.879, 0, 0, 0, 0, 41.754};
    for (int i = 0; i < kStowageHoldCount; ++i) EXPECT_DOUBLE_EQ(r.capacities[i], capacities[i]) << "CH " << i + 1;
    EXPECT_DOUBLE_EQ(r.totalHoldWeight, 1383.8);
    EXPECT_DOUBLE_EQ(r.totalCapacity, 1735.118);
}

// The factor keeps its default here. The weight total must not depend on it: 10 + 20 + 30 + 0.25 =
// 60.25.
TEST(StowagePlanCalcTest, NoFactorGivesNoCapacitiesButTheWeightTotal) {
    StowagePlanInput in;
    in.weights = {10, 20, 30, 0, 0, 0, 0, 0, 0.25};
    const StowagePlanResult r = calcStowagePlan(in);
    EXPECT_EQ(r.convertedStowageFactor, 0.0);
    for (double c : r.capacities) EXPECT_EQ(c, 0.0);
    EXPECT_EQ(r.totalCapacity, 0.0);
    EXPECT_DOUBLE_EQ(r.totalHoldWeight, 60.25);
}

TEST(StowagePlanCalcTest, NoWeightsGiveZeroTotals) {
    StowagePlanInput in;
    in.sfFt3PerLt = 45;
    const StowagePlanResult r = calcStowagePlan(in);
    EXPECT_DOUBLE_EQ(r.convertedStowageFactor, 1.274);
    EXPECT_EQ(r.totalHoldWeight, 0.0);
    EXPECT_EQ(r.totalCapacity, 0.0);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so only the sign bit shows that the total is a
    // positive zero.
    EXPECT_FALSE(std::signbit(r.totalCapacity));
}

TEST(StowagePlanCalcTest, WeightsThatCancelStillAddUp) {
    // Only all-zero weights short-cut the totals: +5 and -5 add to 0 the long way.
    StowagePlanInput in;
    in.sfFt3PerLt = 45;
    // The running total is back at 0 after the second hold, and the last hold must still be added.
    // A check on the sum instead of on the single weights would go wrong with such input.
    in.weights = {5, -5, 0, 0, 0, 0, 0, 0, 0.1};
    const StowagePlanResult r = calcStowagePlan(in);
    EXPECT_DOUBLE_EQ(r.totalHoldWeight, 0.1);
    EXPECT_DOUBLE_EQ(r.totalCapacity, 0.125);  // 6.269 - 6.269 + 0.125
}

}  // namespace
}  // namespace orrin
