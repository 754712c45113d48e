#pragma once
// Relative humidity from the dry-bulb and wet-bulb readings of a
// psychrometer, in whole degrees Celsius, by the fixed table below.
#include <array>

namespace orrin {

inline constexpr int kHumidityDryRows = 31;      // dry bulb 0 to 30 °C
inline constexpr int kHumidityDepressions = 11;  // dry − wet 0 to 10 °C
using HumidityTable = std::array<std::array<int, kHumidityDepressions>, kHumidityDryRows>;

// Percent, by dry-bulb row and wet-bulb depression column.
const HumidityTable &humidityTable();

// |dry − wet|; 0 while either reading is 0 (not entered).
int wetBulbDepression(int dry, int wet);
// The table's value, or 0 when a reading is 0, the dry bulb lies outside
// 0 to 30 or the depression above 10.
int relativeHumidity(int dry, int wet);

}  // namespace orrin
