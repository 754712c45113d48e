#include "modules/tanks/ballast_controller.h"

namespace orrin {

BallastController::BallastController(QObject *parent)
    : Controller(parent), shipBox(recordBox<BallastShip>()), tankBox(recordBox<BallastTank>()) {}

void BallastController::recomputeTotalWeight(qint64 shipId) {
    double total = 0.0;
    for (const BallastTank &tank : tankBox.values())
        if (isTankOfShip(tank, shipId) && tank.totalWeight) total += *tank.totalWeight;
    listTotalWeight.set(total);
}

}  // namespace orrin
