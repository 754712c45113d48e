/*
 * Checks how numericColumns gathers the scattered cells of a sheet into one list of doubles per
 * column, with small sheets as input. Rows and columns count from 0, and columns without a number
 * leave no empty list behind.
 */
#include "io/numeric_columns.h"

#include <gtest/gtest.h>

namespace orrin {
namespace {

XlsxCell number(int row, int column, double v) { return {row, column, XlsxCellValue::fromNumber(v)}; }
XlsxCell text(int row, int column, const char *t) { return {row, column, XlsxCellValue::fromText(t)}; }

TEST(NumericColumns, ReadsColumnsFromTheFirstDataRow) {
    struct Case {
        const char *name;
        std::vector<XlsxCell> cells;
        // Zero-based, so 1 leaves out a single header row.
        int firstRow;
        // Positions here are not sheet positions. With row 2 missing from the second column, its
        // list is {10, 30}, and 30 stands at index 1 although it comes from row 3.
        std::vector<std::vector<double>> expected;
    } cases[] = {
        {"header row left out",
         {text(0, 0, "Draft"), text(0, 1, "Displ"), number(1, 0, 5.0), number(1, 1, 9000), number(2, 0, 5.1),
          number(2, 1, 9180)},
         1,
         {{5.0, 5.1}, {9000, 9180}}},
        {"a text column is skipped and the next takes its place",
         {number(1, 0, 5.0), text(1, 1, "x"), number(1, 2, 9000), number(2, 0, 5.1), text(2, 1, "y"),
          number(2, 2, 9180)},
         1,
         {{5.0, 5.1}, {9000, 9180}}},
        {"decimal comma and spaces",
         {text(1, 0, "7,25"), text(2, 0, " 7.5 "), text(3, 0, "n/a")},
         1,
         {{7.25, 7.5}}},
        {"a missing cell shifts its column",
         {number(1, 0, 1), number(1, 1, 10), number(2, 0, 2), number(3, 0, 3), number(3, 1, 30)},
         1,
         {{1, 2, 3}, {10, 30}}},
        {"rows above the first data row are not read",
         {number(0, 0, 99), number(1, 0, 98), number(2, 0, 1)},
         2,
         {{1}}},
        {"cells given out of order come in row order",
         {number(5, 0, 3), number(1, 0, 1), number(3, 0, 2)},
         0,
         {{1, 2, 3}}},
        {"no numbers at all", {text(1, 0, "a"), XlsxCell{2, 0, XlsxCellValue::fromBool(true)}}, 1, {}},
        {"far columns cost nothing", {number(1048575, 16383, 1)}, 1, {{1}}},
    };
    // The last row of the table uses the final cell of an xlsx sheet, row 1048576 and column 16384
    // counted from 1, and expects a single list with a single value.
    for (const Case &c : cases) {
        const XlsxSheet sheet("S", c.cells);
        EXPECT_EQ(numericColumns(sheet, c.firstRow), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orrin
