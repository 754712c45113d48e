// The hydrostatics step's apply on the two survey controllers.
#include "modules/draft_survey/hydrostatic_import.h"

#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "core/number_text.h"
#include "modules/draft_survey/final_survey_controller.h"
#include "modules/draft_survey/initial_survey_controller.h"
#include "survey_test_support.h"
#include "xlsx_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace orrin {
namespace {

// Drafts every 0.25 m from 2.0 to 12.0; displacement and MTC follow the draft.
QString writeTable(const QTemporaryDir &dir) {
    // Writes 41 rows. Quarter steps are exact in binary, so drafts and displacements computed from
    // them later can be compared without a tolerance.
    testing::FixtureSheet s{{QString("Draft"), QString("Displ"), QString("TPC"), QString("LCF"), QString("MTC")}};
    for (int i = 0; i <= 40; ++i) {
        const double d = 2.0 + 0.25 * i;
        s.push_back({d, 1000.0 * d, 20.0 + d, 50.0 - d, 100.0 + 10 * d});
    }
    const QString path = dir.filePath("07032025101530_Hydrostatic.xlsx");
    EXPECT_TRUE(testing::XlsxFixture().rows(s).write(path));
    return path;
}

// Runs the same checks on either survey controller, which works as long as both offer the member
// names used here.
template <class C>
void checkApply(const QString &path) {
    C c;
    test::typeReferenceSurvey(c);
    // Stale table cells that the apply must replace.
    for (SurveyInput *in : {&c.draft1, &c.draft3, &c.mtcTwo6}) test::typeInto(*in, "1");
    // This overload of applyHydrostaticTable takes only the controller, so the path must be in
    // urlFile before the call.
    c.urlFile.set(path);
    const std::optional<double> mmm = c.calcMmmRounded();
    ASSERT_TRUE(mmm.has_value());
    // Finds the expected lower row by rounding down to a quarter: 6.1 / 0.25 = 24.4, floored to
    // 24, gives 6.0.
    const double lower = std::floor(*mmm / 0.25) * 0.25;
    // A draft that is on a row brackets itself; otherwise the upper row is the next quarter, 6.25
    // for 6.1.
    const double upper = lower == *mmm ? lower : lower + 0.25;

    const HydrostaticApplyResult r = applyHydrostaticTable(c);
    ASSERT_TRUE(r) << r.error.toStdString();
    EXPECT_EQ(Snackbars::title(), "Success");
    EXPECT_EQ(c.draft1.value.get(), lower);
    EXPECT_EQ(c.draft3.value.get(), upper);
    EXPECT_EQ(c.draft1.text.text(), numberQText(lower));
    EXPECT_EQ(c.displ3.value.get(), 1000.0 * upper);
    EXPECT_EQ(c.displ3.text.text(), numberQText(1000.0 * upper));
    // The third block is looked up from its own draft, so its lower row is worked out again and
    // not derived from the first one.
    const double minusLower = std::floor(*c.calcMmmMinusHalf() / 0.25) * 0.25;
    EXPECT_EQ(c.mtcTwo1.value.get(), minusLower);
    EXPECT_EQ(c.mtcTwo4.value.get(), 100.0 + 10 * minusLower);
    // The size is asserted because the next line indexes the first column.
    ASSERT_EQ(c.hydrostaticColumns.get().size(), 5u);
    EXPECT_EQ(c.hydrostaticColumns.get()[0].size(), 41u);
    // The interpolated displacement now follows from the applied rows.
    ASSERT_TRUE(c.calcDispl().has_value());
    // Displacement is 1000 times the draft in each row, so linear interpolation between any two
    // rows gives 1000 times MMM. The tolerance covers rounding.
    EXPECT_NEAR(*c.calcDispl(), 1000.0 * *mmm, 1e-6);
}

class HydrostaticSurveyApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no controller is built on storage that
        // did not open.
        ASSERT_TRUE(storage_.ok()) << storage_.error().toStdString();
        Translator::install("en_EN", AppTranslations::keys());
    }
    void TearDown() override { Translator::clear(); }
    test::SurveyStorage storage_;
    QTemporaryDir dir_;
};

TEST_F(HydrostaticSurveyApplyTest, InitialSurvey) { checkApply<InitialSurveyController>(writeTable(dir_)); }

TEST_F(HydrostaticSurveyApplyTest, FinalSurvey) { checkApply<FinalSurveyController>(writeTable(dir_)); }

TEST_F(HydrostaticSurveyApplyTest, AFileMovedAwayIsAnErrorAndEmptiesTheColumns) {
    InitialSurveyController c;
    test::typeReferenceSurvey(c);
    c.urlFile.set(writeTable(dir_));
    // A successful apply first fills the columns, so finding them empty later shows that the
    // failed apply cleared them.
    ASSERT_TRUE(applyHydrostaticTable(c));
    QFile::remove(c.urlFile.get());
    // Typed after the good apply, so the last check can show that a failed one leaves the cell as
    // the user typed it.
    test::typeInto(c.draft1, "1");
    EXPECT_FALSE(applyHydrostaticTable(c));
    EXPECT_EQ(Snackbars::title(), "Error");
    EXPECT_TRUE(c.hydrostaticColumns.get().empty());
    EXPECT_EQ(c.draft1.value.get(), 1.0);
}

}  // namespace
}  // namespace orrin
