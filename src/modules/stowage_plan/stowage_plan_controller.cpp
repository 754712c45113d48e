/*
 * Fills a new port record with the four values given and leaves all its other fields at their
 * defaults.
 */
#include "modules/stowage_plan/stowage_plan_controller.h"

namespace orrin {

StowagePlanPort StowagePlanController::newPort(qint64 id, qint64 shipId, const QString &title,
                                               const QString &created) const {
    StowagePlanPort p;
    p.id = id;
    p.shipId = shipId;
    p.title = title;
    p.created = created;
    return p;
}

}  // namespace orrin
