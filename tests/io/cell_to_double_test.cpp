#include "io/cell_to_double.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <optional>

namespace orrin {
namespace {

struct Case {
    const char *name;
    XlsxCellValue cell;
    std::optional<double> expected;
};

class CellToDoubleTest : public ::testing::TestWithParam<Case> {};

TEST_P(CellToDoubleTest, GivesTheNumberOrNone) {
    const Case &c = GetParam();
    const std::optional<double> got = cellToDouble(c.cell);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *c.expected) << c.name;
    }
}

XlsxCellValue text(const char *s) { return XlsxCellValue::fromText(QString::fromUtf8(s)); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CellToDoubleTest,
    ::testing::Values(
        Case{"empty cell", XlsxCellValue(), std::nullopt},
        Case{"number", XlsxCellValue::fromNumber(7.25), 7.25},
        Case{"negative number", XlsxCellValue::fromNumber(-0.5), -0.5},
        Case{"whole number", XlsxCellValue::fromNumber(12), 12.0},
        Case{"text number", text("12.5"), 12.5},
        Case{"decimal comma", text("1,25"), 1.25},
        Case{"decimal comma seven", text("7,25"), 7.25},
        Case{"spaces around", text(" 2.5 "), 2.5},
        Case{"tab and newline around", text("\t3\n"), 3.0},
        Case{"no-break space around", text("\u00a04.5\u00a0"), 4.5},
        Case{"leading point", text(".5"), 0.5},
        Case{"trailing point", text("5."), 5.0},
        Case{"negative with comma", text("-0,75"), -0.75},
        Case{"plus sign", text("+3"), 3.0},
        Case{"exponent", text("1.5E-3"), 0.0015},
        Case{"heading", text("Draft (m)"), std::nullopt},
        Case{"empty text", text(""), std::nullopt},
        Case{"blank text", text("   "), std::nullopt},
        Case{"thousands and decimal", text("1,234.5"), std::nullopt},
        Case{"two commas", text("1,2,3"), std::nullopt},
        Case{"space inside", text("1 234"), std::nullopt},
        Case{"unit after", text("5.0 m"), std::nullopt},
        Case{"sign alone", text("-"), std::nullopt},
        Case{"point alone", text("."), std::nullopt},
        Case{"double sign", text("+-1"), std::nullopt},
        Case{"exponent without digits", text("1e"), std::nullopt},
        Case{"nan text", text("NaN"), std::nullopt},
        Case{"infinity text", text("Infinity"), std::nullopt},
        Case{"inf text", text("inf"), std::nullopt},
        Case{"hex", text("0x10"), std::nullopt},
        Case{"beyond double", text("1e999"), std::nullopt},
        Case{"arabic-indic digits", text("\u0661\u0662"), std::nullopt},
        Case{"true", XlsxCellValue::fromBool(true), std::nullopt},
        Case{"false", XlsxCellValue::fromBool(false), std::nullopt},
        Case{"error code", XlsxCellValue::fromError("#N/A"), std::nullopt},
        Case{"infinite number", XlsxCellValue::fromNumber(std::numeric_limits<double>::infinity()),
             std::nullopt}),
    [](const ::testing::TestParamInfo<Case> &info) {
        std::string n = info.param.name;
        for (char &ch : n)
            if (!isalnum(uchar(ch))) ch = '_';
        return n;
    });

TEST(CellToDoubleText, ReadsTheTextForm) {
    EXPECT_EQ(cellToDouble(QStringLiteral("1,25")), 1.25);
    EXPECT_EQ(cellToDouble(QStringLiteral("abc")), std::nullopt);
}

}  // namespace
}  // namespace orrin

namespace orrin {
namespace {

// The short cut for plain decimals gives the same double as a full parse.
TEST(ParseSpreadsheetNumber, PlainDecimalsReadAsFromChars) {
    std::mt19937_64 random(42);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + int(random() % 17);
        std::string text = (random() % 3 == 0) ? "-" : "";
        std::string number;
        for (int d = 0; d < digits; ++d) number.push_back(char('0' + random() % 10));
        const size_t point = random() % (number.size() + 1);
        if (random() % 4 != 0) number.insert(point, ".");
        text += number;
        double expected = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << text;
        const std::optional<double> got = parseSpreadsheetNumber(std::string_view(text));
        ASSERT_TRUE(got.has_value()) << text;
        ASSERT_EQ(std::memcmp(&*got, &expected, sizeof expected), 0) << text;
        ASSERT_EQ(parseSpreadsheetNumber(QString::fromStdString(text)), got) << text;
    }
}

}  // namespace
}  // namespace orrin
