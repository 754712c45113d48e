/*
 * Keeps the ballast ships and tanks in their two boxes and turns the shared text fields into
 * records. Adding and renaming follow one path: check the name, settle the key, build the record,
 * write it through putRecord, and clear the field only after the write succeeds. The total weight
 * is recomputed from the tank box on request, and a report is queued on the event loop from texts
 * captured beforehand.
 */
#include "modules/tanks/ballast_controller.h"

#include <QPointer>

#include "app/controls/report_labels.h"
#include "app/ui/overlays.h"
#include "reports/tank_report.h"

namespace orrin {

namespace {
// Puts `record` under `key`; an error toast when the box refuses.
template <class R>
bool putRecord(TypedBox<R> &box, const QString &key, const R &record) {
    const BoxStatus put = box.put(BoxKey(key), record);
    if (!put) {
        Toasts::error(put.error());
        return false;
    }
    return true;
}
}  // namespace

BallastController::BallastController(QObject *parent)
    : Controller(parent), shipBox(recordBox<BallastShip>()), tankBox(recordBox<BallastTank>()) {}

void BallastController::recomputeTotalWeight(qint64 shipId) {
    // A single NaN would turn the whole sum into NaN. Weights of 120.5, unset, NaN and 79.5 give
    // 200.
    double total = 0.0;
    for (const BallastTank &tank : tankBox.values())
        // A weight that is no finite number (NaN, as another build may have
        // stored for a table it could not interpolate) counts as no weight.
        if (isTankOfShip(tank, shipId) && tank.totalWeight && qIsFinite(*tank.totalWeight))
            total += *tank.totalWeight;
    // Set once with the finished sum, so observers do not see partial totals.
    listTotalWeight.set(total);
}

std::vector<BallastShip> BallastController::ships() const {
    std::vector<BallastShip> out = shipBox.values();
    sortById(out);
    return out;
}

bool BallastController::addBallastShip() {
    if (shipNameField.text().isEmpty()) return false;
    const QString key = newRecordKey(shipBox);
    // Without a key the call ends before anything is written, and the typed name stays in the
    // field.
    if (key.isEmpty()) return false;
    BallastShip ship;
    ship.id = newRecordId();
    ship.title = shipNameField.text();
    ship.created = recordDateText();
    if (!putRecord(shipBox, key, ship)) return false;
    shipNameField.clear();
    return true;
}

bool BallastController::updateBallastShip(const QString &key, qint64 id) {
    if (shipNameField.text().isEmpty()) return false;
    // put would also add a record under a missing key, so without this check a ship deleted in the
    // meantime would come back.
    if (!shipBox.containsKey(BoxKey(key))) {
        Toasts::error(QStringLiteral("This ship is no longer stored."));
        return false;
    }
    // Built afresh rather than read from the box: only the id passed in carries over.
    BallastShip ship;
    ship.id = id;
    ship.title = shipNameField.text();
    ship.created = recordDateText();
    if (!putRecord(shipBox, key, ship)) return false;
    shipNameField.clear();
    return true;
}

std::vector<BallastTank> BallastController::tanksOfShip(qint64 shipId) const {
    std::vector<BallastTank> out;
    for (BallastTank &t : tankBox.values())
        if (belongsToShip(t, shipId)) out.push_back(std::move(t));
    sortById(out);
    return out;
}

bool BallastController::hasTanks(qint64 shipId) const {
    for (const BallastTank &t : tankBox.values())
        if (isTankOfShip(t, shipId)) return true;
    return false;
}

bool BallastController::addTank(qint64 shipId) {
    if (newTankNameField.text().isEmpty()) return false;
    const QString key = newRecordKey(tankBox);
    if (key.isEmpty()) return false;
    BallastTank tank;
    tank.id = newRecordId();
    tank.shipId = shipId;
    tank.title = newTankNameField.text();
    tank.created = recordDateText();
    if (!putRecord(tankBox, key, tank)) return false;
    newTankNameField.clear();
    return true;
}

QString BallastController::reportDateLabelText() const { return reportDateLabelShared(*this); }

QString BallastController::reportTimeLabelText() const { return reportTimeLabelShared(*this); }

bool BallastController::downloadTankReport(qint64 shipId, const std::function<void()> &closeDialog) {
    if (!reportDate.get() || !reportTime.get() || reportPortField.text().isEmpty()) {
        Toasts::error(QStringLiteral("All fields must be filled in!"));
        return false;
    }
    // The texts are taken before closeDialog runs, so the report does not depend on what closing
    // does to the fields.
    const QString dateText = reportDateLabelText();
    const QString timeText = reportTimeLabelText();
    const QString port = reportPortField.text();
    // Calling an empty std::function throws, and the default argument is empty.
    if (closeDialog) closeDialog();
    QPointer<BallastController> self(this);
    // Queued so that the dialog can close before the report work starts. The return value is
    // dropped, so true from this method means the report was started, not that it was saved.
    QMetaObject::invokeMethod(
        this, [self, shipId, dateText, timeText, port] {
            if (self) self->generateBallastReport(shipId, dateText, timeText, port);
        },
        Qt::QueuedConnection);
    return true;
}

QString BallastController::generateBallastReport(qint64 shipId, const QString &dateText, const QString &timeText,
                                                 const QString &port) const {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return orrin::generateBallastReport(shipBox, tankBox, shipId, dateText, timeText, port);
}

}  // namespace orrin
