/*
 * Shows the stored ships as rows and sends each row's actions to the controller, a sheet or the
 * tank list. Rows carry the box key, and opening or editing reads the ship again through that key.
 * Adding, renaming and deleting do not refresh the list themselves; the box's change signal leads
 * to rebuild.
 */
#include "modules/tanks/ballast_ship_list_screen.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "modules/tanks/ballast_controller.h"
#include "modules/tanks/ballast_ship_forms.h"
#include "modules/tanks/ballast_tank_list_screen.h"

namespace orrin {

BallastShipListScreen::BallastShipListScreen(QWidget *parent)
    : RecordListPage(t("ballast_calc_ship"), t("empty_title_ship"), t("empty_subtitle_ship"),
                     t("ballast_calc_ship_add"), parent, slideActionListStyle(true)) {
    controller_ = ControllerRegistry::instance().put<BallastController>(this);
    if (BoxListenable *l = controller_->shipBox.listenable())
        connect(l, &BoxListenable::changed, this, &BallastShipListScreen::rebuild);
    // The signal reports later changes only, so the first rows are built here.
    rebuild();
}

void BallastShipListScreen::rebuild() {
    std::vector<RecordRow> rows;
    for (const BallastShip &ship : controller_->ships()) {
        // A row's actions find the ship by its key, so a ship without one could not be opened,
        // edited or deleted.
        if (!ship.storedKey) continue;
        rows.push_back(namedRecordRow(*ship.storedKey, ship.id, ship.title, ship.created));
    }
    showRows(std::move(rows));
}

// Reads the current record instead of trusting the row. If the row has no key or the box no longer
// holds the ship, the result is empty and the tap does nothing.
std::optional<BallastShip> BallastShipListScreen::shipOf(const RecordRow &row) const {
    if (!row.boxKey) return std::nullopt;
    return controller_->shipBox.get(*row.boxKey);
}

void BallastShipListScreen::onOpen(const RecordRow &row) {
    if (const std::optional<BallastShip> ship = shipOf(row)) openShipTanks(*ship);
}

void BallastShipListScreen::onEdit(const RecordRow &row) {
    if (const std::optional<BallastShip> ship = shipOf(row)) openEditSheet(*ship);
}

void BallastShipListScreen::onDelete(const RecordRow &row) {
    if (row.boxKey) confirmDeleteOf(*row.boxKey, row.title);
}

void BallastShipListScreen::openShipTanks(const BallastShip &ship) {
    // Computed before the page opens, so the tank list starts with this ship's total in the shared
    // controller, not the previous ship's.
    controller_->recomputeTotalWeight(ship.id);
    if (Navigator *nav = Navigator::instance()) nav->open<BallastTankListScreen>(ship.id);
}

void BallastShipListScreen::openEditSheet(const BallastShip &ship) {
    DialogHost::openSheet(new BallastShipEditForm(ship, window()));
}

void BallastShipListScreen::onAdd() { DialogHost::openSheet(new BallastShipAddForm(window())); }

void BallastShipListScreen::confirmDelete(const BallastShip &ship) {
    if (ship.storedKey) confirmDeleteOf(*ship.storedKey, ship.title);
}

void BallastShipListScreen::confirmDeleteOf(const BoxKey &key, const QString &title) {
    // The key is captured by value because the delete runs after the user confirms, when the
    // reference passed in may no longer be valid.
    confirmRecordDelete<BallastController>(controller_, [key](BallastController &c) { return deleteRecord(c, key); }, title);
}

}  // namespace orrin
