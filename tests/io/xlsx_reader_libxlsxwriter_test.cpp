// The reader on a workbook written by libxlsxwriter (fixtures/): shared
// strings, rich text, relative relationship targets, formulas with cached
// results, styled empty cells, sheets in the workbook's order.
#include "io/cell_to_double.h"
#include "io/xlsx_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace orrin {
namespace {

// The workbook is written once for the suite and shared through the two static members. The tests
// only read the file and each opens its own XlsxWorkbook from it, so they can run in any order.
class LibxlsxwriterWorkbook : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        path_ = new QString(dir_->filePath("written.xlsx"));
        // The single quotes keep a path with spaces as one shell argument. The two-string form of
        // arg() fills both places in one pass, so a "%2" inside the first path would not be
        // replaced. ORRIN_FIXTURE_WRITER has to be a macro that expands to a string literal, since
        // QStringLiteral takes nothing else.
        const QString command = QStringLiteral("'%1' '%2'").arg(QStringLiteral(ORRIN_FIXTURE_WRITER), *path_);
        ASSERT_EQ(std::system(command.toLocal8Bit().constData()), 0) << "the fixture writer failed";
    }
    static void TearDownTestSuite() {
        delete path_;
        // Deleting the QTemporaryDir also removes the directory with the workbook in it.
        delete dir_;
    }

    // Returns a value, so a fatal ASSERT cannot be used here. A failed open is recorded by EXPECT
    // and the caller goes on with an empty workbook.
    static XlsxWorkbook open() {
        XlsxOpenResult r = XlsxWorkbook::open(*path_);
        EXPECT_TRUE(r) << r.error.toStdString();
        return r ? *r.workbook : XlsxWorkbook();
    }

    static QTemporaryDir *dir_;
    static QString *path_;
};

QTemporaryDir *LibxlsxwriterWorkbook::dir_ = nullptr;
QString *LibxlsxwriterWorkbook::path_ = nullptr;

TEST_F(LibxlsxwriterWorkbook, ListsTheSheetsInTheWorkbooksOrder) {
    const XlsxWorkbook wb = open();
    // The names are not in alphabetical order, so a reader that sorted them would fail here.
    EXPECT_EQ(wb.sheetNames(), (QStringList{"Zeta", "Alpha", "Mid"}));
    ASSERT_NE(wb.sheet("Mid"), nullptr);
    EXPECT_TRUE(wb.sheet("Mid")->cells().empty());
    EXPECT_EQ(wb.sheet("Nope"), nullptr);
}

TEST_F(LibxlsxwriterWorkbook, ReadsEveryKindOfValue) {
    const XlsxWorkbook wb = open();
    const XlsxSheet &s = wb.sheets().at(0);
    // Rows and columns count from 0: {3, 2} is cell C4.
    struct Expect {
        int row, column;
        XlsxCellValue value;
    } cases[] = {
        {0, 0, XlsxCellValue::fromText("Draft")},
        {0, 2, XlsxCellValue::fromText("Draft")},
        {1, 0, XlsxCellValue::fromNumber(5.25)},
        {1, 1, XlsxCellValue::fromText(QStringLiteral("Привет, 東京"))},
        {1, 2, XlsxCellValue::fromText("1,25")},
        {2, 0, XlsxCellValue::fromBool(true)},
        {2, 1, XlsxCellValue::fromBool(false)},
        {3, 0, XlsxCellValue::fromNumber(10.5)},  // the cached result
        {3, 1, XlsxCellValue::fromNumber(0)},     // what the writer stores without a result
        {3, 2, XlsxCellValue::fromText("ab")},
        {4, 0, XlsxCellValue()},                   // styled but empty
        {5, 0, XlsxCellValue::fromText("Bold plain")},
        {5, 3, XlsxCellValue::fromNumber(-0.001)},
    };
    for (const Expect &e : cases)
        EXPECT_EQ(s.cell(e.row, e.column), e.value) << cellReferenceText(e.row, e.column).toStdString();
    // "1,25" stays text in the cell; only cellToDouble takes the comma as a decimal point.
    EXPECT_EQ(cellToDouble(s.cell(1, 2)), 1.25);
}

TEST_F(LibxlsxwriterWorkbook, CountsOnlyCellsThatHoldAValue) {
    const XlsxWorkbook wb = open();
    const XlsxSheet &s = wb.sheets().at(0);
    // The counts are one past the highest used index: row 5 gives 6, column 3 gives 4. Row 4 lies
    // inside that range but has only a styled empty cell, so it lists none.
    EXPECT_EQ(s.rowCount(), 6);
    EXPECT_EQ(s.columnCount(), 4);
    EXPECT_TRUE(s.rowCells(4).empty());
    // row() fills the gaps: the value in column 3 makes the vector four long, with an empty value
    // at index 1.
    const std::vector<XlsxCellValue> row = s.row(5);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0].asText(), QStringLiteral("Bold plain"));
    EXPECT_TRUE(row[1].isEmpty());
    EXPECT_EQ(row[3].asNumber(), -0.001);
}

TEST_F(LibxlsxwriterWorkbook, AFarCellGivesTheLargestSheetButFewCells) {
    const XlsxWorkbook wb = open();
    const XlsxSheet &s = wb.sheets().at(1);
    // The far cell at (1048575, 16383) alone sets both counts, while cells() holds just two
    // entries. Code that walks rowCount() times columnCount() would take about 17 billion steps
    // here.
    EXPECT_EQ(s.rowCount(), kXlsxMaxRows);
    EXPECT_EQ(s.columnCount(), kXlsxMaxColumns);
    ASSERT_EQ(s.cells().size(), 2u);
    EXPECT_EQ(s.cell(1048575, 16383).asText(), QStringLiteral("far"));
    // One past the last row, and negative indexes, read as empty cells.
    EXPECT_TRUE(s.cell(1048576, 0).isEmpty());
    EXPECT_TRUE(s.cell(-1, -1).isEmpty());
}

TEST_F(LibxlsxwriterWorkbook, ReadsTheSameFromBytes) {
    QFile f(*path_);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const XlsxOpenResult r = XlsxWorkbook::fromBytes(f.readAll());
    ASSERT_TRUE(r) << r.error.toStdString();
    EXPECT_EQ(r.workbook->sheets().at(0).cells().size(), open().sheets().at(0).cells().size());
}

}  // namespace
}  // namespace orrin
