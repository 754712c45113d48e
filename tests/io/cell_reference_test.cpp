/*
 * Checks the conversion between cell names such as "A1" and row and column numbers that start at
 * 0. parseCellReference reads a name or refuses it, and cellReferenceText and columnLetters go the
 * other way.
 */
#include "io/cell_reference.h"

#include <gtest/gtest.h>

namespace orrin {
namespace {

TEST(CellReference, ParsesValidReferences) {
    struct Case {
        const char *text;
        int row, column;
    } cases[] = {
        {"A1", 0, 0},   {"A3", 2, 0},      {"C1", 0, 2},         {"Z9", 8, 25},
        {"AA1", 0, 26}, {"az10", 9, 51},   {"XFD1", 0, 16383},   {"A1048576", 1048575, 0},
        {"XFD1048576", 1048575, 16383},
    };
    for (const Case &c : cases) {
        // Letters count in base 26 with A as 1: "az10" is 1 * 26 + 26 - 1 = column 51 and row 10 -
        // 1 = 9. Small letters are accepted but come back as capitals.
        const auto ref = parseCellReference(QString::fromLatin1(c.text));
        ASSERT_TRUE(ref.has_value()) << c.text;
        EXPECT_EQ(*ref, (CellReference{c.row, c.column})) << c.text;
        EXPECT_EQ(cellReferenceText(c.row, c.column), QString::fromLatin1(c.text).toUpper()) << c.text;
    }
}

TEST(CellReference, RefusesWhatNoSheetHolds) {
    // XFE and row 1048577 lie one past the last column and row. The long row number would overflow
    // 32 bits and must not wrap round into a valid row.
    for (const char *text : {"", "A", "1", "A0", "A01", "XFE1", "AAAA1", "A1048577", "A99999999999",
                             "$A$1", "A-1", "A1B", " A1", "A1 ", "R1C1"})
        EXPECT_FALSE(parseCellReference(QString::fromLatin1(text)).has_value()) << text;
}

TEST(CellReference, ColumnLettersOutsideTheSheetAreEmpty) {
    EXPECT_EQ(columnLetters(-1), QString());
    EXPECT_EQ(columnLetters(16384), QString());
    // There are 26 + 26 * 26 = 702 names of one or two letters, so index 701 is the last of them
    // and 702 starts the three-letter ones.
    EXPECT_EQ(columnLetters(701), QStringLiteral("ZZ"));
    EXPECT_EQ(columnLetters(702), QStringLiteral("AAA"));
}

}  // namespace
}  // namespace orrin
