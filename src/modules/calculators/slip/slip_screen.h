#pragma once
// The propeller slip page: pitch, daily distance, steaming time and the two
// counter readings, with the RPM, the engine's speed and distance and the
// slip, live; "reset" ends the column.
#include "app/controls/calculator_page.h"

namespace orrin {

class SlipCalcController;

class SlipCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    explicit SlipCalcScreen(QWidget *parent = nullptr);
    SlipCalcController *controller() const { return controller_; }

private:
    SlipCalcController *controller_;
};

}  // namespace orrin
