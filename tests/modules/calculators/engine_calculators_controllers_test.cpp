// The controllers of the main-engine power, squat and UKC, propeller slip
// and unit converter pages: their results follow the numbers, reset empties
// what it should and keeps what it should.
#include "modules/calculators/me_power/me_power_controller.h"
#include "modules/calculators/slip/slip_controller.h"
#include "modules/calculators/squat_ukc/squat_ukc_controller.h"
#include "modules/calculators/unit_converter/unit_converter_controller.h"

#include <gtest/gtest.h>

namespace orrin {
namespace {

// Sets the text and the number separately, so a test can check that a reset empties both.
// QString::number writes at most six significant digits, so a longer value would leave the two
// unequal.
void enter(CalculatorField &f, double v) {
    f.text.setTextFromUser(QString::number(v));
    f.number.set(v);
}

TEST(MePowerCalcControllerTest, ResetEmptiesEveryFieldAndNumber) {
    MePowerCalcController c;
    const double values[] = {0.9911, 45, 0.00064, 171, 10200, 33.5, 41.2, 15000};
    // Pairs with values by position: the last number, 15000, goes to ratingHp.
    CalculatorField *fields[] = {&c.sgAt15, &c.inletTemperature, &c.coefficient, &c.sfoc,
                                 &c.shopTrialLcv, &c.consumption, &c.netSpecificEnergy, &c.ratingHp};
    for (int i = 0; i < 8; ++i) enter(*fields[i], values[i]);
    EXPECT_EQ(c.totalBhp(), 10707.0);
    // The comparison is exact, so the controller has to return a rounded value: 10707 of 15000 is
    // 71.38 percent, expected as 71.4.
    EXPECT_EQ(c.loadPercent(), 71.4);
    c.reset();
    for (CalculatorField *f : fields) {
        EXPECT_TRUE(f->text.text().isEmpty());
        EXPECT_EQ((*f)(), 0.0);
    }
    EXPECT_EQ(c.correctedSg(), 0.0);
    EXPECT_EQ(c.totalBhp(), 0.0);
}

TEST(SquatUkcCalcControllerTest, ResetKeepsThePanelAsItIs) {
    SquatUkcCalcController c;
    EXPECT_FALSE(c.showUkc());
    c.toggleUkcPanel();
    EXPECT_TRUE(c.showUkc());
    enter(c.displacement, 50000);
    enter(c.length, 200);
    enter(c.breadth, 32);
    enter(c.draft, 12);
    enter(c.speed, 10);
    enter(c.maxDraft, 12.5);
    enter(c.transitSpeed, 8);
    enter(c.channelDepth, 15);
    // The block coefficient is 50000 / (200 × 32 × 12) = 0.651, and 0.651 × 8 × 8 / 50 gives 0.83.
    // The speed of 10 would give 1.3, so this also proves that the transit speed is used.
    EXPECT_EQ(c.ukcSquat(), 0.83);
    EXPECT_EQ(c.underKeelClearance(), 1.67);
    c.reset();
    EXPECT_TRUE(c.showUkc());
    for (CalculatorField *f : {&c.displacement, &c.length, &c.breadth, &c.draft, &c.speed, &c.maxDraft,
                               &c.transitSpeed, &c.channelDepth}) {
        EXPECT_TRUE(f->text.text().isEmpty());
        EXPECT_EQ((*f)(), 0.0);
    }
    // The second round starts from a closed panel: a reset that forced the panel open would pass
    // the check above and fail here.
    c.toggleUkcPanel();
    c.reset();
    EXPECT_FALSE(c.showUkc());
}

TEST(SlipCalcControllerTest, ResultsAndReset) {
    SlipCalcController c;
    // 1852 mm is a thousandth of a nautical mile, so the 900 revolutions counted below make 0.9
    // nm; in 0.25 hours that is 60 rpm and 3.6 knots.
    enter(c.pitch, 1852);
    enter(c.dailyDistance, 0.8);
    enter(c.steamingTime, 0.25);
    enter(c.counterActual, 1000);
    enter(c.counterPrevious, 100);
    EXPECT_EQ(c.rpm(), 60.0);
    EXPECT_EQ(c.engineSpeed(), 3.6);
    EXPECT_EQ(c.engineDistance(), 0.9);
    EXPECT_EQ(c.slipPercent(), 11.11);
    enter(c.counterPrevious, 1000);
    // Equal readings leave no engine distance to divide by, so the slip is absent rather than
    // zero. After the reset it is present again: an empty optional would not equal 0.0.
    EXPECT_FALSE(c.slipPercent().has_value());
    c.reset();
    EXPECT_TRUE(c.pitch.text.text().isEmpty());
    EXPECT_EQ(c.slipPercent(), 0.0);
}

TEST(UnitConverterControllerTest, CategoryChoiceEmptiesBothUnits) {
    UnitConverterController c;
    EXPECT_EQ(c.conversionResultText(), "0.0");
    enter(c.inputValue, 1);
    c.chooseCategory("Length");
    c.chooseFromUnit("MTR");
    c.chooseToUnit("FT");
    EXPECT_EQ(c.conversionResultText(), "3.28084 FT");
    // The same category again empties the units too; the value stays.
    c.chooseCategory("Length");
    EXPECT_TRUE(c.fromUnit().isEmpty());
    EXPECT_TRUE(c.toUnit().isEmpty());
    EXPECT_EQ(c.inputValue(), 1.0);
    EXPECT_EQ(c.conversionResultText(), "0.0");
    c.chooseToUnit("KM");
    // A target unit without a source unit converts nothing, but its name still follows the zero.
    EXPECT_EQ(c.conversionResultText(), "0.0 KM");
}

TEST(UnitConverterControllerTest, AReciprocalOfZeroShowsThePlaceholder) {
    UnitConverterController c;
    c.chooseCategory("Stowage Factor");
    c.chooseFromUnit("FT³/LT");
    c.chooseToUnit("MT/M³");
    // Going from volume per weight to weight per volume takes a reciprocal, and the untouched
    // value counts as 0.
    EXPECT_EQ(c.conversionResultText(), "— MT/M³");
    enter(c.inputValue, 1);
    EXPECT_EQ(c.conversionResultText(), "35.89743 MT/M³");
}

TEST(UnitConverterControllerTest, ResetEmptiesValueAndChoices) {
    UnitConverterController c;
    enter(c.inputValue, 100);
    c.chooseCategory("Temperature");
    c.chooseFromUnit("Celsius");
    c.chooseToUnit("Fahrenheit");
    EXPECT_EQ(c.conversionResultText(), "212.0 Fahrenheit");
    c.reset();
    EXPECT_TRUE(c.inputValue.text.text().isEmpty());
    EXPECT_EQ(c.inputValue(), 0.0);
    EXPECT_TRUE(c.unitCategory().isEmpty());
    EXPECT_TRUE(c.fromUnit().isEmpty());
    EXPECT_TRUE(c.toUnit().isEmpty());
    EXPECT_TRUE(c.units().isEmpty());
    EXPECT_EQ(c.conversionResultText(), "0.0");
}

}  // namespace
}  // namespace orrin
