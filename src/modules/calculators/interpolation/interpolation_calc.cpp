/*
 * Evaluates straight lines: once for the linear case, and three times for the bilinear one, where
 * two rows are read at X and the results are joined at Y. The row results are already rounded to 2
 * decimals when the last step uses them.
 */
#include "modules/calculators/interpolation/interpolation_calc.h"

#include "core/rounding.h"

#include <cmath>

namespace orrin {

namespace {

// Extreme inputs can overflow to infinity or NaN; these become no value.
std::optional<double> finiteOrNone(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// A row of the bilinear table: the value at `x` on the line through
// (a, fa) and (b, fb), counted from b (the row runs from X2 back to X1).
std::optional<double> row(double a, double fa, double x, double b, double fb) {
    if (b == 0.0 && x == 0.0 && a == 0.0 && fb == 0.0 && fa == 0.0) return 0.0;
    if (b == x && x == a && fb == fa) return roundTo(fb, 2);
    if (a == b) return std::nullopt;
    // With a = 0, fa = 10, b = 10, fb = 20 and x = 5 this is 20 + (-10) × 0.5 = 15.
    return finiteOrNone(roundTo(fb + (fa - fb) * ((x - b) / (a - b)), 2));
}

}  // namespace

std::optional<double> linearInterpolation(const LinearInputs &in) {
    if (in.x1 == 0.0 && in.x == 0.0 && in.x2 == 0.0 && in.fx1 == 0.0 && in.fx2 == 0.0) return 0.0;
    if (in.x1 == in.x && in.x == in.x2 && in.fx1 == in.fx2) return roundTo(in.fx1, 2);
    if (in.x2 == in.x1) return std::nullopt;
    return finiteOrNone(roundTo(in.fx1 + (in.fx2 - in.fx1) * ((in.x - in.x1) / (in.x2 - in.x1)), 2));
}

std::optional<double> bilinearRowAtY1(const BilinearInputs &in) { return row(in.x1, in.f1, in.x, in.x2, in.f2); }

std::optional<double> bilinearRowAtY2(const BilinearInputs &in) { return row(in.x1, in.f3, in.x, in.x2, in.f4); }

std::optional<double> bilinearInterpolation(const BilinearInputs &in) {
    const std::optional<double> r1 = bilinearRowAtY1(in);
    const std::optional<double> r2 = bilinearRowAtY2(in);
    if (!r1 || !r2) return std::nullopt;
    if (in.y1 == 0.0 && in.y == 0.0 && in.y2 == 0.0 && *r1 == 0.0 && *r2 == 0.0) return 0.0;
    // Must precede the Y check, so that equal rows give a result even when Y1 = Y2.
    if (*r1 == *r2) return roundTo(*r1, 2);
    if (in.y2 == in.y1) return std::nullopt;
    return finiteOrNone(roundTo(*r1 + (*r2 - *r1) * ((in.y - in.y1) / (in.y2 - in.y1)), 2));
}

}  // namespace orrin
