#pragma once
// The text a small calculator shows for a result: the number's default text,
// or kNoCalculatorResult in place of a result it cannot give (a division by
// a 0 that stands for a value not entered, or a value that is not finite).
#include "core/number_text.h"

#include <QString>
#include <cmath>
#include <optional>

namespace orrin {

inline constexpr const char *kNoCalculatorResult = "—";

inline QString calculatorResultText(const std::optional<double> &value) {
    return value && std::isfinite(*value) ? numberQText(*value) : QString::fromUtf8(kNoCalculatorResult);
}

}  // namespace orrin
