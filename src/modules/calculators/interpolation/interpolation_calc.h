#pragma once
// Linear interpolation between two points and bilinear interpolation in a
// table of two rows and two columns. Results are rounded to 2 decimals;
// nothing (no value) where the two arguments of a step are equal and the
// step would have to divide by zero.
#include <optional>

namespace orrin {

struct LinearInputs {
    double x1 = 0.0, fx1 = 0.0;  // (X1, F(X1))
    double x = 0.0;              // where the value is wanted
    double x2 = 0.0, fx2 = 0.0;  // (X2, F(X2))
};

// F(X1) + (F(X2) − F(X1)) × (X − X1) / (X2 − X1); outside X1..X2 the same
// line is extended. 0 when all five are 0; F(X1) when X1 = X = X2 and
// F(X1) = F(X2); no value when X1 = X2 otherwise.
std::optional<double> linearInterpolation(const LinearInputs &in);

struct BilinearInputs {
    double x1 = 0.0, x = 0.0, x2 = 0.0;  // column arguments
    double y1 = 0.0, y = 0.0, y2 = 0.0;  // row arguments
    double f1 = 0.0;  // at (X1, Y1)
    double f2 = 0.0;  // at (X2, Y1)
    double f3 = 0.0;  // at (X1, Y2)
    double f4 = 0.0;  // at (X2, Y2)
};

// The value at X in the row Y1 (F1, F2) and in the row Y2 (F3, F4).
std::optional<double> bilinearRowAtY1(const BilinearInputs &in);
std::optional<double> bilinearRowAtY2(const BilinearInputs &in);
// Between the two rows at Y. 0 when Y1, Y, Y2 and both rows are 0; the row
// value when both rows are equal (whatever the Ys); no value when a row has
// none or Y1 = Y2 with different rows.
std::optional<double> bilinearInterpolation(const BilinearInputs &in);

}  // namespace orrin
