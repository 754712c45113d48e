// The arithmetic of the main-engine power, squat and UKC, propeller slip and
// unit converter calculators, as tables of worked cases.
#include "core/number_text.h"
#include "modules/calculators/me_power/me_power_calc.h"
#include "modules/calculators/slip/slip_calc.h"
#include "modules/calculators/squat_ukc/squat_ukc_calc.h"
#include "modules/calculators/unit_converter/unit_converter_calc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orrin {
namespace {

// ---------------------------------------------------------------------------
// Main-engine power

struct MePowerCase {
    // Becomes the suffix of the test's name through the lambda at the end of the table. GoogleTest
    // accepts only letters, digits and underscores there, and the names must differ within the
    // suite.
    const char *name;
    // Filled by position from a braced list, in the order given in the comment above the table.
    // Reordering the members of the inputs would shift the numbers without a compile error as long
    // as the types still fit.
    MePowerInputs in;
    // Expected results at the precision the functions return: the S.G. to four decimals, litres
    // per hour to two, the calorific value and both powers whole, the load to one.
    double sg, lph, lcv, bhp, kw, load;
};

// Holds no state of its own. It exists so that the table below runs as one named test per row.
class MePowerCalcTest : public ::testing::TestWithParam<MePowerCase> {};

// Calls all six functions on the same inputs, so a row also shows how far a missing input reaches:
// without SFOC the S.G., the litres and the calorific value stay, and only the powers and the load
// drop to 0.
TEST_P(MePowerCalcTest, EveryResult) {
    const MePowerCase &c = GetParam();
    // The comparisons are exact, not within a tolerance. They hold because the functions round
    // their results to the decimals written in the table. In the worked example 0.9911 - (45 - 15)
    // x 0.00064 = 0.9719.
    EXPECT_EQ(correctedSg(c.in), c.sg);
    // The litres divide by the S.G. after its rounding. In SecondShip 48 mt/day is 2000 kg/h, and
    // 2000 / 0.9572 = 2089.43, while the unrounded 0.95725 would give 2089.32.
    EXPECT_EQ(oilConsumptionLph(c.in), c.lph);
    // Needs only the net specific energy: 41.2 MJ/kg x 1000 / 4.187 = 9840 kcal/kg. That is why
    // the value is still there in the rows without a temperature or a consumption.
    EXPECT_EQ(actualLcv(c.in), c.lcv);
    EXPECT_EQ(totalBhp(c.in), c.bhp);
    EXPECT_EQ(totalKw(c.in), c.kw);
    // The load is the horsepower over the rating: 10707 / 15000 is 71.4 %. Without a rating the
    // result is 0 and no division takes place that could show.
    EXPECT_EQ(loadPercent(c.in), c.load);
}

// Inputs: S.G. @15, inlet temperature, coefficient, SFOC, shop-trial LCV,
// mt/day, net specific energy, HP.
INSTANTIATE_TEST_SUITE_P(
    Cases, MePowerCalcTest,
    ::testing::Values(
        // The litres per hour are the kilograms over the corrected S.G.; the
        // power then burns litres x S.G. = kilograms: 1395.83 kg/h of
        // 9840 kcal/kg at 171 g/kWh of 10200 kcal/kg is 7875 kW.
        MePowerCase{"WorkedExample", {0.9911, 45, 0.00064, 171, 10200, 33.5, 41.2, 15000},
                    0.9719, 1436.19, 9840, 10707, 7875, 71.4},
        MePowerCase{"SecondShip", {0.98, 50, 0.00065, 175, 10250, 48, 42.7, 20000},
                    0.9572, 2089.43, 10198, 15460, 11371, 77.3},
        // 24 mt/day at a corrected S.G. of 0.95 is 1052.63 L/h, not 1000.
        MePowerCase{"LitresAtSg095", {0.95, 15, 0.0007, 0, 0, 24, 0, 0}, 0.95, 1052.63, 0, 0, 0, 0},
        // A temperature of 15 keeps the S.G.; 4.187 MJ/kg is 1000 kcal/kg.
        MePowerCase{"UnitFigures", {1.0, 15, 0.0007, 0, 0, 24, 4.187, 0}, 1.0, 1000.0, 1000, 0, 0, 0},
        // A temperature of 0 is not entered: no S.G., no litres, no power.
        MePowerCase{"NoTemperature", {0.9911, 0, 0.00064, 171, 10200, 33.5, 41.2, 15000}, 0, 0, 9840, 0, 0, 0},
        MePowerCase{"NoConsumption", {0.9911, 45, 0.00064, 171, 10200, 0, 41.2, 15000}, 0.9719, 0, 9840, 0, 0, 0},
        MePowerCase{"NoSfoc", {0.9911, 45, 0.00064, 0, 10200, 33.5, 41.2, 15000}, 0.9719, 1436.19, 9840, 0, 0, 0},
        MePowerCase{"NoShopTrialLcv", {0.9911, 45, 0.00064, 171, 0, 33.5, 41.2, 15000}, 0.9719, 1436.19, 9840, 0, 0,
                    0},
        // LOAD % stays 0 without a rating, with a power shown.
        MePowerCase{"NoRating", {0.9911, 45, 0.00064, 171, 10200, 33.5, 41.2, 0}, 0.9719, 1436.19, 9840, 10707,
                    7875, 0},
        MePowerCase{"NothingEntered", {}, 0, 0, 0, 0, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Fixes the order of the two steps: the horsepower is rounded to a whole number first and the
// kilowatts are taken from that number, so the two figures on the page agree with each other.
TEST(MePowerCalc, KilowattsComeFromTheRoundedHorsepower) {
    const MePowerInputs in{0.9911, 45, 0.00064, 171, 10200, 33.5, 41.2, 15000};
    // 10707 x 0.7355 = 7874.9985, which rounds to 7875, the same figure as in the table.
    EXPECT_EQ(totalKw(in), std::round(totalBhp(in) * 0.7355));
}

// ---------------------------------------------------------------------------
// Squat and UKC

struct SquatCase {
    // Used as the test name suffix as well, so it must be unique among the squat rows and free of
    // spaces.
    const char *name;
    // A 0 in this list means the field was left empty, which is how the rows without a speed, a
    // transit speed or a maximum draft are written.
    SquatUkcInputs in;
    // The squat in confined water, the one in open water and the one the UKC panel uses are
    // separate columns, because the last can be taken at another speed than the first two.
    double cb, confined, open, ukcSquat, deepest, ukc;
};

class SquatUkcCalcTest : public ::testing::TestWithParam<SquatCase> {};

// The results build on each other: the block coefficient feeds the squats, the panel's squat is
// added to the maximum draft, and that sum is taken from the channel depth. One wrong early value
// therefore shows up in several lines of the same row.
TEST_P(SquatUkcCalcTest, EveryResult) {
    const SquatCase &c = GetParam();
    // Displacement over length x breadth x draft, without a water density: 50000 / (200 x 32 x 12)
    // = 0.651. If one of the four is 0 the coefficient is 0, and the squats follow it.
    EXPECT_EQ(blockCoefficient(c.in), c.cb);
    // Coefficient times speed squared over 50: 0.651 x 100 / 50 = 1.3. The rounded coefficient is
    // used: at 12 knots 0.651 x 144 / 50 is 1.87488, shown as 1.87, while the unrounded one would
    // land on the edge at 1.875.
    EXPECT_EQ(squatConfined(c.in), c.confined);
    // Half the confined figure, but rounded on its own: at 12 knots 0.651 x 144 / 100 = 0.937,
    // shown as 0.94.
    EXPECT_EQ(squatOpen(c.in), c.open);
    // Follows the confined formula. At a transit speed of 8 it is 0.651 x 64 / 50 = 0.83 whether
    // or not the main speed is filled, and without a transit speed it falls back to the main one.
    EXPECT_EQ(ukcSquat(c.in), c.ukcSquat);
    // Maximum draft plus the panel's squat, 12.5 + 1.3 = 13.8. Without a maximum draft it stays 0
    // instead of showing the bare squat, as TwelveKnots expects with a squat of 1.87.
    EXPECT_EQ(deepestNavDraft(c.in), c.deepest);
    // Depth less the deepest draft, 15 - 13.8 = 1.2. A shallow channel is not cut off at 0: 13 -
    // 13.8 gives -0.8, which tells the user that the ship would touch.
    EXPECT_EQ(underKeelClearance(c.in), c.ukc);
}

// Inputs: displacement, length, breadth, draft, speed, max draft, transit
// speed, channel depth.
INSTANTIATE_TEST_SUITE_P(
    Cases, SquatUkcCalcTest,
    ::testing::Values(
        SquatCase{"WorkedExample", {50000, 200, 32, 12, 10, 12.5, 0, 15}, 0.651, 1.3, 0.65, 1.3, 13.8, 1.2},
        SquatCase{"TwelveKnots", {50000, 200, 32, 12, 12, 0, 0, 0}, 0.651, 1.87, 0.94, 1.87, 0, 0},
        // The UKC panel takes the squat at the transit speed once one is typed.
        SquatCase{"TransitSpeed", {50000, 200, 32, 12, 10, 12.5, 8, 15}, 0.651, 1.3, 0.65, 0.83, 13.33, 1.67},
        SquatCase{"TransitSpeedWithoutSpeed", {50000, 200, 32, 12, 0, 12.5, 8, 15}, 0.651, 0, 0, 0.83, 13.33, 1.67},
        SquatCase{"NoDisplacement", {0, 200, 32, 12, 10, 12.5, 0, 15}, 0, 0, 0, 0, 12.5, 2.5},
        SquatCase{"NoLength", {50000, 0, 32, 12, 10, 0, 0, 0}, 0, 0, 0, 0, 0, 0},
        SquatCase{"NoBreadth", {50000, 200, 0, 12, 10, 0, 0, 0}, 0, 0, 0, 0, 0, 0},
        SquatCase{"NoDraft", {50000, 200, 32, 0, 10, 0, 0, 0}, 0, 0, 0, 0, 0, 0},
        // No speed: the deepest draft is the maximum draft.
        SquatCase{"NoSpeed", {50000, 200, 32, 12, 0, 12.5, 0, 15}, 0.651, 0, 0, 0, 12.5, 2.5},
        // No maximum draft: the UKC is the whole depth.
        SquatCase{"NoMaxDraft", {50000, 200, 32, 12, 10, 0, 0, 15}, 0.651, 1.3, 0.65, 1.3, 0, 15},
        SquatCase{"ShallowChannel", {50000, 200, 32, 12, 10, 12.5, 0, 13}, 0.651, 1.3, 0.65, 1.3, 13.8, -0.8},
        SquatCase{"NothingEntered", {}, 0, 0, 0, 0, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Propeller slip

struct SlipCase {
    const char *name;
    SlipInputs in;
    // Revolutions per minute, engine speed and engine distance. All three keep their sign, so a
    // counter reading lower than the previous one makes them negative.
    double rpm, speed, distance;
    // Empty means that no slip can be given, which differs from a slip of 0.0. The rows written
    // 0.0 have neither an engine distance nor a daily distance, those with nullopt have a daily
    // distance but no engine distance to compare it with.
    std::optional<double> slip;
};

class SlipCalcTest : public ::testing::TestWithParam<SlipCase> {};

// Checks the chain from counter readings to slip. NoPitchWithDistance shows where it breaks: the
// revolutions are still 60, but without a pitch there is no speed, no distance and so no slip.
TEST_P(SlipCalcTest, EveryResult) {
    const SlipCase &c = GetParam();
    // The counter difference over the steaming time in minutes: (1000 - 100) / (0.25 x 60) = 60. A
    // previous reading of 0 counts as not entered and gives 0, not 1000 revolutions.
    EXPECT_EQ(slipRpm(c.in), c.rpm);
    // The pitch is in millimetres: 1852 mm at 60 rpm makes 6667.2 m in an hour, which is 3.6
    // nautical miles of 1852 m.
    EXPECT_EQ(engineSpeed(c.in), c.speed);
    // Speed times steaming time, 3.6 x 0.25 = 0.9.
    EXPECT_EQ(engineDistance(c.in), c.distance);
    // Compares two optionals, so an empty result equals only an empty expectation and never 0.0.
    // The worked example is (0.9 - 0.8) / 0.9 = 11.11 %, and a counter running back gives (-0.9 -
    // 0.8) / -0.9 = 188.89 %.
    EXPECT_EQ(slipPercent(c.in), c.slip);
}

// Inputs: pitch, daily distance, steaming time, actual, previous.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlipCalcTest,
    ::testing::Values(SlipCase{"WorkedExample", {1852, 0.8, 0.25, 1000, 100}, 60, 3.6, 0.9, 11.11},
                      SlipCase{"NegativeSlip", {1852, 1.0, 0.25, 1000, 100}, 60, 3.6, 0.9, -11.11},
                      SlipCase{"CounterRunsBack", {1852, 0.8, 0.25, 100, 1000}, -60, -3.6, -0.9, 188.89},
                      SlipCase{"NoTimeNoDistance", {1852, 0, 0, 1000, 100}, 0, 0, 0, 0.0},
                      SlipCase{"EqualReadingsNoDistance", {1852, 0, 0.25, 500, 500}, 0, 0, 0, 0.0},
                      SlipCase{"NothingEntered", {}, 0, 0, 0, 0.0},
                      // An engine distance of 0 leaves no slip to show.
                      SlipCase{"EqualReadingsWithDistance", {1852, 0.8, 0.25, 500, 500}, 0, 0, 0, std::nullopt},
                      SlipCase{"NoPitchWithDistance", {0, 0.8, 0.25, 1000, 100}, 60, 0, 0, std::nullopt},
                      SlipCase{"NoTimeWithDistance", {1852, 0.8, 0, 1000, 100}, 0, 0, 0, std::nullopt},
                      SlipCase{"NoPreviousWithDistance", {1852, 0.8, 0.25, 1000, 0}, 0, 0, 0, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Unit converter

TEST(UnitConverterCalc, CategoriesAndUnitsInTheirOrder) {
    // The order is part of the expectation, not only the content, since comparing string lists
    // goes element by element.
    EXPECT_EQ(unitCategories(),
              QStringList({"Stowage Factor", "Temperature", "Length", "Volume", "Speed"}));
    EXPECT_EQ(unitsOf("Stowage Factor"), QStringList({"FT³/LT", "FT³/MT", "M³/LT", "M³/MT", "LT/M³", "MT/M³"}));
    EXPECT_EQ(unitsOf("Temperature"), QStringList({"Celsius", "Fahrenheit"}));
    EXPECT_EQ(unitsOf("Length"), QStringList({"CM", "MTR", "MM", "KM", "FT", "Mile", "Inches"}));
    EXPECT_EQ(unitsOf("Volume"), QStringList({"Milli litre", "Litre", "mm³", "cm³", "m³", "Feet³"}));
    EXPECT_EQ(unitsOf("Speed"), QStringList({"Km/hr", "m/s", "Miles/h", "Feet/s"}));
    EXPECT_TRUE(unitsOf("").isEmpty());
    // Names are matched with their case: "speed" is not "Speed" and has no units.
    EXPECT_TRUE(unitsOf("speed").isEmpty());
}

struct PairCase {
    // Plain UTF-8 literals. The tests turn them into QString with fromUtf8, which the cubed signs
    // in the unit names need.
    const char *category, *from, *to;
    double expected;
};

// Every ordered pair of every category at 12.345678: a value with more
// decimals than the 5 of the rounding, so the unrounded pairs (same unit,
// "CM" to "KM", millilitres and cm³) show as such.
const PairCase kEveryPair[] = {
    {"Stowage Factor", "FT³/LT", "FT³/LT", 12.345678},
    {"Stowage Factor", "FT³/LT", "FT³/MT", 12.1516},
    {"Stowage Factor", "FT³/LT", "M³/LT", 0.34951},
    {"Stowage Factor", "FT³/LT", "M³/MT", 0.34383},
    {"Stowage Factor", "FT³/LT", "LT/M³", 2.86074},
    {"Stowage Factor", "FT³/LT", "MT/M³", 2.90769},
    {"Stowage Factor", "FT³/MT", "FT³/LT", 12.54272},
    {"Stowage Factor", "FT³/MT", "FT³/MT", 12.345678},
    {"Stowage Factor", "FT³/MT", "M³/LT", 0.35506},
    {"Stowage Factor", "FT³/MT", "M³/MT", 0.34938},
    {"Stowage Factor", "FT³/MT", "LT/M³", 2.81579},
    {"Stowage Factor", "FT³/MT", "MT/M³", 2.862},
    {"Stowage Factor", "M³/LT", "FT³/LT", 436.02293},
    {"Stowage Factor", "M³/LT", "FT³/MT", 429.17108},
    {"Stowage Factor", "M³/LT", "M³/LT", 12.345678},
    {"Stowage Factor", "M³/LT", "M³/MT", 12.1463},
    {"Stowage Factor", "M³/LT", "LT/M³", 0.081},
    {"Stowage Factor", "M³/LT", "MT/M³", 0.08233},
    {"Stowage Factor", "M³/MT", "FT³/LT", 443.17811},
    {"Stowage Factor", "M³/MT", "FT³/MT", 436.21391},
    {"Stowage Factor", "M³/MT", "M³/LT", 12.54827},
    {"Stowage Factor", "M³/MT", "M³/MT", 12.345678},
    {"Stowage Factor", "M³/MT", "LT/M³", 0.07969},
    {"Stowage Factor", "M³/MT", "MT/M³", 0.081},
    {"Stowage Factor", "LT/M³", "FT³/LT", 2.86075},
    {"Stowage Factor", "LT/M³", "FT³/MT", 2.81579},
    {"Stowage Factor", "LT/M³", "M³/LT", 0.081},
    {"Stowage Factor", "LT/M³", "M³/MT", 0.07969},
    {"Stowage Factor", "LT/M³", "LT/M³", 12.345678},
    {"Stowage Factor", "LT/M³", "MT/M³", 12.54827},
    {"Stowage Factor", "MT/M³", "FT³/LT", 2.90769},
    {"Stowage Factor", "MT/M³", "FT³/MT", 2.862},
    {"Stowage Factor", "MT/M³", "M³/LT", 0.08233},
    {"Stowage Factor", "MT/M³", "M³/MT", 0.081},
    {"Stowage Factor", "MT/M³", "LT/M³", 12.1463},
    {"Stowage Factor", "MT/M³", "MT/M³", 12.345678},
    {"Temperature", "Celsius", "Celsius", 12.345678},
    {"Temperature", "Celsius", "Fahrenheit", 54.2},
    {"Temperature", "Fahrenheit", "Celsius", -10.9},
    {"Temperature", "Fahrenheit", "Fahrenheit", 12.345678},
    {"Length", "CM", "CM", 12.345678},
    {"Length", "CM", "MTR", 0.12346},
    {"Length", "CM", "MM", 123.45678},
    {"Length", "CM", "KM", 0.00012345678},
    {"Length", "CM", "FT", 0.40504},
    {"Length", "CM", "Mile", 8e-05},
    {"Length", "CM", "Inches", 4.8605},
    {"Length", "MTR", "CM", 1234.5678},
    {"Length", "MTR", "MTR", 12.345678},
    {"Length", "MTR", "MM", 12345.678},
    {"Length", "MTR", "KM", 0.01235},
    {"Length", "MTR", "FT", 40.50419},
    {"Length", "MTR", "Mile", 0.00767},
    {"Length", "MTR", "Inches", 486.05058},
    {"Length", "MM", "CM", 1.23457},
    {"Length", "MM", "MTR", 0.01235},
    {"Length", "MM", "MM", 12.345678},
    {"Length", "MM", "KM", 1e-05},
    {"Length", "MM", "FT", 0.0405},
    {"Length", "MM", "Mile", 1e-05},
    {"Length", "MM", "Inches", 0.48605},
    {"Length", "KM", "CM", 1234567.8},
    {"Length", "KM", "MTR", 12345.678},
    {"Length", "KM", "MM", 12345678.0},
    {"Length", "KM", "KM", 12.345678},
    {"Length", "KM", "FT", 40504.19421},
    {"Length", "KM", "Mile", 7.67125},
    {"Length", "KM", "Inches", 486050.57743},
    {"Length", "FT", "CM", 376.29627},
    {"Length", "FT", "MTR", 3.76296},
    {"Length", "FT", "MM", 3762.96265},
    {"Length", "FT", "KM", 0.00376},
    {"Length", "FT", "FT", 12.345678},
    {"Length", "FT", "Mile", 0.00234},
    {"Length", "FT", "Inches", 148.14814},
    {"Length", "Mile", "CM", 1986844.28152},
    {"Length", "Mile", "MTR", 19868.39343},
    {"Length", "Mile", "MM", 19868442.81523},
    {"Length", "Mile", "KM", 19.86839},
    {"Length", "Mile", "FT", 65185.17984},
    {"Length", "Mile", "Mile", 12.345678},
    {"Length", "Mile", "Inches", 782222.15808},
    {"Length", "Inches", "CM", 31.35802},
    {"Length", "Inches", "MTR", 0.31358},
    {"Length", "Inches", "MM", 313.58022},
    {"Length", "Inches", "KM", 0.00031},
    {"Length", "Inches", "FT", 1.02881},
    {"Length", "Inches", "Mile", 0.00019},
    {"Length", "Inches", "Inches", 12.345678},
    {"Volume", "Milli litre", "Milli litre", 12.345678},
    {"Volume", "Milli litre", "Litre", 0.01235},
    {"Volume", "Milli litre", "mm³", 12345.678},
    {"Volume", "Milli litre", "cm³", 12.345678},
    {"Volume", "Milli litre", "m³", 1e-05},
    {"Volume", "Milli litre", "Feet³", 0.00044},
    {"Volume", "Litre", "Milli litre", 12345.678},
    {"Volume", "Litre", "Litre", 12.345678},
    {"Volume", "Litre", "mm³", 12345678.0},
    {"Volume", "Litre", "cm³", 12345.678},
    {"Volume", "Litre", "m³", 0.01235},
    {"Volume", "Litre", "Feet³", 0.43599},
    {"Volume", "mm³", "Milli litre", 0.01235},
    {"Volume", "mm³", "Litre", 1e-05},
    {"Volume", "mm³", "mm³", 12.345678},
    {"Volume", "mm³", "cm³", 0.01235},
    {"Volume", "mm³", "m³", 0.0},
    {"Volume", "mm³", "Feet³", 0.0},
    {"Volume", "cm³", "Milli litre", 12.345678},
    {"Volume", "cm³", "Litre", 0.01235},
    {"Volume", "cm³", "mm³", 12345.678},
    {"Volume", "cm³", "cm³", 12.345678},
    {"Volume", "cm³", "m³", 1e-05},
    {"Volume", "cm³", "Feet³", 0.00044},
    {"Volume", "m³", "Milli litre", 12345678.0},
    {"Volume", "m³", "Litre", 12345.678},
    {"Volume", "m³", "mm³", 12345678000.0},
    {"Volume", "m³", "cm³", 12345678.0},
    {"Volume", "m³", "m³", 12.345678},
    {"Volume", "m³", "Feet³", 435.98391},
    {"Volume", "Feet³", "Milli litre", 349590.6701},
    {"Volume", "Feet³", "Litre", 349.59009},
    {"Volume", "Feet³", "mm³", 349590670.09899},
    {"Volume", "Feet³", "cm³", 349590.6701},
    {"Volume", "Feet³", "m³", 0.34959},
    {"Volume", "Feet³", "Feet³", 12.345678},
    {"Speed", "Km/hr", "Km/hr", 12.345678},
    {"Speed", "Km/hr", "m/s", 3.42938},
    {"Speed", "Km/hr", "Miles/h", 7.67123},
    {"Speed", "Km/hr", "Feet/s", 11.25111},
    {"Speed", "m/s", "Km/hr", 44.44444},
    {"Speed", "m/s", "m/s", 12.345678},
    {"Speed", "m/s", "Miles/h", 27.61654},
    {"Speed", "m/s", "Feet/s", 40.50419},
    {"Speed", "Miles/h", "Km/hr", 19.86839},
    {"Speed", "Miles/h", "m/s", 5.51901},
    {"Speed", "Miles/h", "Miles/h", 12.345678},
    {"Speed", "Miles/h", "Feet/s", 18.10704},
    {"Speed", "Feet/s", "Km/hr", 13.54667},
    {"Speed", "Feet/s", "m/s", 3.76296},
    {"Speed", "Feet/s", "Miles/h", 8.41753},
    {"Speed", "Feet/s", "Feet/s", 12.345678},
};

// Runs the whole table and then compares its size with what the converter offers, so a unit added
// to a category fails here until its rows are added as well.
TEST(UnitConverterCalc, EveryPairAtOneValue) {
    int checked = 0;
    for (const PairCase &c : kEveryPair) {
        const std::optional<double> r = convertUnit(QString::fromUtf8(c.category), QString::fromUtf8(c.from),
                                                    QString::fromUtf8(c.to), 12.345678);
        // Stops before the dereference below, as reading an empty optional would be undefined.
        ASSERT_TRUE(r.has_value()) << c.category << " " << c.from << " -> " << c.to;
        // An exact comparison again, which holds the rounding to five decimals (one for
        // temperatures) and also the pairs that are deliberately left unrounded: "CM" to "KM" must
        // keep 0.00012345678.
        EXPECT_EQ(*r, c.expected) << c.category << " " << c.from << " -> " << c.to;
        ++checked;
    }
    // 6x6 + 2x2 + 7x7 + 6x6 + 4x4 ordered pairs, the same unit twice included.
    EXPECT_EQ(checked, 36 + 4 + 49 + 36 + 16);
    int pairs = 0;
    // Sums the square of each category's unit count, because a unit paired with itself counts too.
    // The present lists give 141.
    for (const QString &cat : unitCategories()) pairs += int(unitsOf(cat).size() * unitsOf(cat).size());
    EXPECT_EQ(pairs, checked);
}

// One conversion together with the text the user sees, for the cases where the number's form
// matters as much as its value.
struct TextCase {
    const char *category, *from, *to;
    double value;
    const char *text;
};

class UnitConverterTextTest : public ::testing::TestWithParam<TextCase> {};

// Goes one step further than the pair table: the converted value also passes through numberText,
// which settles trailing zeros, the sign of zero and when an exponent is used.
TEST_P(UnitConverterTextTest, ShownNumber) {
    const TextCase &c = GetParam();
    const std::optional<double> r =
        convertUnit(QString::fromUtf8(c.category), QString::fromUtf8(c.from), QString::fromUtf8(c.to), c.value);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(numberText(*r), c.text);
}

// Some rows sit on an edge. -17.8 Celsius is -0.04 Fahrenheit, which rounds to a zero that keeps
// its minus sign. 0.05 from "CM" to "KM" stays 5e-7, as that pair is not rounded, while 1 mm³ in
// m³ is rounded to five decimals and becomes 0.0.
INSTANTIATE_TEST_SUITE_P(
    Examples, UnitConverterTextTest,
    ::testing::Values(TextCase{"Length", "MTR", "FT", 1, "3.28084"},
                      TextCase{"Stowage Factor", "FT³/LT", "M³/MT", 100, "2.785"},
                      TextCase{"Stowage Factor", "FT³/LT", "MT/M³", 1, "35.89743"},
                      // The factors are fixed to their digits, not inverses.
                      TextCase{"Stowage Factor", "FT³/LT", "LT/M³", 1, "35.3178"},
                      TextCase{"Stowage Factor", "LT/M³", "FT³/LT", 1, "35.31786"},
                      TextCase{"Temperature", "Celsius", "Fahrenheit", 100, "212.0"},
                      TextCase{"Temperature", "Celsius", "Fahrenheit", -40, "-40.0"},
                      TextCase{"Temperature", "Celsius", "Fahrenheit", -17.8, "-0.0"},
                      TextCase{"Temperature", "Fahrenheit", "Celsius", 100, "37.8"},
                      TextCase{"Length", "CM", "KM", 0.05, "5e-7"},
                      TextCase{"Length", "CM", "MTR", 0.05, "0.0005"},
                      TextCase{"Volume", "mm³", "m³", 1, "0.0"},
                      TextCase{"Volume", "Feet³", "mm³", 1, "28316846.6"},
                      TextCase{"Volume", "Milli litre", "cm³", 0.1234567, "0.1234567"},
                      TextCase{"Speed", "Km/hr", "Km/hr", 1.23456789, "1.23456789"},
                      // The multiplying stowage rules give 0 at a value of 0.
                      TextCase{"Stowage Factor", "FT³/LT", "M³/MT", 0, "0.0"}));

// An incomplete or unknown choice gives a real 0.0 and not an empty result. An empty optional does
// not equal 0.0, so these lines would fail if the two were mixed up.
TEST(UnitConverterCalc, PairsNotChosenGiveZero) {
    EXPECT_EQ(convertUnit("", "", "", 5), 0.0);
    EXPECT_EQ(convertUnit("Length", "", "FT", 5), 0.0);
    EXPECT_EQ(convertUnit("Length", "MTR", "", 5), 0.0);
    EXPECT_EQ(convertUnit("Stowage Factor", "", "FT³/MT", 5), 0.0);
    // A unit of another category, or written otherwise, is not a unit here.
    EXPECT_EQ(convertUnit("Length", "MTR", "Litre", 5), 0.0);
    EXPECT_EQ(convertUnit("Stowage Factor", "FT3/LT", "M³/MT", 5), 0.0);
    // The category name has to match in case as well. Both units are valid here, so the zero comes
    // from "length" alone.
    EXPECT_EQ(convertUnit("length", "MTR", "FT", 5), 0.0);
}

// Converting between volume per weight and weight per volume divides by the value, as in 35.3178 /
// x from "FT³/LT" to "LT/M³". At 0 there is no quotient, so the result is empty instead of an
// infinity or a misleading 0.
TEST(UnitConverterCalc, AReciprocalOfZeroHasNoValue) {
    // The two groups lie on opposite sides of the reciprocal. Crossing them gives eight pairs,
    // each tried in both directions.
    const QStringList perWeight = {"FT³/LT", "FT³/MT", "M³/LT", "M³/MT"};
    const QStringList perVolume = {"LT/M³", "MT/M³"};
    for (const QString &a : perWeight)
        for (const QString &b : perVolume) {
            EXPECT_FALSE(convertUnit("Stowage Factor", a, b, 0.0).has_value()) << a.toStdString();
            EXPECT_FALSE(convertUnit("Stowage Factor", b, a, 0.0).has_value()) << b.toStdString();
            // Negative zero compares equal to zero in floating point, yet dividing by it would
            // give minus infinity, so it has to be turned away in the same manner.
            EXPECT_FALSE(convertUnit("Stowage Factor", b, a, -0.0).has_value()) << b.toStdString();
            // The counterpart: the same pair has a value at 2.0, so the empty results above come
            // from the zero and not from an unknown unit name.
            EXPECT_TRUE(convertUnit("Stowage Factor", a, b, 2.0).has_value());
        }
    // Between the two weight-per-volume units the rule multiplies.
    EXPECT_EQ(convertUnit("Stowage Factor", "LT/M³", "MT/M³", 0.0), 0.0);
}

}  // namespace
}  // namespace orrin
