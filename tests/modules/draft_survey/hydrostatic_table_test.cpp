/*
 * Checks reading a workbook into rows, finding the rows around a draft and filling the three MMM
 * blocks, without any form or snackbar. The reading tests write real files and compare the rows or
 * the error text. The bracket and fill tests pass rows directly, so they do not depend on the
 * reader. Failures come back in the result: an error text from the reader and the fill, an empty
 * optional from bracketDraft.
 */
#include "modules/draft_survey/hydrostatic_table.h"

#include "xlsx_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

namespace orrin {
namespace {

using testing::FixtureCell;
using testing::FixtureSheet;
using testing::XlsxFixture;
using Cell = FixtureCell;
using Sheet = FixtureSheet;

// The file name is fixed, so a second call with the same directory targets the same path. Callers
// that need separate workbooks pass separate directories.
QString writeWorkbook(const QTemporaryDir &dir, const std::vector<Sheet> &sheets) {
    const QString path = dir.filePath("Hydrostatic.xlsx");
    XlsxFixture fx;
    for (const Sheet &s : sheets) fx.rows(s);
    EXPECT_TRUE(fx.write(path));
    return path;
}

const std::vector<Cell> kHeading = {QString("Draft"), QString("Displacement"), QString("TPC"),
                                    QString("LCF"), QString("MTC")};

// Gives 21 valid rows with drafts from 4.5 to 6.5, as a base that a test damages in one place.
Sheet plausibleShip() {
    Sheet s{kHeading};
    for (int i = 0; i <= 20; ++i) {
        const double draft = 4.5 + 0.1 * i;
        s.push_back({draft, 8000.0 + 280.0 * i, 28.0 + 0.05 * i, 5.5 + 0.01 * i, 180.0 + 0.5 * i});
    }
    return s;
}

TEST(HydrostaticTableTest, ReadsRowsAcrossSheetsAndSkipsTextColumnsAndCommas) {
    QTemporaryDir dir;
    Sheet first{{QString("Draft"), QString("Note"), QString("Displ"), QString("TPC"),
                 QString("LCF"), QString("MTC")},
                {5.0, QString("light"), 9000.0, 28.9, 5.6, 190.0},
                {QString("7,25"), QString("deep"), 15000.0, 30.1, QString("4,5"), 200.0}};
    Sheet second{kHeading, {8.0, 17000.0, 30.5, 4.2, 205.0}};
    const HydrostaticTable t = readHydrostaticTable(writeWorkbook(dir, {first, second}));
    ASSERT_TRUE(t) << t.error.toStdString();
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[1].draft, 7.25);
    // The displacement is found although the Note column stands before it, so columns holding only
    // text are left out when the values are assigned.
    EXPECT_EQ(t.rows[1].displacement, 15000.0);
    EXPECT_EQ(t.rows[1].lcf, 4.5);
    EXPECT_EQ(t.rows[2].mtc, 205.0);
}

TEST(HydrostaticTableTest, RefusesTablesThatWouldShiftOrCannotBeRead) {
    QTemporaryDir dir;
    Sheet missingTpc = plausibleShip();
    // Index 0 is the heading, so index 4 is sheet row 5, and index 2 in it is the TPC.
    missingTpc[4][2] = std::monostate{};
    Sheet textInTpc = plausibleShip();
    // One text cell in an otherwise numeric column counts as a missing value. The column is not
    // dropped as a text column, which would shift LCF and MTC into the wrong places.
    textInTpc[6][2] = QString("n/a");
    Sheet fourColumns{{QString("Draft")}, {5.0, 9000.0, 28.9, 5.6}};
    Sheet descending = plausibleShip();
    // Swaps the rows of drafts 4.6 and 4.7, so the drafts run 4.5, 4.7, 4.6 and the order breaks
    // once.
    std::swap(descending[2], descending[3]);
    const struct {
        const char *name;
        std::vector<Sheet> sheets;
        const char *errorPart;
    } cases[] = {
        {"missing cell", {missingTpc}, "row 5: no TPC value"},
        {"text cell", {textInTpc}, "row 7: no TPC value"},
        {"four columns", {fourColumns}, "4 numeric columns"},
        {"descending drafts", {descending}, "not ascending"},
        {"empty sheet", {Sheet{}}, "no table rows"},
    };
    for (const auto &c : cases) {
        // A directory per case keeps each workbook apart from those of the other cases.
        QTemporaryDir d;
        const HydrostaticTable t = readHydrostaticTable(writeWorkbook(d, c.sheets));
        EXPECT_FALSE(t) << c.name;
        EXPECT_TRUE(t.error.contains(QString::fromLatin1(c.errorPart))) << c.name << ": " << t.error.toStdString();
    }
    EXPECT_FALSE(readHydrostaticTable(dir.filePath("missing.xlsx")));
}

TEST(HydrostaticTableTest, BracketsAroundTheDraft) {
    const std::vector<HydrostaticRow> rows = {
        {5.0, 9000, 28.0, 5.0, 180}, {5.5, 10400, 28.5, 5.2, 185}, {6.0, 11800, 29.0, 5.4, 190}};
    // Both ends of the table count as inside. The zeros in the rows that are not found are
    // fillers, since the loop skips the comparison for them.
    const struct {
        double value;
        bool found;
        double lower, upper;
    } cases[] = {
        {5.5, true, 5.5, 5.5},    // a table draft: both rows are that row
        {5.513, true, 5.5, 6.0},  // between two drafts
        {5.0, true, 5.0, 5.0},    // the first draft
        {6.0, true, 6.0, 6.0},    // the last draft
        {4.99, false, 0, 0},      // below the table
        {6.01, false, 0, 0},      // above the table
    };
    for (const auto &c : cases) {
        const auto b = bracketDraft(rows, c.value);
        ASSERT_EQ(b.has_value(), c.found) << c.value;
        if (!b) continue;
        EXPECT_EQ(b->lower.draft, c.lower) << c.value;
        EXPECT_EQ(b->upper.draft, c.upper) << c.value;
    }
    // The bracket carries whole rows, not just drafts: on a table draft the upper row has that
    // row's own displacement.
    EXPECT_EQ(bracketDraft(rows, 5.5)->upper.displacement, 10400);
}

TEST(HydrostaticTableTest, FillStopsAtTheFirstBlockOutsideTheTable) {
    const std::vector<HydrostaticRow> rows = {{5.0, 9000, 28.0, 5.0, 180}, {6.0, 11800, 29.0, 5.4, 190}};
    // The drafts are passed as MMM, plus a half, minus a half. 5.4 and 5.9 lie between 5.0 and
    // 6.0, while 4.9 is below the first row.
    HydrostaticFill f = fillFromHydrostaticTable(rows, 5.4, 5.9, 4.9);
    EXPECT_TRUE(f.mmm && f.mmmPlusHalf);
    EXPECT_FALSE(f.mmmMinusHalf);
    EXPECT_TRUE(f.error.startsWith("MMM - 0.5 = 4.9 is outside the table")) << f.error.toStdString();

    // The last draft, 5.7, is inside the table but is not filled, because MMM has already failed.
    // The error names that first failure.
    f = fillFromHydrostaticTable(rows, 6.2, 6.7, 5.7);
    EXPECT_FALSE(f.mmm || f.mmmPlusHalf || f.mmmMinusHalf);
    EXPECT_TRUE(f.error.startsWith("MMM = 6.2")) << f.error.toStdString();

    // Here the outer drafts fall exactly on the last and first rows. For 6.0 the lower row is the
    // last row itself, hence MTC 190.
    f = fillFromHydrostaticTable(rows, 5.5, 6.0, 5.0);
    EXPECT_TRUE(f.error.isEmpty());
    EXPECT_EQ(f.mmmPlusHalf->lower.mtc, 190);
}

}  // namespace
}  // namespace orrin
