/*
 * Checks number formatting and parsing through tables of inputs and expected results. The two are
 * not mirror images: numberText can write exponents, while parseNumber refuses exponent notation
 * such as 1e5.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orrin {
namespace {

TEST(NumberTextTest, ShortestRoundTripWithAtLeastOneDecimal) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double x;
        const char *text;
    } cases[] = {
        {12, "12.0"},
        {1.25, "1.25"},
        {0.1 + 0.2, "0.30000000000000004"},
        {5e-7, "5e-7"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {1e21, "1e+21"},
        {1.234e22, "1.234e+22"},
        {1e20, "100000000000000000000.0"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {-2695, "-2695.0"},
        {9023.4, "9023.4"},
        {27122026101530124.0, "27122026101530124.0"},
        {std::nan(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    // Comparing texts instead of doubles matters here: -0.0 equals 0.0 and NaN equals nothing, so
    // a numeric check would miss the sign and could never pass for NaN.
    for (const auto &c : cases) EXPECT_EQ(numberText(c.x), c.text) << c.text;
}

TEST(ParseNumberTest, AcceptsOnlyPlainDecimalText) {
    const struct {
        const char *text;
        bool ok;
        double value;
    } cases[] = {
        {"5", true, 5},   {"-3.25", true, -3.25}, {".5", true, 0.5}, {"5.", true, 5},
        {"-.5", true, -0.5}, {"0012.50", true, 12.5},
        {"", false, 0},   {"-", false, 0},        {".", false, 0},   {"1-2", false, 0},
        {"1.2.3", false, 0}, {"-.", false, 0},    {"1e5", false, 0}, {"12,5", false, 0},
        {"--1", false, 0},
    };
    for (const auto &c : cases) {
        const auto v = parseNumber(QString::fromLatin1(c.text));
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        // The value is read only if one was expected and is present, so a wrong refusal is
        // reported above without dereferencing an empty optional.
        if (c.ok && v) {
            EXPECT_EQ(*v, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace orrin
