#pragma once
// The humidity page: the psychrometer picture, the two readings, their
// difference and the relative humidity line; "reset" below the body.
#include "app/controls/calculator_page.h"

namespace orrin {

class HumidityCalcController;
class ResultBox;
class ResultLinePanel;

class HumidityCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    HumidityCalcScreen();
    HumidityCalcController *controller() const { return controller_; }
    ResultBox *differenceBox() const { return diff_; }
    ResultLinePanel *humidityLine() const { return line_; }

private:
    HumidityCalcController *controller_;
    ResultBox *diff_;
    ResultLinePanel *line_;
};

}  // namespace orrin
