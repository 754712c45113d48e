// The reader on workbooks written by openpyxl: inline strings, absolute
// relationship targets, formulas without cached results. Skipped where
// Python's openpyxl is not installed.
#include "io/cell_to_double.h"
#include "io/numeric_columns.h"
#include "io/xlsx_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace orrin {
namespace {

// Row 3 holds numbers typed as text, one with a decimal comma and one with spaces around it, and
// None leaves C3 without a value. openpyxl does not calculate, so D2 is saved as a formula with no
// result. "Second" has a value in B3 alone.
const char *kScript = R"PY(
import sys
import openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Hydro"
ws.append(["Draft", "Displ", "Note"])
ws.append([5.0, 12000.5, "Привет"])
ws.append(["5,5", " 12100 ", None])
ws["D1"] = True
ws["D2"] = "=A2*2"
ws2 = wb.create_sheet("Second")
ws2["B3"] = 7
wb.create_sheet("Empty")
wb.save(sys.argv[1])
)PY";

class OpenpyxlWorkbook : public ::testing::Test {
protected:
    // Runs before each test, so each one writes its own workbook into its own temporary directory.
    // GTEST_SKIP here also keeps the test body from running.
    void SetUp() override {
        const char *python = "/usr/bin/python3";
        if (!QFile::exists(python)) GTEST_SKIP() << "no " << python;
        // Only the exit status matters: a failed import makes Python return non-zero, and its
        // traceback is discarded.
        if (std::system("/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "python3-openpyxl is not installed";
        ASSERT_TRUE(dir_.isValid());
        const QString script = dir_.filePath("write.py");
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kScript);
        // Closing flushes the script to disk before the separate Python process reads it.
        f.close();
        path_ = dir_.filePath("openpyxl.xlsx");
        const QString command = QStringLiteral("/usr/bin/python3 '%1' '%2'").arg(script, path_);
        ASSERT_EQ(std::system(command.toLocal8Bit().constData()), 0);
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(OpenpyxlWorkbook, ReadsInlineStringsThroughAbsoluteTargets) {
    const XlsxOpenResult r = XlsxWorkbook::open(path_);
    ASSERT_TRUE(r) << r.error.toStdString();
    EXPECT_EQ(r.workbook->sheetNames(), (QStringList{"Hydro", "Second", "Empty"}));
    const XlsxSheet &s = r.workbook->sheets().at(0);
    EXPECT_EQ(s.cell(0, 0), XlsxCellValue::fromText("Draft"));
    EXPECT_EQ(s.cell(1, 0), XlsxCellValue::fromNumber(5.0));
    EXPECT_EQ(s.cell(1, 1), XlsxCellValue::fromNumber(12000.5));
    EXPECT_EQ(s.cell(1, 2), XlsxCellValue::fromText(QStringLiteral("Привет")));
    EXPECT_EQ(s.cell(0, 3), XlsxCellValue::fromBool(true));
    EXPECT_TRUE(s.cell(1, 3).isEmpty()) << "a formula without a cached result reads as empty";
    // The third row comes from the text numbers. Column D counts through the boolean in D1, even
    // though D2 reads as empty.
    EXPECT_EQ(s.rowCount(), 3);
    EXPECT_EQ(s.columnCount(), 4);
    // B3 is row 2, column 1 when counted from 0.
    EXPECT_EQ(r.workbook->sheets().at(1).cell(2, 1), XlsxCellValue::fromNumber(7));
}

TEST_F(OpenpyxlWorkbook, TextNumbersReadThroughCellToDouble) {
    const XlsxOpenResult r = XlsxWorkbook::open(path_);
    ASSERT_TRUE(r) << r.error.toStdString();
    // Two of the four columns come back, without their header texts: "5,5" becomes 5.5 and " 12100
    // " becomes 12100. Below the header, column C has only text and column D only the formula that
    // reads as empty.
    const auto columns = numericColumns(r.workbook->sheets().at(0), 1);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0], (std::vector<double>{5.0, 5.5}));
    EXPECT_EQ(columns[1], (std::vector<double>{12000.5, 12100.0}));
}

}  // namespace
}  // namespace orrin
