#pragma once
// The text a small calculator shows in place of a result it cannot give
// (a division by a 0 that stands for a value not entered).
namespace orrin {

inline constexpr const char *kNoCalculatorResult = "—";

}  // namespace orrin
