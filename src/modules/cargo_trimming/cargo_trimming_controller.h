#pragma once
// The controller that the cargo trimming ship list, port list and sheets
// share: "cargoTrimmingShipBox" (its main box), "cargoTrimmingPortBox" and
// the ship and port name fields.
#include "app/tool_pages/ship_port_tool_controller.h"

namespace orrin {

class CargoTrimmingController : public ShipPortToolControllerOf<CargoTrimmingShip, CargoTrimmingPort> {
    Q_OBJECT
public:
    using ShipPortToolControllerOf::ShipPortToolControllerOf;

protected:
    // The hold names empty, the four results 0.0, the inputs without a value.
    CargoTrimmingPort newPort(qint64 id, qint64 shipId, const QString &title, const QString &created) const override;
};

}  // namespace orrin
