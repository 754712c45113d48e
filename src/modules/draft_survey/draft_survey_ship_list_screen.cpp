#include "modules/draft_survey/draft_survey_ship_list_screen.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/list_item_card.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "app/controls/slide_action_card.h"
#include "modules/draft_survey/draft_survey_port_list_screen.h"
#include "modules/draft_survey/ship_add_screen.h"
#include "modules/draft_survey/ship_controller.h"
#include "modules/draft_survey/ship_edit_screen.h"

namespace orrin {

DraftSurveyShipListScreen::DraftSurveyShipListScreen(QWidget *parent)
    : RecordListPage(t("draft_survey_calc_ship"), t("empty_title_ship"), t("empty_subtitle_ship"),
                          t("draft_survey_calc_ship_add"), parent) {
    controller_ = ControllerRegistry::instance().put<DraftSurveyShipController>(this);
    if (BoxListenable *l = controller_->shipBox.listenable())
        connect(l, &BoxListenable::changed, this, &DraftSurveyShipListScreen::rebuild);
    rebuild();
}

void DraftSurveyShipListScreen::rebuild() {
    std::vector<Ship> ships = controller_->shipBox.values();
    sortById(ships);
    QList<SlideActionCard *> cards;
    for (const Ship &ship : ships) {
        const qint64 shipId = ship.id;
        auto *item = new ListItemCard(ship.title, std::nullopt, ship.created, [shipId] {
            if (Navigator *nav = Navigator::instance()) nav->open<DraftSurveyPortListScreen>(shipId);
        });
        cards.append(new SlideActionCard(
            item,
            [ship] {
                if (Navigator *nav = Navigator::instance()) nav->open<DraftSurveyShipEditScreen>(ship);
            },
            [this, ship] { confirmDelete(ship); }));
    }
    showCards(cards);
}

void DraftSurveyShipListScreen::confirmDelete(const Ship &ship) {
    if (!ship.storedKey) return;
    const BoxKey key = *ship.storedKey;
    confirmRecordDelete<DraftSurveyShipController>(controller_, [key](DraftSurveyShipController &c) { return deleteRecord(c, key); });
}

void DraftSurveyShipListScreen::onAdd() {
    if (Navigator *nav = Navigator::instance()) nav->open<DraftSurveyShipAddScreen>();
}

}  // namespace orrin
