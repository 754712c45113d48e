#include "io/cell_to_double.h"

#include <charconv>
#include <cmath>

namespace orrin {

std::optional<double> parseSpreadsheetNumber(QStringView text) {
    // Longer texts are not numbers any spreadsheet writes.
    constexpr qsizetype maxLength = 400;
    if (text.isEmpty() || text.size() > maxLength) return std::nullopt;
    char buf[maxLength + 1] = {};
    qsizetype n = 0;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        const bool allowed = (u >= u'0' && u <= u'9') || u == u'.' || u == u'-' || u == u'+' ||
                             u == u'e' || u == u'E';
        if (!allowed) return std::nullopt;
        buf[n++] = char(u);
    }
    const char *begin = buf;
    const char *end = buf + n;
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
