/*
 * Plugs the stowage plan into the shared ship and port pages. One static table holds the text
 * keys, the callbacks that build the port rows and open a port, and the factories of the sheets;
 * the screens and sheets below add only this table and their own arguments. The callbacks receive
 * the base controller type, so they cast it back to the type named in the table's acquire entry,
 * and the two have to stay the same.
 */
#include "modules/stowage_plan/stowage_plan_lists.h"

#include "app/ui/navigator.h"
#include "core/clock.h"
#include "modules/stowage_plan/stowage_plan_controller.h"
#include "modules/stowage_plan/stowage_plan_port_screen.h"

namespace orrin {

namespace {

// The pause between the tap on a port card and the opening of its page.
constexpr int kOpenPortDelayMs = 100;

std::vector<RecordRow> portRows(ShipPortToolController *tool, qint64 shipId) {
    auto *controller = static_cast<StowagePlanController *>(tool);
    std::vector<RecordRow> rows;
    for (const StowagePlanPort &port : controller->portsOfShip(shipId)) {
        // The row is built from the key and openPort finds the record by it, so a port without one
        // gets no row.
        if (!port.storedKey) continue;
        // The title only: no value line and no date line.
        rows.push_back(namedRecordRow(*port.storedKey, port.id, port.title));
    }
    return rows;
}

void openPort(ShipPortToolController *tool, const RecordRow &row, QObject *context) {
    auto *controller = static_cast<StowagePlanController *>(tool);
    if (!row.boxKey) return;
    // Read afresh at the tap: a port that is no longer in the box opens nothing.
    const std::optional<StowagePlanPort> port = controller->portRecords.get(*row.boxKey);
    if (!port) return;
    // The lambda owns copies of the key and the record, because the local port is gone when it
    // runs. The page gets the record as it was at the tap.
    Clock::instance().singleShot(kOpenPortDelayMs, context, [key = row.boxKey->toString(), port = *port] {
        if (Navigator *nav = Navigator::instance()) nav->open<StowagePlanPortScreen>(key, port);
    });
}

}  // namespace

const ShipPortToolPages &stowagePlanPages() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // each screen and sheet. The values are matched by position and have to follow the order
    // ShipPortToolPages expects.
    static const ShipPortToolPages pages{
        "stowage_plan_calc_ship",
        "stowage_plan_calc_ship_add",
        "stowage_plan_calc_ship_save",
        "stowage_plan_calc_port",
        "stowage_plan_calc_port_add",
        "stowage_plan_calc_port_save",
        &acquireToolController<StowagePlanController>,
        [](qint64 shipId) {
            if (Navigator *nav = Navigator::instance()) nav->open<StowagePlanPortListScreen>(shipId);
        },
        &portRows,
        &openPort,
        [](QWidget *parent) -> QDialog * { return new StowagePlanShipAddForm(parent); },
        [](const ToolShipEntry &ship, QWidget *parent) -> QDialog * { return new StowagePlanShipEditForm(ship, parent); },
        [](qint64 shipId, QWidget *parent) -> QDialog * { return new StowagePlanPortAddForm(shipId, parent); },
        // A list card with the title only, as high as every list card.
        100,
    };
    return pages;
}

StowagePlanShipListScreen::StowagePlanShipListScreen(QWidget *parent)
    : ToolShipListScreen(stowagePlanPages(), parent) {}

StowagePlanPortListScreen::StowagePlanPortListScreen(qint64 shipId, QWidget *parent)
    : ToolPortListScreen(stowagePlanPages(), shipId, parent) {}

StowagePlanShipAddForm::StowagePlanShipAddForm(QWidget *parent)
    : ToolNameSheet(stowagePlanPages(), ToolNameSheetSpec::shipAdd(stowagePlanPages()), parent) {}

StowagePlanShipEditForm::StowagePlanShipEditForm(const ToolShipEntry &ship, QWidget *parent)
    : ToolNameSheet(stowagePlanPages(), ToolNameSheetSpec::shipEdit(stowagePlanPages(), ship), parent) {}

StowagePlanPortAddForm::StowagePlanPortAddForm(qint64 shipId, QWidget *parent)
    : ToolNameSheet(stowagePlanPages(), ToolNameSheetSpec::portAdd(stowagePlanPages(), shipId), parent) {}

}  // namespace orrin
