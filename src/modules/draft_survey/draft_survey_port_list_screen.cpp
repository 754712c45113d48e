/*
 * Turns one ship's ports into list rows, and the row actions into navigation, edit sheets and
 * confirmed deletes. rebuild() reads the ports afresh and replaces the whole list. Nothing here
 * refreshes the rows after an edit or a delete: they follow the box's changed signal, which the
 * constructor connects.
 */
#include "modules/draft_survey/draft_survey_port_list_screen.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "modules/draft_survey/draft_survey_menu_screen.h"
#include "modules/draft_survey/port_add_form.h"
#include "modules/draft_survey/port_controller.h"
#include "modules/draft_survey/port_edit_form.h"

namespace orrin {

DraftSurveyPortListScreen::DraftSurveyPortListScreen(qint64 shipId, QWidget *parent)
    : RecordListPage(t("draft_survey_calc_port"), t("empty_title_port"), t("empty_subtitle_port"),
                          t("draft_survey_calc_port_add"), parent, slideActionListStyle()),
      shipId_(shipId) {
    controller_ = ControllerRegistry::instance().put<DraftSurveyPortController>(this);
    // Without a listenable the list is filled once and stays as it is until rebuild() is called
    // again.
    if (BoxListenable *l = controller_->portBox.listenable())
        connect(l, &BoxListenable::changed, this, &DraftSurveyPortListScreen::rebuild);
    rebuild();
}

void DraftSurveyPortListScreen::rebuild() {
    std::vector<RecordRow> rows;
    for (const Port &port : controller_->portsOfShip(shipId_)) {
        // A row is edited and deleted by its box key, so a port without one gets no row.
        if (!port.storedKey) continue;
        rows.push_back(namedRecordRow(*port.storedKey, port.id, port.title, port.created));
    }
    showRows(std::move(rows));
}

// Reads the record anew from the box, so an edit starts from what is stored now; none when the row
// has no key.
std::optional<Port> DraftSurveyPortListScreen::portOf(const RecordRow &row) const {
    if (!row.boxKey) return std::nullopt;
    return controller_->portBox.get(*row.boxKey);
}

void DraftSurveyPortListScreen::onOpen(const RecordRow &row) {
    if (Navigator *nav = Navigator::instance()) nav->open<DraftSurveyMenuScreen>(shipId_, row.id, row.title);
}

void DraftSurveyPortListScreen::onEdit(const RecordRow &row) {
    if (const std::optional<Port> port = portOf(row)) openEditSheet(*port);
}

void DraftSurveyPortListScreen::onDelete(const RecordRow &row) {
    if (row.boxKey) confirmDeleteOf(*row.boxKey, row.title);
}

void DraftSurveyPortListScreen::openEditSheet(const Port &port) {
    DialogHost::openSheet(new DraftSurveyPortEditForm(port, window()));
}

void DraftSurveyPortListScreen::onAdd() { DialogHost::openSheet(new DraftSurveyPortAddForm(shipId_, window())); }

void DraftSurveyPortListScreen::confirmDelete(const Port &port) {
    if (port.storedKey) confirmDeleteOf(*port.storedKey, port.title);
}

void DraftSurveyPortListScreen::confirmDeleteOf(const BoxKey &key, const QString &title) {
    // The key is captured by value: a reference would dangle if the answer comes after this call
    // has returned.
    confirmRecordDelete<DraftSurveyPortController>(controller_, [key](DraftSurveyPortController &c) { return c.deletePort(key); }, title);
}

}  // namespace orrin
