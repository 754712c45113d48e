/*
 * Holds the shared state of the oil tank list: it sums, sorts and adds tanks and starts their
 * report. Tanks are read from the box on each call, but the total is a stored value that changes
 * only when it is recomputed, so code that edits or deletes a tank has to ask for a refresh.
 */
#include "modules/tanks/oil_controller.h"

#include <QPointer>

#include "app/controls/report_labels.h"
#include "app/ui/overlays.h"
#include "reports/tank_report.h"

namespace orrin {

OilController::OilController(QObject *parent) : Controller(parent), oilBox(recordBox<Oil>()) {}

// Weights of 10.5, unset, NaN and 4.25 give 14.75. Without the finite test a single NaN would turn
// the whole sum into NaN.
void OilController::recomputeTotalWeight() {
    double total = 0.0;
    for (const Oil &tank : oilBox.values())
        if (tank.weight && qIsFinite(*tank.weight)) total += *tank.weight;  // NaN: no weight
    listTotalWeight.set(total);
}

std::vector<Oil> OilController::tanks() const {
    std::vector<Oil> out = oilBox.values();
    sortById(out);
    return out;
}

bool OilController::hasOilTanks() const { return oilBox.length() > 0; }

bool OilController::addTank() {
    if (newTankNameField.text().isEmpty()) return false;
    const QString key = newRecordKey(oilBox);
    if (key.isEmpty()) return false;
    Oil tank;
    tank.id = newRecordId();
    tank.title = newTankNameField.text();
    tank.created = recordDateText();
    const BoxStatus put = oilBox.put(BoxKey(key), tank);
    if (!put) {
        Toasts::error(put.error());
        return false;
    }
    // Emptied only after the box accepted the tank, so a refused name can be tried again. The
    // total needs no refresh, as a new tank has no weight yet.
    newTankNameField.clear();
    return true;
}

QString OilController::reportDateLabel() const { return reportDateLabelShared(*this); }

QString OilController::reportTimeLabel() const { return reportTimeLabelShared(*this); }

bool OilController::downloadTankReport(const std::function<void()> &closeDialog) {
    if (!reportDate.get() || !reportTime.get() || reportPortField.text().isEmpty()) {
        Toasts::error(QStringLiteral("All fields must be filled in!"));
        return false;
    }
    // Copied now, so the queued report uses the values of this click even if the fields change
    // before it runs.
    const QString dateText = reportDateLabel();
    const QString timeText = reportTimeLabel();
    const QString port = reportPortField.text();
    if (closeDialog) closeDialog();
    // The controller may be destroyed before the queued call is delivered; `self` is then null.
    QPointer<OilController> self(this);
    QMetaObject::invokeMethod(
        this, [self, dateText, timeText, port] {
            if (self) self->generateOilReport(dateText, timeText, port);
        },
        Qt::QueuedConnection);
    return true;
}

// The orrin:: prefix is needed: inside the class the plain name finds this member, which hides the
// free function.
QString OilController::generateOilReport(const QString &dateText, const QString &timeText, const QString &port) const {
    return orrin::generateOilReport(oilBox, dateText, timeText, port);
}

}  // namespace orrin
