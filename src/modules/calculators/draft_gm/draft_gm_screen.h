#pragma once
// The draft and GM change page: the draft rows with their two results, the
// "GM CHANGE" toggle and the GM panel with its two results, and "reset".
#include "app/controls/calculator_page.h"

namespace orrin {

class AppInputField;
class DraftGmCalcController;
class PanelToggleButton;
class ResultBox;
class TogglePanel;

class DraftGmCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    DraftGmCalcScreen();
    DraftGmCalcController *controller() const { return controller_; }
    PanelToggleButton *gmToggle() const { return gmToggle_; }
    TogglePanel *gmPanel() const { return gmPanel_; }

private:
    DraftGmCalcController *controller_;
    PanelToggleButton *gmToggle_;
    TogglePanel *gmPanel_;
};

}  // namespace orrin
