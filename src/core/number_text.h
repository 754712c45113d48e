#pragma once
// The default text of a number, as every result box and stored-value field
// shows it: the shortest digits that read back as the same double, with at
// least one digit after the point.
//   12 -> "12.0", 1.25 -> "1.25", 0.1 + 0.2 -> "0.30000000000000004"
//   5e-7 -> "5e-7" (exponent form below 0.000001), 1e21 -> "1e+21"
//   -0.0 -> "-0.0", NaN -> "NaN", inf -> "Infinity", -inf -> "-Infinity"
#include <optional>
#include <string>
#include <QString>

namespace orrin {

std::string numberText(double x);
QString numberQText(double x);

// Integer text of an int64 ("27122026101530123").
QString intText(long long v);

// Strict parse of a decimal number text as the numeric fields accept it:
// optional leading "-", digits, optional "." and digits (".5", "5." and "-.5"
// are numbers; "", "-", ".", "1-2", "1.2.3" are not).
std::optional<double> parseNumber(const QString &text);

}  // namespace orrin
