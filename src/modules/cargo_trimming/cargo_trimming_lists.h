#pragma once
// The ship and port lists of cargo trimming: "cargoTrimmingShipBox" and
// "cargoTrimmingPortBox" through the shared CargoTrimmingController; a port
// card (CargoTrimmingPortCard) opens the case 100 ms after the tap.
#include "app/tool_pages/ship_port_tool_pages.h"

namespace orrin {

// The differences of cargo trimming from the stowage plan.
const ShipPortToolPages &cargoTrimmingPages();

class CargoTrimmingShipListScreen : public ToolShipListScreen {
    Q_OBJECT
public:
    explicit CargoTrimmingShipListScreen(QWidget *parent = nullptr);
};

class CargoTrimmingPortListScreen : public ToolPortListScreen {
    Q_OBJECT
public:
    explicit CargoTrimmingPortListScreen(qint64 shipId, QWidget *parent = nullptr);
};

// The sheets: a new ship, a ship's new name (the stored name filled in), a
// new port of a ship.
class CargoTrimmingShipAddForm : public ToolNameSheet {
    Q_OBJECT
public:
    explicit CargoTrimmingShipAddForm(QWidget *parent = nullptr);
};

class CargoTrimmingShipEditForm : public ToolNameSheet {
    Q_OBJECT
public:
    explicit CargoTrimmingShipEditForm(const ToolShipEntry &ship, QWidget *parent = nullptr);
};

class CargoTrimmingPortAddForm : public ToolNameSheet {
    Q_OBJECT
public:
    explicit CargoTrimmingPortAddForm(qint64 shipId, QWidget *parent = nullptr);
};

}  // namespace orrin
