#pragma once
// The page of one oil tank, opened from the oil tank list with the stored
// record: the name, the true trim and the temperature at which the density
// is given, the sounding, the density and the tank temperature, the
// corrected density, volume and weight, the trim correction (method,
// panels), and "Save". The twin of BallastTankScreen; its state is the
// OilTankController it registers.
#include "data/records/oil.h"
#include "modules/tanks/tank_screen.h"

namespace orrin {

class OilTankController;

class OilTankScreen : public TankScreenBase {
    Q_OBJECT
public:
    explicit OilTankScreen(const Oil &tank, QWidget *parent = nullptr);
    const Oil &tank() const { return tank_; }
    OilTankController *controller() const { return controller_; }

private:
    Oil tank_;
    OilTankController *controller_;
};

}  // namespace orrin
