/*
 * Turns the stored ships into list rows and sends each card action on to a page or a dialog.
 * rebuild() copies the key, id, title and creation value of a ship into its row, and the handlers
 * work from that row alone. Opening passes the id on to the port list, while editing and deleting
 * go through the box key.
 */
#include "modules/draft_survey/draft_survey_ship_list_screen.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "modules/draft_survey/draft_survey_port_list_screen.h"
#include "modules/draft_survey/ship_add_screen.h"
#include "modules/draft_survey/ship_controller.h"
#include "modules/draft_survey/ship_edit_screen.h"

namespace orrin {

DraftSurveyShipListScreen::DraftSurveyShipListScreen(QWidget *parent)
    : RecordListPage(t("draft_survey_calc_ship"), t("empty_title_ship"), t("empty_subtitle_ship"),
                          t("draft_survey_calc_ship_add"), parent, slideActionListStyle()) {
    controller_ = ControllerRegistry::instance().put<DraftSurveyShipController>(this);
    // Without a listenable the list is built once below, and later changes show only after another
    // call of rebuild().
    if (BoxListenable *l = controller_->shipBox.listenable())
        connect(l, &BoxListenable::changed, this, &DraftSurveyShipListScreen::rebuild);
    rebuild();
}

void DraftSurveyShipListScreen::rebuild() {
    std::vector<Ship> ships = controller_->shipBox.values();
    sortById(ships);
    std::vector<RecordRow> rows;
    rows.reserve(ships.size());
    for (const Ship &ship : ships) {
        // Edit and delete both address the record by its key, so a ship without one gets no card.
        if (!ship.storedKey) continue;
        rows.push_back(namedRecordRow(*ship.storedKey, ship.id, ship.title, ship.created));
    }
    showRows(std::move(rows));
}

void DraftSurveyShipListScreen::onOpen(const RecordRow &row) {
    if (Navigator *nav = Navigator::instance()) nav->open<DraftSurveyPortListScreen>(row.id);
}

void DraftSurveyShipListScreen::onEdit(const RecordRow &row) {
    if (!row.boxKey) return;
    // The row is only a snapshot, so the ship is read anew; if it has left the box meanwhile, no
    // page opens.
    const std::optional<Ship> ship = controller_->shipBox.get(*row.boxKey);
    if (!ship) return;
    if (Navigator *nav = Navigator::instance()) nav->open<DraftSurveyShipEditScreen>(*ship);
}

void DraftSurveyShipListScreen::onDelete(const RecordRow &row) {
    if (row.boxKey) confirmDeleteOf(*row.boxKey, row.title);
}

void DraftSurveyShipListScreen::confirmDelete(const Ship &ship) {
    if (ship.storedKey) confirmDeleteOf(*ship.storedKey, ship.title);
}

void DraftSurveyShipListScreen::confirmDeleteOf(const BoxKey &key, const QString &title) {
    // The lambda holds its own copy of the key and so does not depend on the caller's row or ship
    // still existing when it runs.
    confirmRecordDelete<DraftSurveyShipController>(controller_, [key](DraftSurveyShipController &c) { return deleteRecord(c, key); }, title);
}

void DraftSurveyShipListScreen::onAdd() {
    if (Navigator *nav = Navigator::instance()) nav->open<DraftSurveyShipAddScreen>();
}

}  // namespace orrin
