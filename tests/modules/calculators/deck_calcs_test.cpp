// The arithmetic of the draft and GM, list, humidity and interpolation
// calculators: worked examples and edge cases as tables.
#include "modules/calculators/draft_gm/draft_gm_calc.h"
#include "modules/calculators/humidity/humidity_calc.h"
#include "modules/calculators/interpolation/interpolation_calc.h"
#include "modules/calculators/list/list_calc.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <optional>

namespace orrin {
namespace {

// One row of the table: the five inputs, then the two expected results. A 0 stands for a field
// left empty.
struct DraftCase {
    const char *name;
    double draft, displ, tpc, p1, p2;
    double correction, arrival;
};

// For lighter water the expected value is 20000 * 0.025 / (30 * 100 * 1.000) = 0.1667, so 0.17.
// For heavier water it is -500 / (3000 * 1.025) = -0.1626, so -0.16. The arrival density is the
// divisor in both; the departure density would give 0.16 and -0.17. The arrival draft is the
// entered draft plus the correction, but stays 0 when no draft is entered.
TEST(DraftGmCalc, DraftCorrectionAndArrivalDraft) {
    const DraftCase cases[] = {
        {"nothing entered", 0, 0, 0, 0, 0, 0.0, 0.0},
        {"only the draft", 10, 0, 0, 0, 0, 0.0, 10.0},
        {"into lighter water", 10, 20000, 30, 1.025, 1.000, 0.17, 10.17},
        {"into heavier water", 10, 20000, 30, 1.000, 1.025, -0.16, 9.84},
        {"equal densities", 10, 20000, 30, 1.025, 1.025, 0.0, 10.0},
        {"no arrival density", 10, 20000, 30, 1.025, 0, 0.0, 10.0},
        {"no TPC", 10, 20000, 0, 1.025, 1.0, 0.0, 10.0},
        {"no draft, correction still shown", 0, 20000, 30, 1.025, 1.000, 0.17, 0.0},
        {"negative input used as typed", 10, -20000, 30, 1.025, 1.000, -0.17, 9.83},
    };
    for (const DraftCase &c : cases) {
        DraftGmInputs in;
        in.presentDraft = c.draft;
        in.presentDisplacement = c.displ;
        in.presentTpc = c.tpc;
        in.initialDensity = c.p1;
        in.arrivalDensity = c.p2;
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the functions have to
        // return values already rounded to two decimals: 0.1667 would not pass for 0.17.
        EXPECT_DOUBLE_EQ(draftCorrection(in), c.correction) << c.name;
        EXPECT_DOUBLE_EQ(arrivalDraft(in), c.arrival) << c.name;
    }
}

// `mmm` goes into averageDraft, `km` into keelToMetacentre and `gm0` into presentGm. `p1` and `p2`
// are the densities of the GM part, not those of the draft part.
struct GmCase {
    const char *name;
    double p1, p2, mmm, km, gm0;
    double correction, corrected;
};

// The first row by hand: 0.025 / 1.025 * (8.0 - 9.5) = -0.0366, so -0.04, and 1.2 - 0.04 = 1.16. A
// missing KM, average draft or departure density gives no correction and leaves the GM as entered.
// A missing present GM still shows the correction, but the corrected GM stays 0.
TEST(DraftGmCalc, GmCorrectionHasTheDepartureDensityAsDivisorAndTheRightSign) {
    const GmCase cases[] = {
        // Lighter water deepens the ship towards KM: the GM drops.
        {"into lighter water", 1.025, 1.000, 8.0, 9.5, 1.2, -0.04, 1.16},
        {"into heavier water", 1.000, 1.025, 8.0, 9.5, 1.2, 0.04, 1.24},
        // 0.025 / 1.025 * (5 - 25) = -0.488; divided by the arrival density it would be -0.5.
        {"divisor is the departure density", 1.025, 1.000, 5.0, 25.0, 1.0, -0.49, 0.51},
        // -0.025 / 1.0 * (5 - 25) = 0.5; divided by the larger density it would be 0.49.
        {"departure density also when it is the smaller", 1.000, 1.025, 5.0, 25.0, 1.0, 0.5, 1.5},
        {"equal densities", 1.025, 1.025, 8.0, 9.5, 1.2, 0.0, 1.2},
        {"no present GM", 1.025, 1.000, 8.0, 9.5, 0, -0.04, 0.0},
        {"no KM", 1.025, 1.000, 8.0, 0, 1.2, 0.0, 1.2},
        {"no average draft", 1.025, 1.000, 0, 9.5, 1.2, 0.0, 1.2},
        {"no departure density", 0, 1.000, 8.0, 9.5, 1.2, 0.0, 1.2},
        {"nothing entered", 0, 0, 0, 0, 0, 0.0, 0.0},
    };
    for (const GmCase &c : cases) {
        DraftGmInputs in;
        in.gmInitialDensity = c.p1;
        in.gmArrivalDensity = c.p2;
        in.averageDraft = c.mmm;
        in.keelToMetacentre = c.km;
        in.presentGm = c.gm0;
        EXPECT_DOUBLE_EQ(gmCorrection(in), c.correction) << c.name;
        EXPECT_DOUBLE_EQ(correctedGm(in), c.corrected) << c.name;
        // A correction of 0 is shown as 0.0, never as -0.0.
        if (c.correction == 0.0) {
            // The comparison above treats 0.0 and -0.0 as equal, so the sign needs its own check.
            // Equal densities can produce it: 0 / 1.025 * (8.0 - 9.5) is -0.0 in floating point.
            EXPECT_FALSE(std::signbit(gmCorrection(in))) << c.name;
        }
    }
}

// Only the densities of the draft part are filled in. If the GM part read them, the correction
// would be -0.04 and the GM 1.16, as in the first row of the table above.
TEST(DraftGmCalc, TheTwoPartsHaveTheirOwnDensities) {
    DraftGmInputs in;
    in.initialDensity = 1.025;
    in.arrivalDensity = 1.0;
    in.averageDraft = 8.0;
    in.keelToMetacentre = 9.5;
    in.presentGm = 1.2;
    EXPECT_DOUBLE_EQ(gmCorrection(in), 0.0);
    EXPECT_DOUBLE_EQ(correctedGm(in), 1.2);
}

// The angle is positive when the starboard draft is the larger: 0.2 / 32.2 * 57.3 = 0.356, so
// 0.36, and swapping the two drafts only changes the sign. A draft or breadth of 0 counts as not
// entered and gives 0, which also avoids a division by zero breadth.
TEST(ListCalc, AngleOfList) {
    struct Case {
        double port, stbd, breadth, angle;
    } const cases[] = {
        {8.0, 8.2, 32.2, 0.36},  {8.2, 8.0, 32.2, -0.36}, {10.5, 10.5, 20, 0.0}, {0, 8.2, 32.2, 0.0},
        {8.0, 0, 32.2, 0.0},     {8.0, 8.2, 0, 0.0},      {0, 0, 0, 0.0},
        // (9 - 8) / 10 * 57.3 = 5.73
        {8.0, 9.0, 10.0, 5.73},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(listAngle(c.port, c.stbd, c.breadth), c.angle) << c.port << " " << c.stbd << " " << c.breadth;
}

// Checks each of the 31 * 11 cells twice: in the stored table itself and through relativeHumidity,
// so a wrong figure can be told from a wrong lookup.
TEST(HumidityCalc, EveryCellOfTheTableIsReachedFromItsReadings) {
    // The table as the psychrometer card prints it, row by dry bulb 0..30,
    // column by depression 0..10.
    const int expected[31][11] = {
        {100, 81, 63, 45, 28, 11, 0, 0, 0, 0, 0},      {100, 82, 65, 48, 32, 15, 0, 0, 0, 0, 0},
        {100, 84, 68, 51, 35, 20, 0, 0, 0, 0, 0},      {100, 84, 69, 54, 39, 24, 0, 0, 0, 0, 0},
        {100, 85, 70, 56, 42, 28, 14, 0, 0, 0, 0},     {100, 85, 72, 58, 45, 32, 18, 0, 0, 0, 0},
        {100, 86, 73, 60, 47, 35, 23, 10, 0, 0, 0},    {100, 86, 74, 62, 49, 37, 26, 14, 0, 0, 0},
        {100, 87, 75, 63, 51, 40, 28, 18, 7, 0, 0},    {100, 87, 75, 64, 52, 42, 31, 21, 10, 0, 0},
        {100, 88, 76, 65, 54, 44, 34, 24, 14, 5, 0},   {100, 88, 77, 66, 55, 46, 36, 27, 17, 8, 0},
        {100, 89, 78, 68, 57, 48, 38, 29, 20, 11, 0},  {100, 89, 78, 69, 58, 49, 40, 32, 22, 14, 0},
        {100, 89, 79, 70, 60, 51, 42, 34, 25, 17, 9},  {100, 90, 80, 70, 61, 53, 43, 34, 27, 20, 12},
        {100, 90, 81, 71, 62, 54, 45, 37, 30, 22, 15}, {100, 90, 81, 72, 63, 55, 47, 39, 32, 24, 17},
        {100, 91, 82, 73, 65, 56, 49, 41, 34, 27, 20}, {100, 91, 83, 74, 65, 57, 50, 42, 35, 28, 22},
        {100, 91, 83, 74, 66, 59, 51, 44, 37, 30, 24}, {100, 92, 83, 75, 67, 60, 53, 45, 38, 32, 26},
        {100, 92, 83, 76, 68, 61, 54, 47, 40, 34, 28}, {100, 92, 84, 77, 69, 61, 55, 48, 42, 35, 29},
        {100, 92, 84, 77, 69, 62, 56, 49, 43, 37, 31}, {100, 92, 85, 78, 70, 63, 57, 50, 44, 38, 32},
        {100, 92, 85, 78, 71, 64, 58, 51, 46, 40, 34}, {100, 93, 85, 78, 72, 64, 59, 52, 47, 41, 35},
        {100, 93, 85, 78, 72, 65, 59, 53, 48, 42, 37}, {100, 93, 86, 79, 73, 66, 60, 54, 49, 43, 38},
        {100, 93, 86, 79, 73, 67, 61, 55, 50, 44, 39},
    };
    for (int dry = 0; dry <= 30; ++dry) {
        for (int d = 0; d <= 10; ++d) {
            EXPECT_EQ(humidityTable()[dry][d], expected[dry][d]) << "dry " << dry << " depression " << d;
            if (dry == 0) continue;  // a dry bulb of 0 counts as not entered
            // The wet bulb below the dry one, and (where not 0) as far above it.
            if (dry - d != 0) {
                EXPECT_EQ(relativeHumidity(dry, dry - d), expected[dry][d]) << "dry " << dry << " wet " << dry - d;
                EXPECT_EQ(wetBulbDepression(dry, dry - d), d);
            }
            // The depression is the distance between the readings, whichever is higher: dry 15
            // with wet 17 uses the same cell as wet 13. Depression 0 was already checked above.
            if (d > 0) {
                EXPECT_EQ(relativeHumidity(dry, dry + d), expected[dry][d]) << "dry " << dry << " wet " << dry + d;
            }
        }
    }
}

// A depression can be valid while the humidity is not: 31 and 21 are 10 apart, but the table ends
// at dry bulb 30, so the humidity is 0. A reading of 0 makes both results 0, although column 0 of
// the table holds 100. In the last case the true difference, 4294967295, does not fit an int, and
// the depression is expected to stop at the largest int.
TEST(HumidityCalc, ReadingsOutsideTheTableGiveZero) {
    struct Case {
        int dry, wet, depression, rh;
    } const cases[] = {
        {20, 15, 5, 59}, {10, 1, 9, 5},   {10, 0, 0, 0},  {0, 10, 0, 0},   {30, 20, 10, 39}, {31, 21, 10, 0},
        {25, 14, 11, 0}, {15, 17, 2, 80}, {-3, -5, 2, 0}, {4, 1, 3, 56},   {4, -2, 6, 14},   {0, 0, 0, 0},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wetBulbDepression(c.dry, c.wet), c.depression) << c.dry << " " << c.wet;
        EXPECT_EQ(relativeHumidity(c.dry, c.wet), c.rh) << c.dry << " " << c.wet;
    }
}

// The inputs are listed as X1, F1, X, X2, F2. An empty `result` means that the function is
// expected to give no value.
struct LinearCase {
    const char *name;
    LinearInputs in;
    std::optional<double> result;
};

// Between the points: 10 + (3 - 2) * (20 - 10) / (4 - 2) = 15. With X1 equal to X2 there is a
// value only if X and both F agree as well; this is why five zeros give 0.0 and not an empty
// result. Unlike in the draft and list calculators, a 0 is an ordinary value here.
TEST(InterpolationCalc, Linear) {
    const LinearCase cases[] = {
        {"nothing entered", {0, 0, 0, 0, 0}, 0.0},
        {"between the points", {2, 10, 3, 4, 20}, 15.0},
        {"extrapolated above", {2, 10, 5, 4, 20}, 25.0},
        {"X of 0 is a value", {2, 10, 0, 4, 20}, 0.0},
        {"one point", {3, 7.456, 3, 3, 7.456}, 7.46},
        {"a third, rounded", {0, 1, 1, 3, 2}, 1.33},
        {"equal X with different F has no value", {3, 1, 3, 3, 2}, std::nullopt},
        {"equal X1 and X2, X elsewhere", {3, 7, 4, 3, 7}, std::nullopt},
        {"negative arguments", {-4, -20, -3, -2, -10}, -15.0},
    };
    for (const LinearCase &c : cases) {
        const std::optional<double> r = linearInterpolation(c.in);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_EQ(r.has_value(), c.result.has_value()) << c.name;
        if (r) {
            EXPECT_DOUBLE_EQ(*r, *c.result) << c.name;
        }
    }
}

// The inputs are listed as X1, X, X2, then Y1, Y, Y2, then the two F values of row Y1 and the two
// of row Y2. The expected values are those of both rows and of the final step between them.
struct BilinearCase {
    const char *name;
    BilinearInputs in;
    std::optional<double> row1, row2, result;
};

TEST(InterpolationCalc, Bilinear) {
    const BilinearCase cases[] = {
        {"nothing entered", {}, 0.0, 0.0, 0.0},
        {"worked example", {10, 15, 20, 1, 1.5, 2, 100, 200, 300, 400}, 150.0, 350.0, 250.0},
        {"equal rows, any Y", {10, 15, 20, 1, 7, 1, 100, 200, 100, 200}, 150.0, 150.0, 150.0},
        {"rows rounded before the second step", {10, 13, 20, 1, 1.5, 2, 1.004, 1.004, 1.001, 1.001}, 1.0, 1.0, 1.0},
        {"equal X with different F has no value", {10, 15, 10, 1, 1.5, 2, 100, 200, 300, 400}, std::nullopt,
         std::nullopt, std::nullopt},
        {"equal Y with different rows has no value", {10, 15, 20, 2, 1.5, 2, 100, 200, 300, 400}, 150.0, 350.0,
         std::nullopt},
        {"one point in both rows", {5, 5, 5, 1, 1.5, 2, 10, 10, 30, 30}, 10.0, 30.0, 20.0},
        {"extrapolated in Y", {10, 15, 20, 1, 3, 2, 100, 200, 300, 400}, 150.0, 350.0, 550.0},
    };
    for (const BilinearCase &c : cases) {
        // ASSERT inside the lambda leaves only the lambda, so the other two checks of the case
        // still run. Testing the rows apart from the result shows which step went wrong.
        const auto check = [&](std::optional<double> got, std::optional<double> want, const char *what) {
            ASSERT_EQ(got.has_value(), want.has_value()) << c.name << " " << what;
            if (got) {
                EXPECT_DOUBLE_EQ(*got, *want) << c.name << " " << what;
            }
        };
        check(bilinearRowAtY1(c.in), c.row1, "row Y1");
        check(bilinearRowAtY2(c.in), c.row2, "row Y2");
        check(bilinearInterpolation(c.in), c.result, "result");
    }
}

}  // namespace
}  // namespace orrin
