#include "modules/draft_survey/ship_controller.h"

#include "app/ui/overlays.h"

namespace orrin {

bool DraftSurveyShipController::addShip() {
    if (!checkForm()) return false;
    const QString key = newRecordKey(shipBox);
    std::optional<Ship> ship = shipFromForm(newRecordId());
    if (!ship || key.isEmpty()) return false;
    const BoxStatus put = shipBox.put(BoxKey(key), *ship);
    if (!put) {
        Toasts::error(put.error());
        return false;
    }
    // A failed compaction leaves the box valid and the ship stored.
    (void)shipBox.compact();
    resetChoices();
    emptyTextFields();
    return true;
}

}  // namespace orrin
