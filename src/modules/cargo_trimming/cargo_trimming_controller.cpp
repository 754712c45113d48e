/*
 * Builds the record of a new port for the shared ship and port controller; fields not set here
 * keep the values a fresh CargoTrimmingPort starts with.
 */
#include "modules/cargo_trimming/cargo_trimming_controller.h"

namespace orrin {

CargoTrimmingPort CargoTrimmingController::newPort(qint64 id, qint64 shipId, const QString &title,
                                                   const QString &created) const {
    CargoTrimmingPort p;
    p.id = id;
    p.shipId = shipId;
    p.title = title;
    p.created = created;
    p.chChoiceFirst = QString();
    p.chChoiceSecond = QString();
    p.chFirst = 0.0;
    p.chSecond = 0.0;
    p.fwdDraft = 0.0;
    p.aftDraft = 0.0;
    return p;
}

}  // namespace orrin
