#include "io/cell_to_double.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace orrin {

namespace {

// Longer texts are not numbers any spreadsheet writes.
constexpr qsizetype kMaxNumberLength = 400;

bool numberCharacter(char16_t u) {
    return (u >= u'0' && u <= u'9') || u == u'.' || u == u'-' || u == u'+' || u == u'e' || u == u'E';
}

constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Reads decimal digits from `p` into `mantissa` (which wraps when there are
// more than 19, which the caller refuses); the end of the digits.
const char *readDigits(const char *p, const char *end, std::uint64_t &mantissa) {
    for (; p != end && unsigned(*p - '0') <= 9; ++p) mantissa = mantissa * 10 + unsigned(*p - '0');
    return p;
}

// The short cut for what writers store most: a decimal of at most 19 digits
// whose digits make an integer of at most 2^53 and whose power of ten is at
// most 22 either way. Both are exact in a double, so one multiplication or
// division gives the correctly rounded value, the one from_chars gives.
// False for anything else (more digits, a larger exponent, any text that is
// not a plain number), which the full parse then decides.
bool parseShortDecimal(const char *p, const char *end, double *out) {
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t mantissa = 0;
    const char *integerStart = p;
    p = readDigits(p, end, mantissa);
    std::ptrdiff_t digits = p - integerStart;
    int scale = 0;  // the power of ten of the mantissa's last digit
    if (p != end && *p == '.') {
        const char *fractionStart = ++p;
        p = readDigits(p, end, mantissa);
        digits += p - fractionStart;
        scale = -int(std::min<std::ptrdiff_t>(p - fractionStart, 100));
    }
    if (digits == 0 || digits > 19) return false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '-' || *p == '+')) {
            negativeExponent = *p == '-';
            ++p;
        }
        if (p == end || end - p > 4) return false;
        int exponent = 0;
        for (; p != end; ++p) {
            if (unsigned(*p - '0') > 9) return false;
            exponent = exponent * 10 + (*p - '0');
        }
        scale += negativeExponent ? -exponent : exponent;
    }
    if (p != end || mantissa > (std::uint64_t(1) << 53) || scale < -22 || scale > 22) return false;
    const double m = double(mantissa);
    const double value = scale < 0 ? m / kExactPowers[-scale] : m * kExactPowers[scale];
    *out = negative ? -value : value;
    return true;
}

// The full parse, for texts made only of number characters.
std::optional<double> parseNumberChars(const char *begin, const char *end) {
    if (begin == end) return std::nullopt;
    // from_chars takes no leading "+"; a sign after it ("+-1") stays an error.
    if (*begin == '+') {
        ++begin;
        if (begin == end || *begin == '-' || *begin == '+') return std::nullopt;
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

bool parseSpreadsheetNumber(std::string_view utf8, double *value) {
    if (utf8.empty() || qsizetype(utf8.size()) > kMaxNumberLength) return false;
    const char *begin = utf8.data();
    const char *end = begin + utf8.size();
    if (parseShortDecimal(begin, end, value)) return true;
    for (char ch : utf8)
        if (!numberCharacter(char16_t(uchar(ch)))) return false;
    const std::optional<double> full = parseNumberChars(begin, end);
    if (full) *value = *full;
    return full.has_value();
}

std::optional<double> parseSpreadsheetNumber(std::string_view utf8) {
    double value;
    if (parseSpreadsheetNumber(utf8, &value)) return value;
    return std::nullopt;
}

std::optional<double> parseSpreadsheetNumber(QStringView text) {
    if (text.isEmpty() || text.size() > kMaxNumberLength) return std::nullopt;
    char buf[kMaxNumberLength];
    qsizetype n = 0;
    for (QChar ch : text) {
        if (!numberCharacter(ch.unicode())) return std::nullopt;
        buf[n++] = char(ch.unicode());
    }
    double value;
    if (parseShortDecimal(buf, buf + n, &value)) return value;
    return parseNumberChars(buf, buf + n);
}

std::optional<double> cellToDouble(const QString &text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return parseSpreadsheetNumber(QStringView(t).trimmed());
}

namespace detail {

bool cellToDoubleOfOther(const XlsxCellValue &value, double *number) {
    if (value.kind() == XlsxCellValue::Kind::Empty) return false;
    const std::optional<double> v = cellToDouble(value.toText());
    if (v) *number = *v;
    return v.has_value();
}

}  // namespace detail

}  // namespace orrin
