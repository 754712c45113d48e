#pragma once
// The squat and UKC page: the ship's dimensions and speed with the block
// coefficient and the two squats, and the UKC panel, opened by its button,
// with the deepest navigational draft and the clearance; "reset" is fixed
// below the column.
#include "app/controls/calculator_page.h"

namespace orrin {

class SquatUkcCalcController;

class SquatUkcCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    explicit SquatUkcCalcScreen(QWidget *parent = nullptr);
    SquatUkcCalcController *controller() const { return controller_; }
    QWidget *ukcPanel() const { return panel_; }
    QWidget *closedPanelMark() const { return closedMark_; }

private:
    SquatUkcCalcController *controller_;
    QWidget *panel_;
    QWidget *closedMark_;
};

}  // namespace orrin
