#pragma once
// The ship and port lists of the stowage plan: "stowagePlanShip" and
// "stowagePlanPort" through the shared StowagePlanController; a port card
// (title only) opens StowagePlanPortScreen 100 ms after the tap, with the
// port record and its key.
#include "app/tool_pages/ship_port_tool_pages.h"

namespace orrin {

// The differences of the stowage plan from cargo trimming.
const ShipPortToolPages &stowagePlanPages();

class StowagePlanShipListScreen : public ToolShipListScreen {
    Q_OBJECT
public:
    explicit StowagePlanShipListScreen(QWidget *parent = nullptr);
};

class StowagePlanPortListScreen : public ToolPortListScreen {
    Q_OBJECT
public:
    explicit StowagePlanPortListScreen(qint64 shipId, QWidget *parent = nullptr);
};

// The sheets: a new ship, a ship's new name (the stored name filled in), a
// new port of a ship.
class StowagePlanShipAddForm : public ToolNameSheet {
    Q_OBJECT
public:
    explicit StowagePlanShipAddForm(QWidget *parent = nullptr);
};

class StowagePlanShipEditForm : public ToolNameSheet {
    Q_OBJECT
public:
    explicit StowagePlanShipEditForm(const ToolShipEntry &ship, QWidget *parent = nullptr);
};

class StowagePlanPortAddForm : public ToolNameSheet {
    Q_OBJECT
public:
    explicit StowagePlanPortAddForm(qint64 shipId, QWidget *parent = nullptr);
};

}  // namespace orrin
