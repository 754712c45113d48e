#pragma once
// The list page: the picture, the two drafts amidships, the breadth and the
// "List ° = " line; "reset" below the body.
#include "app/controls/calculator_page.h"

namespace orrin {

class ListCalcController;
class ResultLinePanel;

class ListCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    ListCalcScreen();
    ListCalcController *controller() const { return controller_; }
    ResultLinePanel *listLine() const { return line_; }

private:
    ListCalcController *controller_;
    ResultLinePanel *line_;
};

}  // namespace orrin
