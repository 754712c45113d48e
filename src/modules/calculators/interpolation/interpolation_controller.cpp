/*
 * Copies the current field values into plain input structs and runs the interpolation formulas on
 * them, keeping no result between calls. The same field groups serve for resetting and for the
 * lists of numbers a page watches.
 */
#include "modules/calculators/interpolation/interpolation_controller.h"

namespace orrin {

// The values fill LinearInputs by position, so their order must match its members: each X is
// followed by its F(X), with the wanted X in between.
LinearInputs InterpolationCalcController::linearInputs() const { return {x1(), fx1(), x(), x2(), fx2()}; }

BilinearInputs InterpolationCalcController::bilinearInputs() const {
    BilinearInputs in;
    in.x1 = bx1();
    in.x = bx();
    in.x2 = bx2();
    in.y1 = by1();
    in.y = by();
    in.y2 = by2();
    in.f1 = f1();
    in.f2 = f2();
    in.f3 = f3();
    in.f4 = f4();
    return in;
}

std::optional<double> InterpolationCalcController::linearInterpolation() const {
    return orrin::linearInterpolation(linearInputs());
}
std::optional<double> InterpolationCalcController::bilinearRowAtY1() const {
    return orrin::bilinearRowAtY1(bilinearInputs());
}
std::optional<double> InterpolationCalcController::bilinearRowAtY2() const {
    return orrin::bilinearRowAtY2(bilinearInputs());
}
std::optional<double> InterpolationCalcController::bilinearInterpolation() const {
    return orrin::bilinearInterpolation(bilinearInputs());
}

void InterpolationCalcController::resetLinear() {
    for (CalculatorField *f : {&x1, &fx1, &x, &x2, &fx2}) f->clear();
}

void InterpolationCalcController::resetBilinear() {
    for (CalculatorField *f : {&bx1, &bx, &bx2, &by1, &f1, &f2, &by, &by2, &f3, &f4}) f->clear();
}

QList<const ObservableBase *> InterpolationCalcController::linearNumbers() const {
    // A field used by the formula but left out here would not refresh the result when edited.
    return numbersOf({&x1, &fx1, &x, &x2, &fx2});
}

QList<const ObservableBase *> InterpolationCalcController::bilinearNumbers() const {
    return numbersOf({&bx1, &bx, &bx2, &by1, &f1, &f2, &by, &by2, &f3, &f4});
}

}  // namespace orrin
