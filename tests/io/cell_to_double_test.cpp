/*
 * Checks how cells and texts become doubles, against three references: hand-written results,
 * std::from_chars and literals read by the compiler. cellToDouble is the tolerant way in, which
 * takes a decimal comma and surrounding white space, while parseSpreadsheetNumber is held to the
 * strict form and refuses both. The strict function is called with a std::string_view and with a
 * QString, and both must agree. Random inputs come from generators with fixed seeds, so a failing
 * text turns up again on the next run.
 */
#include "io/cell_to_double.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <optional>

namespace orrin {
namespace {

// One row of the cell table. The name is also used to build the test's own name, so two rows must
// still differ after their punctuation has become underscores.
struct Case {
    const char *name;
    XlsxCellValue cell;
    // nullopt means that the cell holds no number, which is a different result from 0.
    std::optional<double> expected;
};

class CellToDoubleTest : public ::testing::TestWithParam<Case> {};

TEST_P(CellToDoubleTest, GivesTheNumberOrNone) {
    const Case &c = GetParam();
    const std::optional<double> got = cellToDouble(c.cell);
    // Stops here when only one side has a value, so *c.expected below is read only when it exists.
    // The comparison that follows allows a few units in the last place; exact bits are the
    // business of the ParseSpreadsheetNumber tests.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *c.expected) << c.name;
    }
}

// The texts go through UTF-8 because some rows hold characters outside ASCII, such as the no-break
// space, which takes two bytes; a Latin-1 reading would turn it into two characters.
XlsxCellValue text(const char *s) { return XlsxCellValue::fromText(QString::fromUtf8(s)); }

// The rows draw the line between tolerance and guessing. One comma alone is a decimal sign, so
// "1,25" is 1.25, but a comma together with a point ("1,234.5") or a second comma gives none.
// White space may stand around the number, not inside it. Booleans, error codes and infinities
// give none too, even when the cell itself holds the infinity as a number.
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
        // gtest takes only letters, digits and underscores in these names, so "no-break space
        // around" becomes "no_break_space_around".
        std::string n = info.param.name;
        for (char &ch : n)
            if (!isalnum(uchar(ch))) ch = '_';
        return n;
    });

TEST(CellToDoubleText, ReadsTheTextForm) {
    // 1.25 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(cellToDouble(QStringLiteral("1,25")), 1.25);
    EXPECT_EQ(cellToDouble(QStringLiteral("abc")), std::nullopt);
}

}  // namespace
}  // namespace orrin

namespace orrin {
namespace {

// The short cut for plain decimals gives the same double as a full parse.
TEST(ParseSpreadsheetNumber, PlainDecimalsReadAsFromChars) {
    // The standard fixes this engine's sequence, and the code takes remainders of it instead of
    // using a distribution, whose results may differ between libraries.
    std::mt19937_64 random(42);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + int(random() % 17);
        std::string text = (random() % 3 == 0) ? "-" : "";
        std::string number;
        // Leading zeros are welcome: they let texts such as "-00.0" arise, whose value is a
        // negative zero.
        for (int d = 0; d < digits; ++d) number.push_back(char('0' + random() % 10));
        // The position runs from 0 to the length inclusive, so with the digits "25" the point can
        // give ".25", "2.5" or "25.".
        const size_t point = random() % (number.size() + 1);
        // About one text in four keeps no point and stays a whole number.
        if (random() % 4 != 0) number.insert(point, ".");
        text += number;
        double expected = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
        // The reference has to have read the whole text before its value can be used as the
        // expected one.
        ASSERT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << text;
        const std::optional<double> got = parseSpreadsheetNumber(std::string_view(text));
        ASSERT_TRUE(got.has_value()) << text;
        // Comparing bytes tells -0.0 from 0.0, which == would call equal.
        ASSERT_EQ(std::memcmp(&*got, &expected, sizeof expected), 0) << text;
        ASSERT_EQ(parseSpreadsheetNumber(QString::fromStdString(text)), got) << text;
    }
}

}  // namespace
}  // namespace orrin

