#pragma once
// The main-engine power page: the fuel's S.G. at the inlet temperature, the
// shop-trial data and the consumption, the actual LCV, the rating for the
// current RPM, and the power and load, all live; "reset" ends the column.
#include "app/controls/calculator_page.h"

namespace orrin {

class MePowerCalcController;

class MePowerCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    explicit MePowerCalcScreen(QWidget *parent = nullptr);
    MePowerCalcController *controller() const { return controller_; }

private:
    MePowerCalcController *controller_;
};

}  // namespace orrin
