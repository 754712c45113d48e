#pragma once
// The state the oil tank list shares: the oil box and the total weight of
// all oil tanks that the list footer shows. The oil tank screen refreshes
// the total after its save, delete and back action.
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "data/storage.h"

namespace orrin {

class OilController : public Controller {
    Q_OBJECT
public:
    explicit OilController(QObject *parent = nullptr);

    // "oilBox", the first box: deleteRecord acts on it.
    TypedBox<Oil> oilBox;
    ObservableDouble listTotalWeight{0.0};

    const TypedBox<Oil> &mainBox() const { return oilBox; }

    // The start hook: the stored total from the first build.
    void onInit() override { recomputeTotalWeight(); }

    // `listTotalWeight` := the sum of `weight` over every oil tank, in key
    // order; a tank without a weight (or with one that is no finite number)
    // adds nothing. Not rounded.
    void recomputeTotalWeight();
    void refreshTotalWeight() { recomputeTotalWeight(); }
};

}  // namespace orrin
