// The hold data import: workbooks written in the test by a second library,
// entered at the mean MID draft; the template downloaded from the
// application's own resources, picked, copied and applied on the screen.
#include "record_list_driver.h"
#include "ship_port_pages_fixture.h"

#include "app/controls/colored_button.h"
#include "app/ui/overlays.h"
#include "app/ui/picked_files.h"
#include "core/paths.h"
#include "io/cell_to_double.h"
#include "io/xlsx_reader.h"
#include "modules/cargo_trimming/cargo_trimming_hold_choice.h"
#include "modules/cargo_trimming/cargo_trimming_hold_data.h"
#include "modules/cargo_trimming/cargo_trimming_hold_data_panel.h"
#include "modules/cargo_trimming/cargo_trimming_lists.h"
#include "modules/cargo_trimming/cargo_trimming_port_controller.h"
#include "modules/cargo_trimming/cargo_trimming_port_screen.h"

#include "test_files.h"
#include "xlsx_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace orrin::test {
namespace {

using testing::FixtureSheet;
using testing::XlsxFixture;

class HoldDataImportTest : public ShipPortPagesTest {
protected:
    // The downloads directory is redirected into the temporary directory so the download test
    // writes nothing to the user's own folder. A message left showing is closed because the tests
    // read "no message" as success.
    void SetUp() override {
        ShipPortPagesTest::SetUp();
        setDownloadsDir(files_.filePath("Downloads"));
        Snackbars::closeShowing();
    }
    void TearDown() override {
        // The setting is not owned by the fixture object, while the directory it points to goes
        // away with files_, so it is cleared before the next test can use it.
        setDownloadsDir(QString());
        ShipPortPagesTest::TearDown();
    }

    // Drafts 8.0, 8.5, 9.0 with their LCF, TPC and MTC; LCGs in E2 to M2,
    // metres from midship and aft positive (CH 1, the foremost, 40 m forward,
    // each next hold 10 m further aft; CH 5 "12,5").
    QString writeTable(const std::function<void(FixtureSheet &)> &edit = {}) {
        FixtureSheet rows{{QStringLiteral("Draft"), QStringLiteral("LCF"), QStringLiteral("TPC"), QStringLiteral("MTC")},
                          {8.0, -1.234, 50.1, 200.0},
                          {8.5, -1.0, 50.5, 205.0},
                          {9.0, -0.8, 51.0, 210.0}};
        // Widens the first data row to column M, since the LCGs below are written by index into
        // cells 4 to 12. Hold h + 1 gets -40 + 10 * h, so CH 2 is at -30 and CH 9 at 40.
        rows[1].resize(13);
        for (int h = 0; h < 9; ++h) rows[1][std::size_t(4 + h)] = -40.0 + 10.0 * h;
        // Index 8 is CH 5. The text replaces the number 0.0 that the loop put there, so the import
        // has to parse a decimal comma.
        rows[1][8] = QStringLiteral("12,5");
        // The edit runs last, on the complete table, so a test can change or cut off anything set
        // above.
        if (edit) edit(rows);
        // The counter gives each table of a test its own file name, so a second call does not
        // overwrite the first.
        const QString path = files_.filePath(QStringLiteral("table%1.xlsx").arg(++written_));
        EXPECT_TRUE(XlsxFixture().rows(rows).write(path));
        return path;
    }

    // A controller with the case's MID drafts and the typed hydrostatics.
    void prepare(double mid, const QString &path) {
        // The 9.9 values and the LCGs 1.0 and 2.0 are markers that do not occur in the table: a
        // field that still holds its marker after the import was left alone. Call this before each
        // import, as the controller is shared by the whole test.
        c_.midLeft.fill(mid);
        c_.midRight.fill(mid);
        c_.lcf.fill(9.9);
        c_.tpc.fill(9.9);
        c_.mtc.fill(9.9);
        c_.lcgFirst.fill(1.0);
        c_.lcgSecond.fill(2.0);
        c_.chChoiceFirst.set("CH 2");
        c_.chChoiceSecond.set("CH 5");
        c_.fileUrlData.set(path);
        c_.fileUploadedData.set(true);
    }

