/*
 * Plugs cargo trimming into the shared ship and port list pages. One table holds the tool's page
 * keys, the way to its controller, the opening of its port list and cases, and the makers of its
 * add and edit sheets; the screens and sheets below are thin subclasses that hand this table to
 * their shared base. The port list gets its rows from portRows, and a tap leads to openPort, which
 * reads the record afresh and opens the case after a short pause.
 */
#include "modules/cargo_trimming/cargo_trimming_lists.h"

#include "app/ui/navigator.h"
#include "core/clock.h"
#include "modules/cargo_trimming/cargo_trimming_controller.h"
#include "modules/cargo_trimming/cargo_trimming_port_card.h"
#include "modules/cargo_trimming/cargo_trimming_port_screen.h"

namespace orrin {

namespace {

// The pause between the tap on a port card and the opening of its case.
constexpr int kOpenPortDelayMs = 100;

// The cast is unchecked: it holds because the table below names CargoTrimmingController as the
// controller that goes with this function.
std::vector<RecordRow> portRows(ShipPortToolController *tool, qint64 shipId) {
    auto *controller = static_cast<CargoTrimmingController *>(tool);
    std::vector<RecordRow> rows;
    // row() refers into a temporary card, so the row must be copied within this statement, as
    // push_back does.
    for (const CargoTrimmingPort &port : controller->portsOfShip(shipId)) rows.push_back(CargoTrimmingPortCard(port).row());
    return rows;
}

// The record is read at the tap rather than taken from the row, so a row without a key, or one
// whose record has gone since, opens nothing.
void openPort(ShipPortToolController *tool, const RecordRow &row, QObject *context) {
    auto *controller = static_cast<CargoTrimmingController *>(tool);
    if (!row.boxKey) return;
    const std::optional<CargoTrimmingPort> port = controller->portRecords.get(*row.boxKey);
    if (!port) return;
    // The record is captured by value, because the local one is gone by the time the pause ends.
    Clock::instance().singleShot(kOpenPortDelayMs, context, [port = *port] {
        if (Navigator *nav = Navigator::instance()) nav->open<CargoTrimmingPortScreen>(port);
    });
}

}  // namespace

const ShipPortToolPages &cargoTrimmingPages() {
    // The entries are matched by position. The six leading texts are alike in type, so two of them
    // swapped would still compile but change places in use.
    static const ShipPortToolPages pages{
        "cargo_timming_calc_ship",
        "cargo_timming_calc_ship_add",
        "cargo_timming_calc_ship_save",
        "cargo_timming_calc_port",
        "cargo_timming_calc_port_add",
        "cargo_timming_calc_port_save",
        &acquireToolController<CargoTrimmingController>,
        [](qint64 shipId) {
            if (Navigator *nav = Navigator::instance()) nav->open<CargoTrimmingPortListScreen>(shipId);
        },
        &portRows,
        &openPort,
        [](QWidget *parent) -> QDialog * { return new CargoTrimmingShipAddForm(parent); },
        [](const ToolShipEntry &ship, QWidget *parent) -> QDialog * { return new CargoTrimmingShipEditForm(ship, parent); },
        [](qint64 shipId, QWidget *parent) -> QDialog * { return new CargoTrimmingPortAddForm(shipId, parent); },
    };
    return pages;
}

CargoTrimmingShipListScreen::CargoTrimmingShipListScreen(QWidget *parent)
    : ToolShipListScreen(cargoTrimmingPages(), parent) {}

CargoTrimmingPortListScreen::CargoTrimmingPortListScreen(qint64 shipId, QWidget *parent)
    : ToolPortListScreen(cargoTrimmingPages(), shipId, parent) {}

CargoTrimmingShipAddForm::CargoTrimmingShipAddForm(QWidget *parent)
    : ToolNameSheet(cargoTrimmingPages(), ToolNameSheetSpec::shipAdd(cargoTrimmingPages()), parent) {}

CargoTrimmingShipEditForm::CargoTrimmingShipEditForm(const ToolShipEntry &ship, QWidget *parent)
    : ToolNameSheet(cargoTrimmingPages(), ToolNameSheetSpec::shipEdit(cargoTrimmingPages(), ship), parent) {}

CargoTrimmingPortAddForm::CargoTrimmingPortAddForm(qint64 shipId, QWidget *parent)
    : ToolNameSheet(cargoTrimmingPages(), ToolNameSheetSpec::portAdd(cargoTrimmingPages(), shipId), parent) {}

}  // namespace orrin
