/*
 * Keeps the ports of all ships in one box and filters them by ship on reading. Adding and updating
 * both build a whole record from the shared name field and end in store(), which alone writes and
 * clears that field.
 */
#include "modules/draft_survey/port_controller.h"

#include "app/ui/overlays.h"
#include "app/translations/app_translations.h"

namespace orrin {

DraftSurveyPortController::DraftSurveyPortController(QObject *parent)
    : Controller(parent), shipBox(recordBox<Ship>()), portBox(recordBox<Port>()) {}

std::vector<Port> DraftSurveyPortController::portsOfShip(qint64 shipId) const {
    std::vector<Port> out;
    for (Port &p : portBox.values())
        if (belongsToShip(p, shipId)) out.push_back(std::move(p));
    sortById(out);
    return out;
}

void DraftSurveyPortController::prefillPortName(const QString &name) {
    if (!name.isEmpty()) titleText.setText(name);
}

bool DraftSurveyPortController::store(const QString &key, Port port) {
    const BoxStatus put = portBox.put(BoxKey(key), port);
    if (!put) {
        // The field is left filled on a failed write, so the user can try again without retyping.
        Toasts::error(put.error());
        return false;
    }
    titleText.clear();
    return true;
}

bool DraftSurveyPortController::addPort(qint64 shipId) {
    if (titleText.text().isEmpty()) return false;
    const QString key = newRecordKey(portBox);
    // An empty key means that none could be made, and nothing is written under it.
    if (key.isEmpty()) return false;
    Port p;
    p.id = newRecordId();
    p.shipId = shipId;
    p.title = titleText.text();
    p.created = recordDateText();
    return store(key, std::move(p));
}

bool DraftSurveyPortController::updatePort(const QString &key, qint64 id, qint64 shipId) {
    if (titleText.text().isEmpty()) return false;
    // A put under a key that is gone would bring a deleted port back as a new entry.
    if (!portBox.containsKey(BoxKey(key))) {
        Toasts::error(t("port_no_longer_stored"));
        return false;
    }
    Port p;
    p.id = id;
    p.shipId = shipId;
    p.title = titleText.text();
    p.created = recordDateText();
    return store(key, std::move(p));
}

BoxStatus DraftSurveyPortController::deletePort(const BoxKey &key) { return deleteRecord(portBox, key); }

}  // namespace orrin
