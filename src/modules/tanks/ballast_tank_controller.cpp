/*
 * Moves one ballast tank between its stored record and the editable inputs of a screen. Loading
 * copies the record found under the route key into the inputs; saving parses the input texts, adds
 * the computed results and writes the record back under the same key. The route argument supplies
 * both key and ship, so it has to be set before the ready hook or a save runs. Successful saves
 * and deletes, like leaving, deal with the list total before closing the screen, because closing
 * may destroy this controller.
 */
#include "modules/tanks/ballast_tank_controller.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/overlays.h"
#include "core/rounding.h"
#include "modules/tanks/ballast_controller.h"

#include <QDebug>
#include <QPointer>

namespace orrin {

namespace {
// Keeps "no result" apart from zero: an empty input stays empty, while 12.34567 becomes 12.346.
std::optional<double> rounded3(std::optional<double> v) {
    if (!v) return std::nullopt;
    return roundTo(*v, 3);
}
}  // namespace

BallastTankController::BallastTankController(QObject *parent)
    : TankControllerBase(parent), tankBox(recordBox<BallastTank>()) {
    // The lambda reads the four texts when the check runs, not when it is installed here.
    tankFormKey.detachedCheck = [this] { return requiredTextsFilled({&titleText, &sounding.text, &density.text, &trueTrim.text}); };
}

QString BallastTankController::routeKey() const {
    return routeArgument_ && routeArgument_->storedKey ? routeArgument_->storedKey->toString() : QString();
}

std::optional<double> BallastTankController::computeTotalWeight() const { return ballastTotalWeight(calcInput()); }

bool BallastTankController::loadTankFromArguments() {
    if (!routeArgument_) return false;
    qInfo().noquote() << "Tank Arguments - " + routeArgument_->toString();
    qInfo().noquote() << "ID - " + QString::number(routeArgument_->id);
    qInfo().noquote() << "KEY - " + routeKey();
    // Both are set before the lookup, so they hold the route's values even when the record is gone
    // and the method returns false.
    id.set(routeArgument_->id);
    tankKey.set(routeKey());
    const std::optional<BallastTank> r = tankBox.get(BoxKey(tankKey()));
    if (!r) return false;
    titleText.setText(r->title);
    // A reading that was never stored is skipped, so its input keeps what it held instead of
    // showing a made-up zero.
    if (r->sounding) sounding.load(*r->sounding);
    if (r->density) density.load(*r->density);
    if (r->trueTrim) trueTrim.load(*r->trueTrim);
    loadCommonFields(*r);
    return true;
}

std::optional<BallastTank> BallastTankController::tankFromState(qint64 shipId) const {
    const std::optional<double> s = tankNumberOf(sounding.text);
    const std::optional<double> d = tankNumberOf(density.text);
    const std::optional<double> tt = tankNumberOf(trueTrim.text);
    // One unreadable text voids the whole record, so a half-filled tank never reaches the box.
    if (!s || !d || !tt) return std::nullopt;
    BallastTank r;
    r.id = id();
    r.shipId = shipId;
    r.title = titleText.text();
    r.sounding = s;
    r.density = d;
    r.trueTrim = tt;
    storeCommonFields(r);
    // A missing result passes through rounded3 as nullopt, which saveTank tests afterwards to
    // choose its toast.
    r.totalVolume = rounded3(computeTotalVolume());
    r.totalWeight = rounded3(computeTotalWeight());
    r.correctSounding = correctedSounding();
    r.created = recordDateText();
    return r;
}

bool BallastTankController::saveTank(qint64 shipId, const QString &key) {
    const std::optional<BallastTank> r = tankFromState(shipId);
    if (!r) return false;
    const BoxStatus put = tankBox.put(BoxKey(key), *r);
    if (!put) {
        Toasts::error(put.error());
        return false;
    }
    // The record is already stored here, so missing results only inform and the save still counts
    // as done.
    if (!r->totalVolume || !r->totalWeight || !r->correctSounding) Toasts::info(t("tank_results_not_computed"));
    return true;
}

bool BallastTankController::onSaveTank() {
    if (!routeArgument_ || !tankFormKey.validate()) return false;
    if (!saveTank(routeArgument_->shipId, routeKey())) return false;
    if (BallastController *list = findController<BallastController>()) list->refreshTotalWeight();
    closeScreen();
    return true;
}

bool BallastTankController::deleteTank() {
    const BoxStatus status = deleteRecord(*this, BoxKey(routeKey()));
    // Shown before the status is tested, so a refused delete is reported too; the screen then
    // stays open.
    showDeleteOutcome(status);
    if (!status) return false;
    ControllerRegistry::instance().put<BallastController>(nullptr)->refreshTotalWeight();
    closeScreen();
    return true;
}

void BallastTankController::leaveTankScreen() {
    if (BallastController *list = findController<BallastController>()) list->refreshTotalWeight();
    // A QPointer turns null when its object is destroyed, so after closeScreen() it tells whether
    // this controller still exists. Comparing it with the registered one keeps a different
    // controller of the same type from being removed.
    QPointer<BallastTankController> self(this);
    closeScreen();
    // Closing the page may already have removed this controller with it.
    if (self && findController<BallastTankController>() == self)
        ControllerRegistry::instance().remove<BallastTankController>();
}

}  // namespace orrin
