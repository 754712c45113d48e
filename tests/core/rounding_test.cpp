/*
 * Checks decimal rounding that looks at the exact binary value of a double, not at its short
 * printed form. roundTo returns a double, fixedText writes the same rounding with fixed decimals,
 * and exactDecimal shows the stored value that decides each case, so failures print it.
 */
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orrin {
namespace {

struct RoundCase {
    double x;
    int decimals;
    double expected;
};

class RoundToTest : public ::testing::TestWithParam<RoundCase> {};

// A decimal such as 2.675 is stored slightly below the tie and goes down to 2.67. 5.125 is stored
// exactly, is a true tie and goes to 5.13. Scaling by 100 before rounding could turn the first
// into a false tie.
TEST_P(RoundToTest, RoundsTheExactValueHalfAwayFromZero) {
    const auto c = GetParam();
    EXPECT_EQ(roundTo(c.x, c.decimals), c.expected) << exactDecimal(c.x) << " to " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToTest,
    ::testing::Values(RoundCase{0.015, 2, 0.01},     // stored as 0.01499999...
                      RoundCase{0.125, 2, 0.13},     // exact tie goes away from zero
                      RoundCase{-0.125, 2, -0.13},
                      RoundCase{2.675, 2, 2.67},     // stored below
                      RoundCase{5.125, 2, 5.13},     // exact tie
                      RoundCase{56.375, 2, 56.38},   // exact tie (56.375 is exact in binary)
                      RoundCase{56.37499999999999, 2, 56.37},
                      RoundCase{2694.5, 0, 2695}, RoundCase{-2694.5, 0, -2695},
                      RoundCase{2694.4999999999995, 0, 2694},
                      RoundCase{4.98875, 3, 4.989}, RoundCase{9023.4, 1, 9023.4},
                      RoundCase{0.0, 3, 0.0}, RoundCase{1e-30, 3, 0.0}, RoundCase{9.9995, 3, 9.999},
                      RoundCase{9.99951, 3, 10.0}, RoundCase{1e17, 2, 1e17},
                      RoundCase{123456789.0049999, 2, 123456789.0}));

TEST(RoundToTest, NonFiniteValuesAreUnchanged) {
    const double inf = std::numeric_limits<double>::infinity();
    // NaN compares unequal even to itself, so isnan is needed here.
    EXPECT_TRUE(std::isnan(roundTo(std::nan(""), 2)));
    EXPECT_EQ(roundTo(inf, 2), inf);
    EXPECT_EQ(roundTo(-inf, 0), -inf);
    EXPECT_EQ(roundHalfAway(inf), inf);
    EXPECT_TRUE(std::isnan(roundHalfAway(std::nan(""))));
}

TEST(RoundToTest, ResultIsTheNearestDoubleOfTheRoundedDecimal) {
    // 1.005 is stored below 1.005, so two decimals give 1.0; 1.0051 gives 1.01.
    EXPECT_EQ(roundTo(1.005, 2), 1.0);
    EXPECT_EQ(roundTo(1.0051, 2), 1.01);
    EXPECT_EQ(roundTo(-0.004, 2), 0.0);
    // The comparison above cannot see the sign, because -0.0 equals 0.0. roundTo keeps it, whereas
    // fixedText writes "0.00" without a minus.
    EXPECT_TRUE(std::signbit(roundTo(-0.004, 2)));
}

TEST(FixedTextTest, KeepsTrailingZerosAndRoundsLikeRoundTo) {
    EXPECT_EQ(fixedText(5.1, 2), "5.10");
    EXPECT_EQ(fixedText(5.125, 2), "5.13");
    EXPECT_EQ(fixedText(0.015, 2), "0.01");
    EXPECT_EQ(fixedText(-0.004, 2), "0.00");
    EXPECT_EQ(fixedText(999.995, 2), "1000.00");  // stored just above the tie, carries
    EXPECT_EQ(fixedText(9.5, 0), "10");
    EXPECT_EQ(fixedText(std::nan(""), 2), "NaN");
}

TEST(ExactDecimalTest, WritesTheWholeBinaryExpansion) {
    // A finite double is a whole number times a power of two, so its decimal expansion ends and
    // can be written in full.
    EXPECT_EQ(exactDecimal(0.1), "0.1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(exactDecimal(0.5), "0.5");
    EXPECT_EQ(exactDecimal(-3.0), "-3");
}

}  // namespace
}  // namespace orrin
