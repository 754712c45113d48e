/*
 * Writes small workbooks, applies them to sixteen survey cells and checks which cells change, what
 * they hold and which snackbar appears. Each test builds a sheet, saves it through the fixture's
 * write and passes the path, three drafts and pointers to the cells to applyHydrostaticTable. The
 * blocks are filled in the order MMM, MMM + 0.5, MMM - 0.5, and the first draft outside the table
 * stops the filling, so earlier blocks may be filled while later ones stay stale. An unreadable
 * table changes no cell.
 */
#include "modules/draft_survey/hydrostatic_import.h"

#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "xlsx_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <memory>

namespace orrin {
namespace {

using testing::FixtureCell;
using testing::FixtureSheet;
using testing::XlsxFixture;

// The sixteen cells of a survey, each starting from a stale value that no
// table below contains, so an untouched cell is easy to see.
constexpr double kStale = -111.0;
// The values index both arrays of SurveyCells, and kCellCount, being last, gives their size. A new
// cell must go before it.
enum Cell {
    Draft1, Draft3, Displ1, Displ3, Tpc1, Tpc3, Lcf1, Lcf3,
    MtcOne1, MtcOne3, MtcOne4, MtcOne6, MtcTwo1, MtcTwo3, MtcTwo4, MtcTwo6, kCellCount
};

// Stands in for the survey form: each cell is a text field and a number under the same index, both
// starting stale.
struct SurveyCells {
    std::array<TextFieldController, kCellCount> text;
    std::array<ObservableDouble, kCellCount> number;
    SurveyCells() {
        for (int i = 0; i < kCellCount; ++i) {
            number[i].set(kStale);
            text[i].setText(QStringLiteral("stale"));
        }
    }
    // Returns pointers into this object, so the SurveyCells must outlive any use of the result.
    HydrostaticCell cell(Cell c) { return {&text[c], &number[c]}; }
    HydrostaticCells cells() {
        // The initialisation is positional, so this order has to match the field order of
        // HydrostaticCells. Two swapped entries would still compile and would send values to the
        // wrong cells.
        return {cell(Draft1),  cell(Draft3),  cell(Displ1),  cell(Displ3),  cell(Tpc1),    cell(Tpc3),
                cell(Lcf1),    cell(Lcf3),    cell(MtcOne1), cell(MtcOne3), cell(MtcOne4), cell(MtcOne6),
                cell(MtcTwo1), cell(MtcTwo3), cell(MtcTwo4), cell(MtcTwo6)};
    }
    double operator[](Cell c) const { return number[c].get(); }
    // Both halves must still be stale, so a write to the number alone or the text alone counts as
    // a change.
    bool untouched(Cell c) const { return number[c].get() == kStale && text[c].text() == QLatin1String("stale"); }
};

const std::vector<FixtureCell> kHeading = {QString("Draft"), QString("Displ"), QString("TPC"), QString("LCF"),
                                           QString("MTC")};

// Drafts 5.0 to 7.0 by 0.5; every value is a function of the draft, so a
// filled cell says which row it came from.
FixtureSheet table() {
    FixtureSheet s{kHeading};
    // The last row, i = 4, is draft 7.0 with displacement 13000, TPC 32, LCF 5.4 and MTC 198.
    for (int i = 0; i <= 4; ++i) {
        const double d = 5.0 + 0.5 * i;
        s.push_back({d, 9000.0 + 1000 * i, 28.0 + i, 5.0 + 0.1 * i, 190.0 + 2 * i});
    }
    return s;
}
// Recovers the row index from the draft and repeats the formula of table(): for 6.5 the index is
// 3, giving 12000. Half steps are exact in binary, so the results can be compared with EXPECT_EQ.
double displAt(double d) { return 9000.0 + 1000 * (d - 5.0) / 0.5; }
double mtcAt(double d) { return 190.0 + 2 * (d - 5.0) / 0.5; }

// The order is the draft itself, then plus a half, then minus a half.
HydrostaticDrafts draftsAround(double mmm) { return {mmm, mmm + 0.5, mmm - 0.5}; }

class HydrostaticImportTest : public ::testing::Test {
protected:
    void SetUp() override { Translator::install("en_EN", AppTranslations::keys()); }
    void TearDown() override { Translator::clear(); }

