#include "io/cell_to_double.h"

#include <charconv>
#include <cmath>

namespace orrin {

namespace {

// Longer texts are not numbers any spreadsheet writes.
constexpr qsizetype kMaxNumberLength = 400;

bool numberCharacter(char16_t u) {
    return (u >= u'0' && u <= u'9') || u == u'.' || u == u'-' || u == u'+' || u == u'e' || u == u'E';
}

// Plain decimals ("-12.375") of at most 15 digits: the digits as an integer
// and a power of ten, both exact in a double, so one division gives the
// correctly rounded value, as from_chars would.
std::optional<double> parsePlainDecimal(const char *begin, const char *end) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char *p = begin;
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    long long digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; p != end; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (++count > 15) return std::nullopt;
            digits = digits * 10 + (*p - '0');
            if (point) ++decimals;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    const double value = double(digits) / kPowers[decimals];
    return negative ? -value : value;
}

std::optional<double> parseNumberChars(const char *begin, const char *end) {
    if (begin == end) return std::nullopt;
    if (const std::optional<double> plain = parsePlainDecimal(begin, end)) return plain;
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

std::optional<double> parseSpreadsheetNumber(std::string_view utf8) {
    if (utf8.empty() || qsizetype(utf8.size()) > kMaxNumberLength) return std::nullopt;
    if (const std::optional<double> plain = parsePlainDecimal(utf8.data(), utf8.data() + utf8.size()))
        return plain;
    for (char ch : utf8)
        if (!numberCharacter(char16_t(uchar(ch)))) return std::nullopt;
    return parseNumberChars(utf8.data(), utf8.data() + utf8.size());
}

std::optional<double> parseSpreadsheetNumber(QStringView text) {
    if (text.isEmpty() || text.size() > kMaxNumberLength) return std::nullopt;
    char buf[kMaxNumberLength];
    qsizetype n = 0;
    for (QChar ch : text) {
        if (!numberCharacter(ch.unicode())) return std::nullopt;
        buf[n++] = char(ch.unicode());
    }
    return parseNumberChars(buf, buf + n);
}

std::optional<double> cellToDouble(const QString &text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return parseSpreadsheetNumber(QStringView(t).trimmed());
}

std::optional<double> cellToDouble(const XlsxCellValue &value) {
    switch (value.kind()) {
    case XlsxCellValue::Kind::Empty: return std::nullopt;
    case XlsxCellValue::Kind::Number: {
        const double v = value.asNumber();
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    }
    default: return cellToDouble(value.toText());
    }
}

}  // namespace orrin
