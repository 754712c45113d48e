#pragma once
// The page of one ballast tank, opened from its ship's tank list with the
// stored record: the name, the sounding, density and true trim, the trim
// correction (method, panels), the total volume and weight, and "Save". The
// back icon leaves without storing; the delete icon deletes after asking.
// Its state is the BallastTankController it registers (the registered one
// when there is one, so a rebuild keeps what was typed).
#include "data/records/ballast_tank.h"
#include "modules/tanks/tank_screen.h"

namespace orrin {

class BallastTankController;

class BallastTankScreen : public TankScreenBase {
    Q_OBJECT
public:
    explicit BallastTankScreen(const BallastTank &tank, QWidget *parent = nullptr);
    const BallastTank &tank() const { return tank_; }
    BallastTankController *controller() const { return controller_; }

private:
    BallastTank tank_;
    BallastTankController *controller_;
};

}  // namespace orrin
