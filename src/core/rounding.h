#pragma once
// Decimal rounding used for every figure the application shows or stores.
//
// "Rounded to n decimals" means: take the exact value of the double (its full
// binary expansion written in decimal) and round it half away from zero at the
// n-th decimal. This differs from printf/QString::number (which round the
// exact value half-to-even or use a shortened representation) and from
// round(x * 10^n) / 10^n (whose multiplication itself rounds).
//   0.015 is stored as 0.01499999999999999944...  -> 0.01
//   0.125 is exact                                -> 0.13
//   2694.5 to an integer                          -> 2695
#include <string>

namespace orrin {

// x rounded to `decimals` places (0..20), half away from zero on the exact
// decimal expansion of x. NaN and infinities are returned unchanged.
double roundTo(double x, int decimals);

// x rounded to an integer, half away from zero (-2694.5 -> -2695).
// NaN and infinities are returned unchanged.
double roundHalfAway(double x);

// The fixed-point text of x rounded as roundTo does, with exactly `decimals`
// digits after the point ("5.10" for 5.1 with 2). Non-finite values give
// "NaN", "Infinity", "-Infinity".
std::string fixedText(double x, int decimals);

// The exact decimal expansion of a finite double, e.g. "0.1000000000000000055511151231257827021181583404541015625".
std::string exactDecimal(double x);

}  // namespace orrin
