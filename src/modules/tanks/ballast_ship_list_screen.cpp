#include "modules/tanks/ballast_ship_list_screen.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/list_item_card.h"
#include "app/controls/slide_action_card.h"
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
                     t("ballast_calc_ship_add"), parent) {
    controller_ = ControllerRegistry::instance().put<BallastController>(this);
    if (BoxListenable *l = controller_->shipBox.listenable())
        connect(l, &BoxListenable::changed, this, &BallastShipListScreen::rebuild);
    rebuild();
}

void BallastShipListScreen::rebuild() {
    QList<SlideActionCard *> cards;
    for (const BallastShip &ship : controller_->ships()) {
        auto *item = new ListItemCard(ship.title, std::nullopt, ship.created, [this, ship] { openShipTanks(ship); });
        auto *card = new SlideActionCard(
            item, [this, ship] { openEditSheet(ship); }, [this, ship] { confirmDelete(ship); });
        card->showLabelsInCapitals();
        cards.append(card);
    }
    showCards(cards);
}

void BallastShipListScreen::openShipTanks(const BallastShip &ship) {
    controller_->recomputeTotalWeight(ship.id);
    if (Navigator *nav = Navigator::instance()) nav->open<BallastTankListScreen>(ship.id);
}

void BallastShipListScreen::openEditSheet(const BallastShip &ship) {
    DialogHost::openSheet(new BallastShipEditForm(ship, window()));
}

void BallastShipListScreen::onAdd() { DialogHost::openSheet(new BallastShipAddForm(window())); }

void BallastShipListScreen::confirmDelete(const BallastShip &ship) {
    if (!ship.storedKey) return;
    const BoxKey key = *ship.storedKey;
    confirmRecordDelete<BallastController>(controller_, [key](BallastController &c) { return deleteRecord(c, key); });
}

}  // namespace orrin