namespace orrin {
namespace {

// What from_chars makes of a text, with the one liberty the reader adds (a
// leading "+"): the reference every other way of reading must match bit for
// bit.
std::optional<double> fullParse(std::string_view text) {
    // from_chars takes a leading minus but not a plus, so the plus is removed first. Without the
    // second check "+-1" would shrink to "-1" and pass as a number.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Each condition stops something else: the error code an empty text or one out of range such
    // as "1e309", the end pointer a remainder as in "1 " or "1e", and isfinite the words "inf" and
    // "nan", which from_chars accepts.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Two missing values count as the same. For two present ones the bytes decide, so the sign of a
// zero matters.
bool sameBits(std::optional<double> a, std::optional<double> b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

std::string describe(std::optional<double> v) {
    if (!v) return "none";
    char buf[64];
    // 17 significant digits tell any two doubles apart, and the hexadecimal form shows the exact
    // significand and exponent, which helps when a result is off by one last bit.
    std::snprintf(buf, sizeof buf, "%.17g (%a)", *v, *v);
    return buf;
}

struct NumberCase {
    const char *text;
    std::optional<double> expected;  // as the compiler reads the same literal
};

// Texts at the edges of the short cut: 17 significant digits, mantissas
// just past 2^53, exponents at the end of the exact powers of ten, signs,
// zeros, denormals and values beyond the range of a double.
const NumberCase kTrickyNumbers[] = {
    {"0.9390000000000001", 0.9390000000000001},
    {"0.30000000000000004", 0.30000000000000004},
    {"2.220446049250313e-16", 2.220446049250313e-16},
    {"9007199254740992", 9007199254740992.0},       // 2^53
    {"9007199254740993", 9007199254740993.0},       // 2^53 + 1: halfway, to even
    {"9007199254740995", 9007199254740995.0},       // halfway, up to even
    {"18014398509481985", 18014398509481985.0},
    {"1234567890123456789", 1234567890123456789.0},  // 19 digits
    {"12345678901234567890", 12345678901234567890.0},
    {"123.45678901234567", 123.45678901234567},
    {"-98765.432109876543", -98765.432109876543},
    {"0.1", 0.1},
    {"1e22", 1e22},
    {"1e23", 1e23},
    {"3e23", 3e23},
    {"123456789012345e23", 123456789012345e23},
    {"4503599627370497e-23", 4503599627370497e-23},
    {"9007199254740991e22", 9007199254740991e22},
    {"1e-22", 1e-22},
    {"1e-23", 1e-23},
    {"4.35e-20", 4.35e-20},
    {"1.5E-3", 1.5E-3},
    {"1.5e+3", 1.5e+3},
    {"2.5E0012", 2.5E12},
    {"12e-0", 12.0},
    {"-0", -0.0},
    {"-0.0", -0.0},
    {"-0e5", -0.0},
    {"0e400", 0.0},
    {"+0", 0.0},
    {"+3", 3.0},
    {"+.5", 0.5},
    {"-.5", -0.5},
    {"5.", 5.0},
    {"0000000000000000000000012.5", 12.5},
    {"0.0000000000000000000001", 1e-22},
    {"0.00000000000000000000001", 1e-23},
    {"1000000000000000000000000", 1e24},
    {"4.9406564584124654e-324", 4.9406564584124654e-324},  // the least denormal
    {"2.2250738585072011e-308", 2.2250738585072011e-308},  // the largest denormal, once a hang elsewhere
    {"2.2250738585072014e-308", 2.2250738585072014e-308},  // the least normal
    {"1e-310", 1e-310},
    {"1.7976931348623157e308", 1.7976931348623157e308},
    {"1.7976931348623159e308", std::nullopt},  // rounds past the largest double
    {"1e309", std::nullopt},
    {"1e-400", std::nullopt},  // underflows to zero
    {"1e99999", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {"+", std::nullopt},
    {"+-1", std::nullopt},
    {"-+1", std::nullopt},
    {"--1", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"1e5.5", std::nullopt},
    {"1.2.3", std::nullopt},
    {"1,5", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
    {"inf", std::nullopt},
    {"nan", std::nullopt},
    {"0x1p3", std::nullopt},
};

// Each text is read as a string_view, as a QString and, where it has a single point, as a cell.
// Checking against both the compiler's literal and fullParse shows which reference a wrong result
// departs from.
TEST(ParseSpreadsheetNumber, TrickyTextsGiveTheExactDouble) {
    for (const NumberCase &c : kTrickyNumbers) {
        const std::string_view text(c.text);
        const std::optional<double> got = parseSpreadsheetNumber(text);
        EXPECT_TRUE(sameBits(got, c.expected)) << c.text << ": " << describe(got) << ", not " << describe(c.expected);
        EXPECT_TRUE(sameBits(got, fullParse(text))) << c.text << ": " << describe(got);
        EXPECT_TRUE(sameBits(parseSpreadsheetNumber(QString::fromLatin1(c.text)), c.expected)) << c.text;
        // As a text cell with a decimal comma and white space around.
        if (std::count(text.begin(), text.end(), '.') == 1 && text.find_first_of(", ") == std::string_view::npos) {
            // "0.1" becomes " 0,1" with a tab after it and must give the same bits as the strict
            // reading. Refused texts come this way too: "1e5.5" turns into "1e5,5" and must still
            // give none.
            std::string comma(text);
            std::replace(comma.begin(), comma.end(), '.', ',');
            const QString cellText = QStringLiteral(" ") + QString::fromStdString(comma) + QStringLiteral("\t");
            EXPECT_TRUE(sameBits(cellToDouble(XlsxCellValue::fromText(cellText)), c.expected)) << comma;
        }
    }
}

// Numbers as writers print them (shortest round trip, 15 and 17 digits,
// with exponents) read back as from_chars reads them, bit for bit.
TEST(ParseSpreadsheetNumber, PrintedDoublesReadAsFromChars) {
    std::mt19937_64 random(7);
    const char *formats[] = {"%.15g", "%.16g", "%.17g", "%.17e", "%.3e", "%.12f"};
    for (int i = 0; i < 300000; ++i) {
        double v;
        switch (i % 3) {
        // The shift leaves 53 bits, which fit a double's significand exactly, and ldexp then
        // changes only the exponent, so no rounding happens before printing.
        case 0: v = std::ldexp(double(random() >> 11), -int(random() % 80)); break;  // table-like magnitudes
        // Values up to 99999.999 with three decimals, of either sign.
        case 1: v = double(random() % 100000000) / 1000.0 * (random() % 2 ? 1 : -1); break;
        default: {
            // Any 64 bits may come up, so denormals and extreme exponents are covered. Infinities
            // and NaNs are skipped because they have no number text to read back.
            const std::uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) continue;
        }
        }
        // The longest text comes from "%.12f" of a value near the largest double: a sign, 309
        // digits, the point and 12 decimals, 323 characters before the terminator.
        char buf[400];
        if (i % 7 == 0) {
            // to_chars writes no terminator, and the view and the messages below need one.
            const auto r = std::to_chars(buf, buf + sizeof buf, v);
            *r.ptr = '\0';
        } else {
            // i % 6 also settles i % 3, so each kind of value meets two formats: the scaled ones
            // "%.15g" and "%.17e", the three-decimal ones "%.16g" and "%.3e", the random bits
            // "%.17g" and "%.12f". Adding a format or a kind changes these pairs.
            std::snprintf(buf, sizeof buf, formats[i % 6], v);
        }
        const std::string_view text(buf);
        const std::optional<double> got = parseSpreadsheetNumber(text);
        // The result is held against fullParse and not against v, since formats such as "%.3e"
        // drop digits and the text no longer stands for v itself.
        ASSERT_TRUE(sameBits(got, fullParse(text))) << buf << ": " << describe(got);
        // Texts with a minus are left out, because a plus before it makes the text invalid.
        if (text.front() != '-' && i % 5 == 0) {
            const std::string plus = "+" + std::string(text);
            ASSERT_TRUE(sameBits(parseSpreadsheetNumber(std::string_view(plus)), got)) << plus;
        }
    }
}

}  // namespace
}  // namespace orrin
