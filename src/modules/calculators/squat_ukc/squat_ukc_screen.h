#pragma once
// The squat and UKC page: the ship's dimensions and speed with the block
// coefficient and the two squats, and the UKC panel, opened by its button,
// with the deepest navigational draft and the clearance; "reset" is fixed
// below the column.
#include "app/controls/calculator_page.h"

namespace orrin {

class PanelToggleButton;
class SquatUkcCalcController;
class TogglePanel;

class SquatUkcCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    explicit SquatUkcCalcScreen(QWidget *parent = nullptr);
    SquatUkcCalcController *controller() const { return controller_; }
    PanelToggleButton *ukcToggle() const { return toggle_; }
    // The open panel's content and what stands in its place while closed.
    QWidget *ukcPanel() const;
    QWidget *closedPanelMark() const;

private:
    SquatUkcCalcController *controller_;
    PanelToggleButton *toggle_;
    TogglePanel *panel_;
};

}  // namespace orrin