    QString write(const std::vector<FixtureSheet> &sheets) {
        // The counter gives each call its own file, so a test can prepare several workbooks and
        // read them later without one overwriting another.
        const QString path = dir_.filePath(QStringLiteral("table%1.xlsx").arg(++n_));
        XlsxFixture fx;
        for (const FixtureSheet &s : sheets) fx.rows(s);
        EXPECT_TRUE(fx.write(path));
        return path;
    }

    QTemporaryDir dir_;
    int n_ = 0;
};

// Holds the expected drafts only; the expected displacement, TPC, LCF and MTC are computed from
// them in the loop.
struct BracketCase {
    const char *name;
    double mmm;
    double draft1, draft3, mtcOne1, mtcOne3, mtcTwo1, mtcTwo3;
};

// Each of the three drafts is looked up separately. For MMM 6.2 the rows around it are 6.0 and
// 6.5, those around 6.7 are 6.5 and 7.0, and those around 5.7 are 5.5 and 6.0. A draft that is
// itself in the table gives the same row twice.
TEST_F(HydrostaticImportTest, FillsTheRowsAroundEachDraft) {
    const BracketCase cases[] = {
        {"MMM on a table draft", 6.0, 6.0, 6.0, 6.5, 6.5, 5.5, 5.5},
        {"MMM between two drafts", 6.2, 6.0, 6.5, 6.5, 7.0, 5.5, 6.0},
        {"MMM on the first draft plus half", 5.5, 5.5, 5.5, 6.0, 6.0, 5.0, 5.0},
    };
    const QString path = write({table()});
    for (const BracketCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh stale cells for each case, so values from the previous case cannot pass as results
        // of this one.
        SurveyCells s;
        const HydrostaticApplyResult r = applyHydrostaticTable(path, draftsAround(c.mmm), s.cells());
        EXPECT_TRUE(r) << r.error.toStdString();
        EXPECT_EQ(Snackbars::title(), "Success");
        EXPECT_EQ(Snackbars::message(), "Data applied successfully");
        EXPECT_EQ(s[Draft1], c.draft1);
        EXPECT_EQ(s[Draft3], c.draft3);
        EXPECT_EQ(s[Displ1], displAt(c.draft1));
        EXPECT_EQ(s[Displ3], displAt(c.draft3));
        // TPC rises by 1 per row and there are two rows per unit of draft, hence the factor 2:
        // draft 6.0 gives 30.
        EXPECT_DOUBLE_EQ(s[Tpc1], 28.0 + (c.draft1 - 5.0) * 2);
        // LCF rises by 0.1 per row, so by 0.2 per unit of draft. As 0.1 has no exact binary form,
        // the comparison allows for rounding.
        EXPECT_DOUBLE_EQ(s[Lcf3], 5.0 + (c.draft3 - 5.0) * 0.2);
        EXPECT_EQ(s[MtcOne1], c.mtcOne1);
        EXPECT_EQ(s[MtcOne3], c.mtcOne3);
        // In the MTC blocks, cells 1 and 3 hold the lower and upper draft, while 4 and 6 hold the
        // MTC values of those same rows.
        EXPECT_EQ(s[MtcOne4], mtcAt(c.mtcOne1));
        EXPECT_EQ(s[MtcOne6], mtcAt(c.mtcOne3));
        EXPECT_EQ(s[MtcTwo1], c.mtcTwo1);
        EXPECT_EQ(s[MtcTwo3], c.mtcTwo3);
        EXPECT_EQ(s[MtcTwo4], mtcAt(c.mtcTwo1));
        EXPECT_EQ(s[MtcTwo6], mtcAt(c.mtcTwo3));
        // The text fields show the same numbers as the observables.
        EXPECT_EQ(s.text[Draft1].text(), QString::number(c.draft1, 'f', 1));
        EXPECT_EQ(s.text[Displ3].text(), QString::number(displAt(c.draft3), 'f', 1));
    }
}

// With MMM 6.0 the three lookups are 6.0, 6.5 and 5.5, all of them table drafts, so lower and
// upper come from one row in every block.
TEST_F(HydrostaticImportTest, EqualDraftGivesEqualLowerAndUpperValues) {
    SurveyCells s;
    ASSERT_TRUE(applyHydrostaticTable(write({table()}), draftsAround(6.0), s.cells()));
    const std::pair<Cell, Cell> pairs[] = {{Displ1, Displ3}, {Tpc1, Tpc3}, {Lcf1, Lcf3}, {MtcOne4, MtcOne6},
                                           {MtcTwo4, MtcTwo6}};
    for (auto [lower, upper] : pairs)
        EXPECT_EQ(s[lower], s[upper]);
    // A whole number keeps one decimal in the text field.
    EXPECT_EQ(s.text[Draft1].text(), "6.0");
    EXPECT_EQ(s.text[Draft3].text(), "6.0");
}

// The table ends at 7.0, so the first lookup fails. MMM - 0.5 = 6.7 would lie inside, yet its
// cells stay stale too, because nothing is filled after a failed block.
TEST_F(HydrostaticImportTest, MmmAboveTheTableIsAnErrorAndFillsNothing) {
    SurveyCells s;
    const HydrostaticApplyResult r = applyHydrostaticTable(write({table()}), draftsAround(7.2), s.cells());
    EXPECT_FALSE(r);
    EXPECT_EQ(Snackbars::title(), "Error");
    EXPECT_TRUE(Snackbars::message().startsWith("Check your details - ")) << Snackbars::message().toStdString();
    EXPECT_TRUE(Snackbars::message().contains("MMM")) << Snackbars::message().toStdString();
    for (int c = 0; c < kCellCount; ++c) EXPECT_TRUE(s.untouched(Cell(c))) << "cell " << c;
}

TEST_F(HydrostaticImportTest, MmmPlusHalfAboveTheTableKeepsTheMtcCellsStale) {
    SurveyCells s;
    // MMM 6.8 lies inside, MMM + 0.5 = 7.3 above the last draft.
    EXPECT_FALSE(applyHydrostaticTable(write({table()}), draftsAround(6.8), s.cells()));
    // The block before the failure keeps its new values; a failed apply does not roll back what it
    // has already filled.
    EXPECT_EQ(s[Draft1], 6.5);
    EXPECT_EQ(s[Draft3], 7.0);
    // MMM - 0.5 = 6.3 is inside the table, but its block comes after the failed one and is
    // therefore not filled.
    for (Cell c : {MtcOne1, MtcOne3, MtcOne4, MtcOne6, MtcTwo1, MtcTwo3, MtcTwo4, MtcTwo6})
        EXPECT_TRUE(s.untouched(c)) << "cell " << c;
    EXPECT_EQ(Snackbars::title(), "Error");
}

// MMM 5.2 and MMM + 0.5 = 5.7 lie inside the table, while MMM - 0.5 = 4.7 is below its first draft
// 5.0. Only the last block fails, so the result is an error with twelve cells filled.
TEST_F(HydrostaticImportTest, MmmMinusHalfBelowTheTableFillsTheFirstTwoBlocksOnly) {
    SurveyCells s;
    const HydrostaticApplyResult r = applyHydrostaticTable(write({table()}), draftsAround(5.2), s.cells());
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error.contains("MMM - 0.5")) << r.error.toStdString();
    EXPECT_EQ(Snackbars::title(), "Error");
    EXPECT_EQ(s[Draft1], 5.0);
    EXPECT_EQ(s[Draft3], 5.5);
    EXPECT_DOUBLE_EQ(s[Lcf3], 5.1);
    EXPECT_EQ(s[MtcOne1], 5.5);
    EXPECT_EQ(s[MtcOne3], 6.0);
    EXPECT_EQ(s[MtcOne6], mtcAt(6.0));
    for (Cell c : {MtcTwo1, MtcTwo3, MtcTwo4, MtcTwo6}) EXPECT_TRUE(s.untouched(c)) << "cell " << c;
}

TEST_F(HydrostaticImportTest, ReadsAroundTextColumnsAcrossSheetsAndDecimalCommas) {
    // First sheet: a text column between draft and displacement, and a draft
    // written as text with a decimal comma. Second sheet continues the table.
    FixtureSheet first{{QString("Draft"), QString("Note"), QString("Displ"), QString("TPC"), QString("LCF"),
                        QString("MTC")},
                       {6.0, QString("a"), 11000.0, 30.0, 5.2, 194.0},
                       {QString("7,25"), QString("b"), 13500.0, 32.5, 5.45, 199.0}};
    FixtureSheet second{kHeading, {8.0, 15000.0, 34.0, 5.6, 202.0}, {8.5, 16000.0, 35.0, 5.7, 204.0}};
    SurveyCells s;
    // The lookups are 7.5 between 7.25 and 8.0, 8.0 exactly on a row, and 7.0 between 6.0 and
    // 7.25. The first one spans the two sheets, so it works only if their rows form one table.
    const HydrostaticApplyResult r = applyHydrostaticTable(write({first, second}), draftsAround(7.5), s.cells());
    ASSERT_TRUE(r) << r.error.toStdString();
    EXPECT_EQ(s[Draft1], 7.25);
    EXPECT_EQ(s.text[Draft1].text(), "7.25");
    EXPECT_EQ(s[Draft3], 8.0);
    EXPECT_EQ(s[Displ1], 13500.0);  // the text column did not take the displacement's place
    EXPECT_EQ(s[Displ3], 15000.0);  // read from the second sheet
    EXPECT_EQ(s[MtcOne1], 8.0);
    EXPECT_EQ(s[MtcOne3], 8.0);
    EXPECT_EQ(s[MtcTwo1], 6.0);
    EXPECT_EQ(s[MtcTwo3], 7.25);
    EXPECT_EQ(s[MtcTwo6], 199.0);
    // Two data rows from each sheet; the heading rows are not counted.
    ASSERT_EQ(r.rows.size(), 4u);
    // Turns the rows into five columns in the order draft, displacement, TPC, LCF, MTC, each with
    // one value per row.
    const auto columns = hydrostaticColumnsOf(r.rows);
    ASSERT_EQ(columns.size(), 5u);
    EXPECT_EQ(columns[0], (std::vector<double>{6.0, 7.25, 8.0, 8.5}));
    EXPECT_EQ(columns[4].back(), 204.0);
}

TEST_F(HydrostaticImportTest, RefusesTablesItCannotReadAndFillsNothing) {
    FixtureSheet missingTpc = table();
    // Index 0 is the heading, so index 3 is the row of draft 6.0, and index 2 in it is the TPC.
    missingTpc[3][2] = std::monostate{};  // sheet row 4
    FixtureSheet fourColumns;
    // Keeps the first four cells of every row, heading included, which drops the MTC column.
    for (const auto &row : table()) fourColumns.push_back({row.begin(), row.begin() + 4});
    const QString notXlsx = dir_.filePath("plain.xlsx");
    {
        // The inner block closes the file at its end, so the bytes are on disk before the apply
        // opens it.
        QFile f(notXlsx);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
    }
    const struct {
        const char *name;
        QString path;
        const char *inError;
    } cases[] = {
        {"row without TPC", write({missingTpc}), "row 4"},
        {"four columns", write({fourColumns}), "5 are needed"},
        {"empty sheet", write({FixtureSheet{kHeading}}), "no table rows"},
        {"missing file", dir_.filePath("gone.xlsx"), "gone.xlsx"},
        {"not a workbook", notXlsx, ""},
        {"no file uploaded", "NONE", "no hydrostatic table"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SurveyCells s;
        // Replaces the snackbar of the previous case, so the error checked below must come from
        // this call.
        Snackbars::show("before", "before");
        const HydrostaticApplyResult r = applyHydrostaticTable(c.path, draftsAround(6.0), s.cells());
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_TRUE(r.error.contains(c.inError)) << r.error.toStdString();
        EXPECT_EQ(Snackbars::title(), "Error");
        EXPECT_EQ(Snackbars::message(), "Check your details - " + r.error);
        for (int i = 0; i < kCellCount; ++i) EXPECT_TRUE(s.untouched(Cell(i))) << "cell " << i;
    }
}

// The table itself is readable here; a default HydrostaticDrafts alone must be enough to refuse
// the apply and leave the cells stale.
TEST_F(HydrostaticImportTest, NoMeanOfMeansIsAnError) {
    SurveyCells s;
    EXPECT_FALSE(applyHydrostaticTable(write({table()}), HydrostaticDrafts{}, s.cells()));
    EXPECT_EQ(Snackbars::title(), "Error");
    for (int i = 0; i < kCellCount; ++i) EXPECT_TRUE(s.untouched(Cell(i))) << "cell " << i;
}

}  // namespace
}  // namespace orrin
