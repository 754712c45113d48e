// The tank arithmetic, case by case, with the worked figures of the
// calculation: grid rows at the true trim, the grids at the sounding, the
// corrected sounding, the volume table, the totals and the oil density.
#include "modules/tanks/tank_calc.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/number_text.h"

namespace orrin {
namespace {

using Opt = std::optional<double>;

// Results are compared as text, so a missing result reads "none" and can never pass for a computed
// 0.0.
std::string show(const Opt &v) { return v ? numberText(*v) : std::string("none"); }

// ---------------------------------------------------------------------------
// One grid row at the true trim

struct RowCase {
    // Only printed when a check fails. The test's own name is built from the case's index, because
    // gtest does not accept spaces or punctuation there, so a case inserted in the middle
    // renumbers those after it.
    const char *name;
    // Filled by position and all doubles: both trims, both values, then the true trim. A swapped
    // pair still compiles and only shows as a wrong figure.
    double leftTrim, rightTrim, leftValue, rightValue, trueTrim;
    // std::nullopt means that the row must give no result, which is different from an expected
    // 0.0.
    Opt expected;
};

class TrimRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(TrimRowTest, RowAtTheTrueTrim) {
    const RowCase &c = GetParam();
    const Opt got = trimGridRowAtTrim(c.leftTrim, c.rightTrim, c.leftValue, c.rightValue, c.trueTrim);
    EXPECT_EQ(show(got), show(c.expected)) << c.name;
}

// Half way: 100 + (110 - 100) * (0.75 - 0.5) / (1.0 - 0.5) = 105. Equal trims leave nothing to
// divide by, so such a row counts only if its values agree and the true trim is that same trim:
// 0.5 gives 42.13, but 0.7 against 0.5 gives none. In the overflow case the difference of the
// values is 3.4e308, beyond the largest double.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimRowTest,
    ::testing::Values(
        RowCase{"all zero", 0, 0, 0, 0, 0, 0.0},
        RowCase{"true trim on the left trim", 0.5, 1.0, 100, 110, 0.5, 100.0},
        RowCase{"true trim half way", 0.5, 1.0, 100, 110, 0.75, 105.0},
        RowCase{"true trim on the right trim", 0.5, 1.0, 100, 110, 1.0, 110.0},
        RowCase{"rounded to 2 decimals", 0.0, 3.0, 100, 101, 1.0, 100.33},
        RowCase{"exact trim written by an import", 0.5, 0.5, 42.125, 42.125, 0.5, 42.13},
        RowCase{"negative trims", -1.0, 0.0, 20, 10, -0.5, 15.0},
        RowCase{"equal trims, values differ: no result", 0.5, 0.5, 100, 110, 0.5, std::nullopt},
        RowCase{"equal trims, true trim elsewhere: no result", 0.5, 0.5, 100, 100, 0.7, std::nullopt},
        RowCase{"trims 0 with a value typed: no result", 0, 0, 0, 5, 0, std::nullopt},
        RowCase{"values at the limit of a double overflow: no result", 0.0, 1.0, -1.7e308, 1.7e308, 0.5,
                std::nullopt}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------------------
// A whole grid at the sounding as entered

TankTrimGrid grid(double t1, double t3, double s4, double v5, double v7, double s12, double v13, double v15) {
    // The order is the two trims, then for each row its sounding followed by its values at the
    // left and the right trim.
    return TankTrimGrid{t1, t3, s4, v5, v7, s12, v13, v15};
}

struct GridCase {
    const char *name;
    TankTrimGrid grid;
    double trueTrim, sounding;
    // The result of each row at the true trim, then the value between these two at the sounding.
    Opt first, second, atSounding;
};

class TrimGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(TrimGridTest, RowsAndSounding) {
    const GridCase &c = GetParam();
    EXPECT_EQ(show(trimGridFirstRow(c.grid, c.trueTrim)), show(c.first)) << c.name;
    EXPECT_EQ(show(trimGridSecondRow(c.grid, c.trueTrim)), show(c.second)) << c.name;
    EXPECT_EQ(show(trimGridAtSounding(c.grid, c.trueTrim, c.sounding)), show(c.atSounding)) << c.name;
}

// In the case between rows and trims, the rows give 105 and 125 at trim 0.75, and 1.25 is half way
// from 1.2 to 1.3, hence 115. Rows with equal soundings and equal results give that result even at
// sounding 1.7, whereas different results give none. An all-zero grid stays 0.0 at any trim and
// sounding tried here, so a grid not filled in does not block the calculation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimGridTest,
    ::testing::Values(
        GridCase{"all zero", grid(0, 0, 0, 0, 0, 0, 0, 0), 0, 0, 0.0, 0.0, 0.0},
        GridCase{"empty grid, sounding and trim typed", grid(0, 0, 0, 0, 0, 0, 0, 0), 0.6, 1.3, 0.0, 0.0, 0.0},
        GridCase{"between rows and trims", grid(0.5, 1.0, 1.2, 100, 110, 1.3, 120, 130), 0.75, 1.25, 105.0, 125.0,
                 115.0},
        GridCase{"on the first row", grid(0.5, 1.0, 1.2, 100, 110, 1.3, 120, 130), 0.5, 1.2, 100.0, 120.0, 100.0},
        GridCase{"equal rows whatever the soundings", grid(0.5, 1.0, 1.2, 100, 110, 1.2, 100, 110), 0.75, 1.7,
                 105.0, 105.0, 105.0},
        GridCase{"exact sounding and trim from an import", grid(0.5, 0.5, 1.2, 100, 100, 1.2, 100, 100), 0.5, 1.2,
                 100.0, 100.0, 100.0},
        GridCase{"equal soundings, rows differ: no result", grid(0.5, 1.0, 1.2, 100, 110, 1.2, 120, 130), 0.75,
                 1.2, 105.0, 125.0, std::nullopt},
        GridCase{"a row without a result carries through", grid(0.5, 0.5, 1.2, 100, 110, 1.3, 120, 130), 0.75,
                 1.25, std::nullopt, std::nullopt, std::nullopt}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------------------
// Corrected sounding, volume table, totals

// Sounding 1.2 between the grid's rows 1.2 and 1.2 (exact), trims 0.5 and 1.0
// around the true trim 0.75, the correction 5.0 on both rows.
TankCalcInput correctionOfFive(bool centimetres) {
    TankCalcInput in;
    in.sounding = 1.2;
    in.trueTrim = 0.75;
    in.correctionInCentimetres = centimetres;
    // The rows lie at soundings 1.0 and 1.5, and each cell holds 5.0, so interpolating at 1.2 and
    // trim 0.75 changes nothing and the tests see the effect of the unit alone.
    in.soundingCorrection = grid(0.5, 1.0, 1.0, 5.0, 5.0, 1.5, 5.0, 5.0);
    return in;
}

// The same correction of 5.0 is divided by 100 before it is added when the unit is centimetres:
// 1.2 + 0.05 = 1.25. Otherwise it is added as it stands: 1.2 + 5.0 = 6.2.
TEST(TankCalc, CorrectedSoundingFollowsTheUnit) {
    EXPECT_EQ(show(soundingCorrection(correctionOfFive(false))), "5.0");
    EXPECT_EQ(show(correctedSounding(correctionOfFive(true))), "1.25") << "Unit-CM: + 0.05";
    EXPECT_EQ(show(correctedSounding(correctionOfFive(false))), "6.2") << "Unit-M or NONE: + 5.0";
}

// The grid keeps its defaults, so the correction is 0.0 although the trim is 0.4, and the sum
// 1.236 is rounded to 1.24.
TEST(TankCalc, CorrectedSoundingWithAnEmptyGridIsTheSoundingRounded) {
    TankCalcInput in;
    in.sounding = 1.236;
    in.trueTrim = 0.4;
    EXPECT_EQ(show(soundingCorrection(in)), "0.0");
    EXPECT_EQ(show(correctedSounding(in)), "1.24");
}

// The volume table 1.20 -> 50.0 and 1.30 -> 60.0, entered at a corrected
// sounding made of the sounding and a correction of `correctionCm` cm.
TankCalcInput volumeTableAt(double sounding, double correctionCm, double density) {
    TankCalcInput in = correctionOfFive(true);
    in.sounding = sounding;
    // The same correction in each cell keeps it independent of the sounding and trim, so a caller
    // picks the corrected sounding directly: 1.2 with 5 cm enters the table at 1.25, which gives
    // 55.0.
    in.soundingCorrection = grid(0.5, 1.0, 1.0, correctionCm, correctionCm, 1.5, correctionCm, correctionCm);
    in.method = TankMethod::CorrectionToSounding;
    in.density = density;
    in.volumeTable = TankVolumeTable{1.20, 1.30, 50.0, 60.0};
    return in;
}

struct TotalCase {
    const char *name;
    TankCalcInput in;
    // The volume table's figure does not depend on the method, but the total does, and the ballast
    // weight follows the total.
    Opt volumeTable, totalVolume, ballastWeight;
};

class TankTotalsTest : public ::testing::TestWithParam<TotalCase> {};

TEST_P(TankTotalsTest, VolumeAndBallastWeight) {
    const TotalCase &c = GetParam();
    EXPECT_EQ(show(volumeFromVolumeTable(c.in)), show(c.volumeTable)) << c.name;
    EXPECT_EQ(show(computeTotalVolume(c.in)), show(c.totalVolume)) << c.name;
    EXPECT_EQ(show(ballastTotalWeight(c.in)), show(c.ballastWeight)) << c.name;
}

// The tables stay filled on purpose: the volume table still reads 55.0 while the total and the
// weight must be 0.0.
TankCalcInput noMethod() {
    TankCalcInput in = volumeTableAt(1.25, 0, 1.025);
    in.method = TankMethod::None;
    return in;
}

// The volume table is left empty, so its own figure is 0.0 and the total of 115.0 can only come
// from the volume grid. The weight is then 115.0 * 1.02 = 117.3.
TankCalcInput volumeMethod() {
    TankCalcInput in;
    in.method = TankMethod::CorrectionToVolume;
    in.sounding = 1.25;
    in.trueTrim = 0.75;
    in.density = 1.02;
    in.volumeTrim = grid(0.5, 1.0, 1.2, 100, 110, 1.3, 120, 130);
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TankTotalsTest,
    ::testing::Values(
        TotalCase{"half way in the volume table", volumeTableAt(1.25, 0, 1.02), 55.0, 55.0, 56.1},
        // 55.0 * 1.025 lies just below 56.375 as a double: 56.37, not 56.38.
        TotalCase{"density 1.025", volumeTableAt(1.25, 0, 1.025), 55.0, 55.0, 56.37},
        TotalCase{"the corrected sounding enters the table", volumeTableAt(1.2, 5.0, 1.0), 55.0, 55.0, 55.0},
        TotalCase{"no method: 0 whatever the tables", noMethod(), 55.0, 0.0, 0.0},
        TotalCase{"correction to volume", volumeMethod(), 0.0, 115.0, 117.3}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(TankCalc, VolumeTableExactRowAndOutsideRows) {
    TankCalcInput in = volumeTableAt(1.2, 0.0, 1.0);
    in.volumeTable = TankVolumeTable{1.2, 1.2, 50.125, 50.125};
    EXPECT_EQ(show(volumeFromVolumeTable(in)), "50.13") << "an exact row rounds to 2 decimals";
    in.volumeTable = TankVolumeTable{1.1, 1.3, 50.0, 60.1};
    // The corrected sounding is rounded before it enters the table: 1.24 gives 50 + 10.1 * 0.14 /
    // 0.2 = 57.07, while an unrounded 1.237 would give 56.92.
    in.sounding = 1.237;
    EXPECT_EQ(show(volumeFromVolumeTable(in)), "57.07") << "1.24 between 1.1 and 1.3";
    in.volumeTable = TankVolumeTable{1.2, 1.2, 50.0, 60.0};
    EXPECT_EQ(show(volumeFromVolumeTable(in)), "none") << "equal soundings with different volumes";
    // The missing volume has to carry through to the total and the weight; a 0.0 here would look
    // like an empty tank.
    EXPECT_EQ(show(computeTotalVolume(in)), "none");
    EXPECT_EQ(show(ballastTotalWeight(in)), "none");
}

// Table values at the limits of a double: the arithmetic overflows, and an
// overflow is no result (never "Infinity" or "NaN" on screen or in a record).
TEST(TankCalc, AnOverflowIsNoResult) {
    TankCalcInput in = volumeTableAt(1.25, 0, 2.0);
    // The difference of the two volumes is -2e308, which is already infinite before any
    // interpolation.
    in.volumeTable = TankVolumeTable{1.2, 1.3, 1e308, -1e308};
    EXPECT_EQ(show(volumeFromVolumeTable(in)), "none") << "between rows";
    EXPECT_EQ(show(computeTotalVolume(in)), "none");
    // The sounding matches both rows and the volumes agree, so no difference is taken. Rounding
    // must also leave 1e308 intact, and scaling it by 100 to round to 2 decimals would overflow.
    in.volumeTable = TankVolumeTable{1.25, 1.25, 1e308, 1e308};
    EXPECT_EQ(show(computeTotalVolume(in)), "1e+308") << "an exact row is a number";
    EXPECT_EQ(show(ballastTotalWeight(in)), "none") << "1e308 t/m3 x 2 overflows";
    // With both at 15 the density keeps its value of 2.0, so it is the product with the volume
    // that overflows.
    in.densityBarge = in.temp = 15;
    EXPECT_EQ(show(oilTotalWeight(in)), "none");

    TankCalcInput v = volumeMethod();
    v.volumeTrim = grid(0.5, 1.0, 1.2, 1.7e308, -1.7e308, 1.3, 1.7e308, -1.7e308);
    EXPECT_EQ(show(volumeFromVolumeTrimTable(v)), "none");
    // The first row still gives 105; the second alone overflows, and one missing row is enough to
    // leave the grid without a result.
    v.volumeTrim = grid(0.5, 1.0, 1.2, 100, 110, 1.3, 1.7e308, -1.7e308);
    EXPECT_EQ(show(volumeFromVolumeTrimTable(v)), "none") << "one row overflows";
    // The unit matters here: in centimetres the correction would shrink to 1.7e306 and the sum
    // would still fit in a double.
    TankCalcInput c = correctionOfFive(false);
    c.soundingCorrection = grid(0.5, 1.0, 1.0, 1.7e308, 1.7e308, 1.5, 1.7e308, 1.7e308);
    c.sounding = 1.7e308;
    EXPECT_EQ(show(correctedSounding(c)), "none") << "the sounding plus the correction overflows";
}

// Both table soundings are 0 and the corrected sounding is 1.2, yet the result is 0.0 and not
// "none": an all-zero table counts as not filled in.
TEST(TankCalc, EmptyVolumeTableIsZeroAtAnyCorrectedSounding) {
    TankCalcInput in = volumeTableAt(1.2, 0.0, 1.0);
    in.volumeTable = TankVolumeTable{};
    EXPECT_EQ(show(volumeFromVolumeTable(in)), "0.0");
    EXPECT_EQ(show(computeTotalVolume(in)), "0.0");
}

TEST(TankCalc, NewTankGivesZeroEverywhere) {
    const TankCalcInput in;
    EXPECT_EQ(show(volumeFromVolumeTrimTable(in)), "0.0");
    EXPECT_EQ(show(soundingCorrection(in)), "0.0");
    EXPECT_EQ(show(correctedSounding(in)), "0.0");
    EXPECT_EQ(show(volumeFromVolumeTable(in)), "0.0");
    EXPECT_EQ(show(computeTotalVolume(in)), "0.0");
    EXPECT_EQ(show(ballastTotalWeight(in)), "0.0");
    // An optional compared with a number is unequal when empty, so this also checks that there is
    // a result.
    EXPECT_EQ(oilCorrectedDensity(in), 0.0);
    EXPECT_EQ(show(oilTotalWeight(in)), "0.0");
}

// ---------------------------------------------------------------------------
// Oil

TEST(TankCalc, OilCorrectedDensity) {
    // Ten degrees either side of 15 move the density 0.85 by 0.006, down when warmer and up when
    // colder.
    TankCalcInput in;
    in.density = 0.85;
    in.densityBarge = 15;
    in.temp = 25;
    EXPECT_EQ(numberText(*oilCorrectedDensity(in)), "0.844");
    in.temp = 15;
    EXPECT_EQ(numberText(*oilCorrectedDensity(in)), "0.85") << "at the reference temperature";
    in.temp = 5;
    EXPECT_EQ(numberText(*oilCorrectedDensity(in)), "0.856") << "colder: denser";
}

TEST(TankCalc, OilWeightUsesTheMethodsOwnVolume) {
    // Between rows the volume table gives 3 decimals, and the oil weight
    // uses them, not the 2-decimal total (56.565 lies just below itself as a
    // double, so the total is 56.56).
    TankCalcInput in = volumeTableAt(1.2, 0.0, 1.0);
    // Equal temperatures keep the density at 1.0, so the weight equals the volume used and shows
    // which one was taken.
    in.densityBarge = 15;
    in.temp = 15;
    in.volumeTable = TankVolumeTable{1.1, 1.3, 50.0, 60.1};
    // 1.23 lies 0.65 of the way from 1.1 to 1.3: 50 + 10.1 * 0.65 = 56.565.
    in.sounding = 1.23;
    ASSERT_EQ(show(volumeFromVolumeTable(in)), "56.565");
    EXPECT_EQ(show(computeTotalVolume(in)), "56.56");
    EXPECT_EQ(show(oilTotalWeight(in)), "56.565");

    // At an exact row the volume is already 2 decimals.
    in.volumeTable = TankVolumeTable{1.23, 1.23, 50.125, 50.125};
    EXPECT_EQ(show(oilTotalWeight(in)), "50.13");

    TankCalcInput v = volumeMethod();
    v.density = 0.85;
    v.densityBarge = 15;
    v.temp = 25;
    EXPECT_EQ(show(oilTotalWeight(v)), "97.06") << "115.0 * 0.844";
    // The volume grid is still filled, but without a method the oil weight is 0.0, like the
    // ballast weight.
    v.method = TankMethod::None;
    EXPECT_EQ(show(oilTotalWeight(v)), "0.0");
}

// The match is exact, including upper and lower case. An empty, null or differently written text
// becomes None, and the totals are then 0.0 without any error.
TEST(TankCalc, MethodTexts) {
    EXPECT_EQ(tankMethodFromText("Correction to volume"), TankMethod::CorrectionToVolume);
    EXPECT_EQ(tankMethodFromText("Correction to sounding"), TankMethod::CorrectionToSounding);
    EXPECT_EQ(tankMethodFromText(""), TankMethod::None);
    EXPECT_EQ(tankMethodFromText("correction to volume"), TankMethod::None);
    EXPECT_EQ(tankMethodFromText(nullptr), TankMethod::None);
}

}  // namespace
}  // namespace orrin
