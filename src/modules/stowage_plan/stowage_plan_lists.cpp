#include "modules/stowage_plan/stowage_plan_lists.h"

#include "app/controls/list_item_card.h"
#include "app/ui/navigator.h"
#include "core/clock.h"
#include "modules/stowage_plan/stowage_plan_controller.h"
#include "modules/stowage_plan/stowage_plan_port_screen.h"

namespace orrin {

namespace {

// The pause between the tap on a port card and the opening of its page.
constexpr int kOpenPortDelayMs = 100;

QList<QWidget *> portCards(ShipPortToolController *tool, qint64 shipId) {
    auto *controller = static_cast<StowagePlanController *>(tool);
    QList<QWidget *> cards;
    for (const StowagePlanPort &port : controller->portsOfShip(shipId)) {
        if (!port.storedKey) continue;
        const QString key = port.storedKey->toString();
        auto *card = new ListItemCard(port.title, std::nullopt, std::nullopt, {});
        card->setMinimumHeight(0);
        card->setOnTap([card, key, port] {
            Clock::instance().singleShot(kOpenPortDelayMs, card, [key, port] {
                if (Navigator *nav = Navigator::instance()) nav->open<StowagePlanPortScreen>(key, port);
            });
        });
        cards.append(card);
    }
    return cards;
}

}  // namespace

const ShipPortToolPages &stowagePlanPages() {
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
        &portCards,
        [](QWidget *parent) -> QDialog * { return new StowagePlanShipAddForm(parent); },
        [](const ToolShipEntry &ship, QWidget *parent) -> QDialog * { return new StowagePlanShipEditForm(ship, parent); },
        [](qint64 shipId, QWidget *parent) -> QDialog * { return new StowagePlanPortAddForm(shipId, parent); },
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
