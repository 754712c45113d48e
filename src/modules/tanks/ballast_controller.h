#pragma once
// The state the ballast lists share: the ship and tank boxes, the ship whose
// tank list was built last and the total weight of its tanks that the list
// footer shows. The tank screen refreshes the total after its save, delete
// and back action.
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "data/storage.h"

namespace orrin {

class BallastController : public Controller {
    Q_OBJECT
public:
    explicit BallastController(QObject *parent = nullptr);

    // "ballastShipBox", the first box: deleteRecord acts on it.
    TypedBox<BallastShip> shipBox;
    TypedBox<BallastTank> tankBox;
    Observable<qint64> selectedShipId{0};
    ObservableDouble listTotalWeight{0.0};

    const TypedBox<BallastShip> &mainBox() const { return shipBox; }

    // The start hook: the total of `selectedShipId` (0 at start).
    void onInit() override { recomputeTotalWeight(selectedShipId()); }

    // `listTotalWeight` := the sum of `totalWeight` over the tanks of the
    // ship, in key order; a tank without a total (or with one that is no
    // finite number) adds nothing. Not rounded.
    void recomputeTotalWeight(qint64 shipId);
    // recomputeTotalWeight(selectedShipId).
    void refreshTotalWeight() { recomputeTotalWeight(selectedShipId()); }
};

// `isTankOfShip`: the tank's `shipId` is `shipId`.
inline bool isTankOfShip(const BallastTank &tank, qint64 shipId) { return tank.shipId == shipId; }

}  // namespace orrin
