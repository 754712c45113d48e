#pragma once
// Conversions between the units of one category: stowage factor (volume per
// weight and its reciprocal, weight per volume), temperature, length, volume
// and speed. Each ordered pair has its own fixed factor or formula and its
// own rounding; units are told apart by their exact text ("FT³/LT").
#include <QString>
#include <QStringList>
#include <optional>

namespace orrin {

// "Stowage Factor", "Temperature", "Length", "Volume", "Speed", in this order.
const QStringList &unitCategories();
// The units of `category` in their order; empty for an unknown category.
QStringList unitsOf(const QString &category);

// `value` converted from `fromUnit` to `toUnit` within `category`:
// - 0 when the category is unknown or either unit is not one of its units
//   (in particular while one is not chosen);
// - the value itself, unrounded, when both units are the same;
// - otherwise the pair's rule, evaluated left to right, rounded as the pair
//   says (5 decimals; temperature 1; "CM" to "KM" and millilitres to and
//   from cm³ not rounded).
// No value when a stowage factor is turned into its reciprocal (the rule
// divides a factor by the value) and the value is 0.
std::optional<double> convertUnit(const QString &category, const QString &fromUnit, const QString &toUnit,
                                  double value);

}  // namespace orrin