    QTemporaryDir files_;
    int written_ = 0;
    CargoTrimmingPortController c_;
};

TEST_F(HoldDataImportTest, LooksUpTheTableAtTheMeanMidDraft) {
    const QString path = writeTable();
    struct Case {
        double mid, lcf, tpc, mtc;
    };
    // Covers a draft between two rows and two exact rows. The markers are filled in again on each
    // round, so a pass cannot come from the values of the round before.
    for (const Case &k : {Case{8.2, -1.14, 50.26, 202.0}, Case{8.5, -1.0, 50.5, 205.0}, Case{8.0, -1.23, 50.1, 200.0}}) {
        prepare(k.mid, path);
        applyTrimmingData(c_);
        EXPECT_FALSE(Snackbars::isShowing()) << k.mid;
        EXPECT_EQ(c_.lcf.value(), k.lcf) << k.mid;
        EXPECT_EQ(c_.tpc.value(), k.tpc) << k.mid;
        EXPECT_EQ(c_.mtc.value(), k.mtc) << k.mid;
        EXPECT_EQ(c_.mtc.text.text(), QString::number(k.mtc, 'f', 1)) << k.mid;
        // CH 2 is read from column F of the first data row, whatever the draft: the LCGs do not
        // depend on the look-up.
        EXPECT_EQ(c_.lcgFirst.value(), -30.0);
        EXPECT_EQ(c_.lcgSecond.value(), 12.5) << "a decimal comma reads as a point";
        EXPECT_EQ(c_.lcgSecond.text.text(), "12.5");
    }
    // Columns A to D hold the hydrostatics and E to M the nine holds; the one that reads "12,5"
    // counts as well.
    EXPECT_EQ(c_.tableColumns().size(), 13u) << "every numeric column is read";
}

// The import sets the LCGs first and looks up the draft second, so a failed look-up leaves new
// LCGs beside the old hydrostatics.
TEST_F(HoldDataImportTest, DraftOutsideTheTableIsAnErrorAfterTheLcgs) {
    const QString path = writeTable();
    // The order matters: 7.9 leaves an upper draft of 8.0 in the controller, and 9.5 on that same
    // controller must reset it to 0.0.
    for (double mid : {7.9, 9.5}) {
        prepare(mid, path);
        Snackbars::closeShowing();
        applyTrimmingData(c_);
        ASSERT_TRUE(Snackbars::isShowing()) << mid;
        EXPECT_EQ(Snackbars::title(), "Error");
        EXPECT_TRUE(Snackbars::message().startsWith("Check your details - ")) << Snackbars::message().toStdString();
        EXPECT_EQ(c_.lcgFirst.value(), -30.0) << "the hold LCGs are already set";
        EXPECT_EQ(c_.lcf.value(), 9.9);
        EXPECT_EQ(c_.tpc.value(), 9.9);
        EXPECT_EQ(c_.upperDraft(), mid < 8 ? 8.0 : 0.0) << "no stale upper draft";
    }
    // MID drafts not entered.
    prepare(0.0, path);
    c_.midLeft.fill(0.0);
    // The message from draft 9.5 would still be showing and would satisfy the check below by
    // itself.
    Snackbars::closeShowing();
    applyTrimmingData(c_);
    EXPECT_TRUE(Snackbars::isShowing());
}

TEST_F(HoldDataImportTest, ZeroLcfInTheBracketKeepsLcfOnly) {
    // Row 2 is draft 8.5, the upper end of the bracket for 8.2. Its LCF of 0 blocks the
    // interpolation of LCF alone, so that field keeps its marker and no error is raised.
    const QString path = writeTable([](FixtureSheet &rows) { rows[2][1] = 0.0; });
    prepare(8.2, path);
    applyTrimmingData(c_);
    EXPECT_FALSE(Snackbars::isShowing());
    EXPECT_EQ(c_.lcf.value(), 9.9);
    EXPECT_EQ(c_.tpc.value(), 50.26);
    EXPECT_EQ(c_.mtc.value(), 202.0);
}

TEST_F(HoldDataImportTest, NoHoldChosenKeepsTheLcgsAndStillLooksUp) {
    const QString path = writeTable();
    prepare(8.2, path);
    // With no hold name there is no column to take an LCG from, so both keep their markers. The
    // draft look-up does not depend on the choice and still runs.
    c_.chChoiceFirst.set(QString());
    c_.chChoiceSecond.set(QString());
    applyTrimmingData(c_);
    EXPECT_EQ(c_.lcgFirst.value(), 1.0);
    EXPECT_EQ(c_.lcgSecond.value(), 2.0);
    EXPECT_EQ(c_.lcf.value(), -1.14);
}

TEST_F(HoldDataImportTest, ColumnsOfLaterSheetsFollowAndFarCellsDoNotHang) {
    const QString path = files_.filePath("two.xlsx");
    XlsxFixture fx;
    fx.sheet("Drafts").text(0, 0, "Draft").number(1, 0, 8.0).number(2, 0, 8.5).text(0, 1, "LCF");
    // Row and column count from 0, so this is the last cell a sheet can have. Walking the full
    // rectangle up to it would mean about 17 billion cells. Being text, it must not count as a
    // column either, or TPC and MTC would shift.
    fx.number(1, 1, -1.2).number(2, 1, -1.0);
    // A cell at the far corner of the sheet: the table is read by its stored cells.
    fx.text(1048575, 16383, "end");
    // The two columns of the second sheet become the third and fourth of the table, TPC and MTC.
    // Draft 8.25 is halfway between the rows, so each expected value is the middle of its pair.
    fx.sheet("Hydro").number(1, 0, 50.0).number(2, 0, 51.0).number(1, 1, 200.0).number(2, 1, 210.0);
    ASSERT_TRUE(fx.write(path));
    prepare(8.25, path);
    QElapsedTimer timer;
    timer.start();
    applyTrimmingData(c_);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(Snackbars::isShowing()) << Snackbars::message().toStdString();
    EXPECT_EQ(c_.lcf.value(), -1.1);
    EXPECT_EQ(c_.tpc.value(), 50.5);
    EXPECT_EQ(c_.mtc.value(), 205.0);
}

TEST_F(HoldDataImportTest, UnreadableFilesAreErrors) {
    const QString notXlsx = files_.filePath("notes.xlsx");
    testing::writeFile(notXlsx, "not a workbook");
    const QString threeColumns = writeTable([](FixtureSheet &rows) {
        for (auto &r : rows) r.resize(3);
    });
    // Three different failures end in the same error: a file that is no workbook, a path that does
    // not exist, and a proper workbook with one column too few for the look-up.
    for (const QString &path : {notXlsx, files_.filePath("missing.xlsx"), threeColumns}) {
        prepare(8.2, path);
        Snackbars::closeShowing();
        applyTrimmingData(c_);
        EXPECT_TRUE(Snackbars::isShowing()) << path.toStdString();
        EXPECT_EQ(Snackbars::title(), "Error");
        EXPECT_EQ(c_.lcf.value(), 9.9);
    }
}

TEST_F(HoldDataImportTest, TemplateTakesLcgsAndLcfFromMidshipAftPositive) {
    // The final drafts share the trim change as (LBP/2 - LCF) aft and the
    // split puts the moment on the holds by LCG - LCF: both take LCF and the
    // LCGs as metres from midship, positive aft. The template's example ship
    // and its headers must say the same, or a user copies the wrong sign.
    const QString path = files_.filePath("template.xlsx");
    testing::writeFile(path, testing::readAll(QString::fromLatin1(kHoldDataTemplateResource)));
    const XlsxOpenResult opened = XlsxWorkbook::open(path);
    ASSERT_TRUE(opened) << opened.error.toStdString();
    const XlsxSheet &sheet = opened.workbook->sheets().at(0);
    EXPECT_TRUE(sheet.cell(0, 1).asText().contains("+ aft")) << sheet.cell(0, 1).asText().toStdString();
    double previous = -1e9;
    for (int hold = 0; hold < 9; ++hold) {
        // An unreadable cell becomes NaN, and since each comparison with NaN is false, a missing
        // LCG fails here instead of passing as 0.
        const double lcg = cellToDouble(sheet.cell(1, 4 + hold)).value_or(std::nan(""));
        EXPECT_GT(lcg, previous) << "CH " << hold + 1 << " lies aft of the hold before it";
        previous = lcg;
    }
    // The fallback of 0 fails the strict comparison, so an unreadable cell is not taken for a hold
    // on the right side of midship.
    EXPECT_LT(cellToDouble(sheet.cell(1, 4)).value_or(0), 0.0) << "CH 1, the foremost hold, is forward of midship";
    EXPECT_GT(cellToDouble(sheet.cell(1, 12)).value_or(0), 0.0) << "CH 9, the aftmost hold, is aft of midship";
    EXPECT_TRUE(sheet.cell(0, 13).asText().contains("+ aft")) << "the header says how the LCGs are signed";
}

TEST_F(HoldDataImportTest, TemplateFromTheResourcesIsDownloadedPickedAndApplied) {
    const QByteArray templ = testing::readAll(QString::fromLatin1(kHoldDataTemplateResource));
    // If the resource could not be read, the later comparisons could match one empty file with
    // another, so the test stops here.
    ASSERT_FALSE(templ.isEmpty());
    auto *list = nav()->open<CargoTrimmingPortListScreen>(42);
    ASSERT_TRUE(list->controller()->addPort(42));
    settle();
    tapRow(list->listView(), 0);
    (**clock_).advance(100);
    settle();
    auto *s = qobject_cast<CargoTrimmingPortScreen *>(nav()->currentPage());
    ASSERT_TRUE(s);

    QTest::mouseClick(s->autoDataSwitch(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(s->controller()->autoData());
    CargoTrimmingHoldDataPanel *panel = s->holdDataPanel();
    ASSERT_TRUE(panel->isVisible());
    // The switch shows the panel, but the apply button stays hidden until a file has been picked.
    EXPECT_FALSE(panel->applyButton()->isVisible());

    const QString downloads = files_.filePath("Downloads");
    Snackbars::closeShowing();
    QTest::mouseClick(panel->downloadButton(), Qt::LeftButton);
    EXPECT_EQ(testing::readAll(downloads + "/Data.xlsx"), templ);
    EXPECT_EQ(Snackbars::title(), "Download");
    EXPECT_EQ(Snackbars::message(), "File - Data.xlsx has been uploaded\n" + QDir::toNativeSeparators(downloads));
    // A second download never replaces the first (it may be filled in by now).
    testing::writeFile(downloads + "/Data.xlsx", "filled in");
    QTest::mouseClick(panel->downloadButton(), Qt::LeftButton);
    EXPECT_EQ(testing::readAll(downloads + "/Data.xlsx"), "filled in");
    EXPECT_EQ(testing::readAll(downloads + "/Data (1).xlsx"), templ);
    EXPECT_EQ(Snackbars::message(), "File - Data (1).xlsx has been uploaded\n" + QDir::toNativeSeparators(downloads));

    // Stands in for the file dialog while it is in scope, so it must exist before the upload
    // button is clicked. It picks the second download, as the first now holds other text.
    ScopedXlsxFilePicker picker([&](QWidget *) { return downloads + "/Data (1).xlsx"; });
    QTest::mouseClick(panel->uploadButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(s->controller()->fileUploadedData());
    // The picked file can be moved or edited afterwards without changing what is applied, because
    // the controller points to a different file with the same bytes.
    EXPECT_NE(s->controller()->fileUrlData(), downloads + "/Data (1).xlsx") << "the import reads its own copy";
    EXPECT_EQ(testing::readAll(s->controller()->fileUrlData()), templ);
    EXPECT_TRUE(panel->loadedMark()->isVisible());
    ASSERT_TRUE(panel->applyButton()->isVisible());

    // The index counts from 0, so it is one less than the hold number. The two MID drafts below
    // average 11.25, the draft at which the template is looked up.
    s->firstHold()->comboBox()->setCurrentIndex(6);   // CH 7
    s->secondHold()->comboBox()->setCurrentIndex(2);  // CH 3
    typeInto(s->numberField("midLeft"), "11.2");
    typeInto(s->numberField("midRight"), "11.3");
    Snackbars::closeShowing();
    QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
    EXPECT_FALSE(Snackbars::isShowing()) << Snackbars::message().toStdString();
    EXPECT_EQ(s->numberField("lcgFirst")->text(), "44.0");
    EXPECT_EQ(s->numberField("lcgSecond")->text(), "-60.0");
    EXPECT_EQ(s->numberField("lcf")->text(), "-4.7");
    EXPECT_EQ(s->numberField("tpc")->text(), "118.35");
    EXPECT_EQ(s->numberField("mtc")->text(), "1810.0");
    // The text in the field and the number behind it must agree, as the calculation uses the
    // number.
    EXPECT_EQ(s->controller()->lcf.value(), -4.7);
}

}  // namespace
}  // namespace orrin::test
