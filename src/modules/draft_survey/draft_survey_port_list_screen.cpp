#include "modules/draft_survey/draft_survey_port_list_screen.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/list_item_card.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "app/controls/slide_action_card.h"
#include "modules/draft_survey/draft_survey_menu_screen.h"
#include "modules/draft_survey/port_add_form.h"
#include "modules/draft_survey/port_controller.h"
#include "modules/draft_survey/port_edit_form.h"

namespace orrin {

DraftSurveyPortListScreen::DraftSurveyPortListScreen(qint64 shipId, QWidget *parent)
    : RecordListPage(t("draft_survey_calc_port"), t("empty_title_port"), t("empty_subtitle_port"),
                          t("draft_survey_calc_port_add"), parent),
      shipId_(shipId) {
    controller_ = ControllerRegistry::instance().put<DraftSurveyPortController>(this);
    if (BoxListenable *l = controller_->portBox.listenable())
        connect(l, &BoxListenable::changed, this, &DraftSurveyPortListScreen::rebuild);
    rebuild();
}

void DraftSurveyPortListScreen::rebuild() {
    QList<SlideActionCard *> cards;
    for (const Port &port : controller_->portsOfShip(shipId_)) {
        const qint64 shipId = shipId_;
        const qint64 portId = port.id;
        const QString title = port.title;
        auto *item = new ListItemCard(port.title, std::nullopt, port.created, [shipId, portId, title] {
            if (Navigator *nav = Navigator::instance()) nav->open<DraftSurveyMenuScreen>(shipId, portId, title);
        });
        cards.append(new SlideActionCard(
            item, [this, port] { openEditSheet(port); }, [this, port] { confirmDelete(port); }));
    }
    showCards(cards);
}

void DraftSurveyPortListScreen::openEditSheet(const Port &port) {
    DialogHost::openSheet(new DraftSurveyPortEditForm(port, window()));
}

void DraftSurveyPortListScreen::onAdd() { DialogHost::openSheet(new DraftSurveyPortAddForm(shipId_, window())); }

void DraftSurveyPortListScreen::confirmDelete(const Port &port) {
    if (!port.storedKey) return;
    const BoxKey key = *port.storedKey;
    confirmRecordDelete<DraftSurveyPortController>(controller_, [key](DraftSurveyPortController &c) { return c.deletePort(key); });
}

}  // namespace orrin
