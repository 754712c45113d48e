#pragma once
// Reading a spreadsheet cell as a number, the one conversion that every
// spreadsheet import uses.
#include "io/xlsx_cell_value.h"

#include <QStringView>
#include <cmath>
#include <optional>
#include <string_view>

namespace orrin {

// A number as spreadsheets write it: an optional sign, digits with an
// optional point, an optional exponent ("12", "-0.5", ".5", "5.", "+3",
// "1.5E-3"). The whole text must be the number: white space, a decimal
// comma, thousands separators, "NaN", "Infinity", hex digits and values
// beyond the range of a double give none.
std::optional<double> parseSpreadsheetNumber(QStringView text);
std::optional<double> parseSpreadsheetNumber(std::string_view utf8);
// The same, for loops over many cells: false for none.
bool parseSpreadsheetNumber(std::string_view utf8, double *value);

// The number in a cell, or none. A number cell gives its number. Any other
// cell is taken as its text (XlsxCellValue::toText), every "," replaced by
// ".", trimmed of white space at both ends, and parsed as above: "1,25" is
// 1.25, " 2.5 " is 2.5; an empty cell, a heading, a truth value or an error
// code gives none.
std::optional<double> cellToDouble(const QString &text);

namespace detail {
// Any cell but a number cell; false for none.
bool cellToDoubleOfOther(const XlsxCellValue &value, double *number);
}

// Inline: a number cell, what tables hold, takes no call. The value and its
// presence stay apart until the end, so that the optional is built in
// registers rather than through memory.
inline std::optional<double> cellToDouble(const XlsxCellValue &value) {
    double v;
    bool ok;
    if (value.kind() == XlsxCellValue::Kind::Number) {
        v = value.asNumber();
        ok = std::isfinite(v);
    } else {
        ok = detail::cellToDoubleOfOther(value, &v);
    }
    return ok ? std::optional<double>(v) : std::nullopt;
}

}  // namespace orrin
