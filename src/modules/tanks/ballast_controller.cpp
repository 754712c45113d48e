#include "modules/tanks/ballast_controller.h"

namespace orrin {

BallastController::BallastController(QObject *parent)
    : Controller(parent), shipBox(recordBox<BallastShip>()), tankBox(recordBox<BallastTank>()) {}

void BallastController::recomputeTotalWeight(qint64 shipId) {
    double total = 0.0;
    for (const BallastTank &tank : tankBox.values())
        // A weight that is no finite number (NaN, as another build may have
        // stored for a table it could not interpolate) counts as no weight.
        if (isTankOfShip(tank, shipId) && tank.totalWeight && qIsFinite(*tank.totalWeight))
            total += *tank.totalWeight;
    listTotalWeight.set(total);
}

}  // namespace orrin
