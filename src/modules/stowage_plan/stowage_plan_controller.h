#pragma once
// The controller that the stowage plan ship list, port list and sheets
// share: "stowagePlanShip" (its main box), "stowagePlanPort" and the ship
// and port name fields.
#include "app/tool_pages/ship_port_tool_controller.h"

namespace orrin {

class StowagePlanController : public ShipPortToolControllerOf<StowagePlanShip, StowagePlanPort> {
    Q_OBJECT
public:
    using ShipPortToolControllerOf::ShipPortToolControllerOf;

protected:
    // `id`, `shipId`, `title` and `created`; every hold value without one.
    StowagePlanPort newPort(qint64 id, qint64 shipId, const QString &title, const QString &created) const override;
};

}  // namespace orrin
