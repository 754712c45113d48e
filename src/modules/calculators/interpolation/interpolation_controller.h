#pragma once
// The state of the two interpolation pages: the linear group (five inputs)
// and the bilinear group (ten inputs), which share nothing.
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "modules/calculators/calculator_field.h"
#include "modules/calculators/interpolation/interpolation_calc.h"

#include <QList>
#include <optional>

namespace orrin {

class InterpolationCalcController : public Controller {
    Q_OBJECT
public:
    // Linear group.
    CalculatorField x1, fx1, x, x2, fx2;
    // Bilinear group.
    CalculatorField bx1, bx, bx2, by1, f1, f2, by, by2, f3, f4;

    LinearInputs linearInputs() const;
    BilinearInputs bilinearInputs() const;
    std::optional<double> linearInterpolation() const;
    std::optional<double> bilinearRowAtY1() const;
    std::optional<double> bilinearRowAtY2() const;
    std::optional<double> bilinearInterpolation() const;

    void resetLinear();
    void resetBilinear();

    QList<const ObservableBase *> linearNumbers() const;
    QList<const ObservableBase *> bilinearNumbers() const;
};

}  // namespace orrin
