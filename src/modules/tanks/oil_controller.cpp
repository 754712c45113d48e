#include "modules/tanks/oil_controller.h"

namespace orrin {

OilController::OilController(QObject *parent) : Controller(parent), oilBox(recordBox<Oil>()) {}

void OilController::recomputeTotalWeight() {
    double total = 0.0;
    for (const Oil &tank : oilBox.values())
        if (tank.weight && qIsFinite(*tank.weight)) total += *tank.weight;  // NaN: no weight
    listTotalWeight.set(total);
}

}  // namespace orrin
