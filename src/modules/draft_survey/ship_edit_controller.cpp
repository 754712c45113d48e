/*
 * Copies a stored ship into the form's observables and text fields, and later builds a new record
 * from them under the same key. The load has to succeed before an update is accepted.
 */
#include "modules/draft_survey/ship_edit_controller.h"

#include "app/ui/overlays.h"
#include "app/translations/app_translations.h"
#include "core/number_text.h"

namespace orrin {

void DraftSurveyShipEditController::loadShipForEdit() {
    if (shipKey().isEmpty()) return;
    const std::optional<Ship> ship = shipBox.get(BoxKey(shipKey()));
    if (!ship) return;
    id.set(ship->id);
    titleText.setText(ship->title);
    lightShipText.setText(numberQText(ship->lightShip));
    lbpText.setText(numberQText(ship->lbp));
    fromAFTorMiddle.set(ship->fromAFTorMiddle);
    const std::pair<double, QString> stored[] = {{ship->dFMarkValue, ship->dFMarkSelect},
                                                 {ship->dMMarkValue, ship->dMMarkSelect},
                                                 {ship->dAMarkValue, ship->dAMarkSelect}};
    // One index picks both the site and its stored pair, so `stored` must keep the order and
    // length of kMarkSites. The text and the number are both set, so they agree before the user
    // types.
    for (std::size_t i = 0; i < kMarkSites.size(); ++i) {
        const Mark m = mark(kMarkSites[i]);
        m.text->setText(numberQText(stored[i].first));
        m.distance->set(stored[i].first);
        m.position->set(stored[i].second);
    }
    // A missing value and the kNone marker both mean no table, and the loaded flag then stays as
    // it was.
    if (ship->urlFile && *ship->urlFile != kNone) {
        hydrostaticFileLoaded.set(true);
        urlFile.set(*ship->urlFile);
    }
    loaded_ = true;
}

bool DraftSurveyShipEditController::updateShip(const QString &key) {
    if (!checkForm()) return false;
    // Without a load the id would still be 0 and the save would overwrite the ship with it. The
    // key check keeps a put from bringing a deleted ship back.
    if (!loaded_ || !shipBox.containsKey(BoxKey(key))) {
        Toasts::error(t("ship_no_longer_stored"));
        return false;
    }
    std::optional<Ship> ship = shipFromForm(id());
    if (!ship) return false;
    const BoxStatus put = shipBox.put(BoxKey(key), *ship);
    if (!put) {
        Toasts::error(put.error());
        return false;
    }
    emptyTextFields();
    return true;
}

bool DraftSurveyShipEditController::deleteShip(const QString &key) {
    const BoxStatus status = deleteRecord(*this, BoxKey(key));
    if (!status) {
        Toasts::error(status.error());
        return false;
    }
    return true;
}

}  // namespace orrin
