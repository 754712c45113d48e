/*
 * Carries one oil tank from its stored record into the inputs and back. Its calcInput() extends
 * the base input with two further readings, from which the corrected density and total weight are
 * computed. Saving parses the texts, adds these results and replaces the record under the route
 * key. Save, delete and leave then bring the list total up to date and close the screen, in that
 * order, since this object may not survive the closing.
 */
#include "modules/tanks/oil_tank_controller.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/overlays.h"
#include "core/rounding.h"
#include "modules/tanks/oil_controller.h"

#include <QDebug>
#include <QPointer>

namespace orrin {

namespace {
std::optional<double> rounded3(std::optional<double> v) {
    if (!v) return std::nullopt;
    return roundTo(*v, 3);
}

// Takes the registered list controller or registers one, so callers use the result without a null
// test.
OilController *oilListController() { return ControllerRegistry::instance().put<OilController>(nullptr); }
}  // namespace

OilTankController::OilTankController(QObject *parent) : TankControllerBase(parent), tankBox(recordBox<Oil>()) {
    // These two inputs belong to this class, so they are watched here; otherwise a change in them
    // would not update the results.
    watchCalcInput(densityBarge.value);
    watchCalcInput(temp.value);
    tankFormKey.detachedCheck = [this] {
        return requiredTextsFilled(
            {&titleText, &trueTrim.text, &densityBarge.text, &sounding.text, &density.text, &temp.text});
    };
}

QString OilTankController::routeKey() const {
    return routeArgument_ && routeArgument_->storedKey ? routeArgument_->storedKey->toString() : QString();
}

// Starts from the base input, so shared readings are gathered in one place. The corrected density
// and the total weight both go through it and thus see the same values.
TankCalcInput OilTankController::calcInput() const {
    TankCalcInput in = TankControllerBase::calcInput();
    in.temp = temp.value();
    in.densityBarge = densityBarge.value();
    return in;
}

std::optional<double> OilTankController::correctedDensity() const { return oilCorrectedDensity(calcInput()); }

std::optional<double> OilTankController::computeTotalWeight() const { return oilTotalWeight(calcInput()); }

bool OilTankController::loadTankFromArguments() {
    if (!routeArgument_) return false;
    qInfo().noquote() << "Tank Arguments - " + routeArgument_->toString();
    id.set(routeArgument_->id);
    tankKey.set(routeKey());
    const std::optional<Oil> r = tankBox.get(BoxKey(tankKey()));
    // The id and key stay set even when no record is found; the inputs are left as they were.
    if (!r) return false;
    titleText.setText(r->title);
    if (r->trueTrim) trueTrim.load(*r->trueTrim);
    if (r->densityBarge) densityBarge.load(*r->densityBarge);
    if (r->sounding) sounding.load(*r->sounding);
    if (r->density) density.load(*r->density);
    if (r->temp) temp.load(*r->temp);
    loadCommonFields(*r);
    return true;
}

std::optional<Oil> OilTankController::tankFromState() const {
    const std::optional<double> tt = tankNumberOf(trueTrim.text);
    const std::optional<double> db = tankNumberOf(densityBarge.text);
    const std::optional<double> s = tankNumberOf(sounding.text);
    const std::optional<double> d = tankNumberOf(density.text);
    const std::optional<double> tp = tankNumberOf(temp.text);
    // All five texts must read as numbers. With four good ones and one bad there is no record, and
    // saveTank stores nothing.
    if (!tt || !db || !s || !d || !tp) return std::nullopt;
    Oil r;
    r.id = id();
    r.title = titleText.text();
    r.trueTrim = tt;
    r.densityBarge = db;
    r.sounding = s;
    r.density = d;
    r.temp = tp;
    storeCommonFields(r);
    // `corrTemp` holds the corrected density, not a temperature. It skips rounded3 because
    // correctedDensity() already gives 3 decimals.
    r.corrTemp = correctedDensity();
    // The two names are easily mixed up: `weight` takes the total weight and `weightM3` the total
    // volume.
    r.weight = rounded3(computeTotalWeight());
    r.weightM3 = rounded3(computeTotalVolume());
    r.correctSounding = correctedSounding();
    r.created = recordDateText();
    return r;
}

bool OilTankController::saveTank(const QString &key) {
    const std::optional<Oil> r = tankFromState();
    if (!r) return false;
    // Checked before the toast below, so a refused write shows the box's error and never the note
    // about missing results.
    const BoxStatus put = tankBox.put(BoxKey(key), *r);
    if (!put) {
        Toasts::error(put.error());
        return false;
    }
    if (!r->weight || !r->weightM3 || !r->correctSounding || !r->corrTemp) Toasts::info(t("tank_results_not_computed"));
    return true;
}

bool OilTankController::onSaveTank() {
    // Without a route argument there is no key to save under, so the form is not validated either.
    if (!routeArgument_ || !tankFormKey.validate()) return false;
    if (!saveTank(routeKey())) return false;
    oilListController()->refreshTotalWeight();
    closeScreen();
    return true;
}

bool OilTankController::deleteTank() {
    const BoxStatus status = deleteRecord(*this, BoxKey(routeKey()));
    // Reports success and failure alike, hence its place before the early return.
    showDeleteOutcome(status);
    if (!status) return false;
    // Only a list controller that is already registered is refreshed; unlike saving and leaving,
    // deleting does not register one.
    if (OilController *list = findController<OilController>()) list->refreshTotalWeight();
    closeScreen();
    return true;
}

void OilTankController::leaveTankScreen() {
    oilListController()->refreshTotalWeight();
    // closeScreen() may destroy this object, so no member is touched afterwards unless `self` is
    // still set. The registry entry is removed only if it is this very controller.
    QPointer<OilTankController> self(this);
    closeScreen();
    if (self && findController<OilTankController>() == self)
        ControllerRegistry::instance().remove<OilTankController>();
}

}  // namespace orrin
