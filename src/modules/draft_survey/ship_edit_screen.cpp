/*
 * Opens a stored ship in the shared form and offers its save and its deletion. The box key is
 * taken from the ship once, at construction, and serves the load, the rewrite and the delete
 * alike.
 */
#include "modules/draft_survey/ship_edit_screen.h"

#include "app/controls/icon_font.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/forms/page_closing.h"
#include "modules/draft_survey/ship_edit_controller.h"
#include "modules/draft_survey/ship_form.h"

#include <QToolButton>

namespace orrin {

namespace {
PageFrameOptions editPageFrame() {
    PageFrameOptions o;
    o.barStyle = AppBarStyle::Card;
    return o;
}
constexpr IconGlyph kDeleteGlyph{0xE872, IconFamily::Material};  // "delete"

QString keyText(const Ship &ship) {
    // A ship without a key gives empty text: the controller then loads nothing, and updateShip
    // refuses the save because no ship was loaded.
    if (!ship.storedKey) return QString();
    return ship.storedKey->isText() ? ship.storedKey->textValue() : ship.storedKey->toString();
}
}  // namespace

DraftSurveyShipEditScreen::DraftSurveyShipEditScreen(const Ship &ship, QWidget *parent)
    : CalculatorPage(ship.title, editPageFrame(), parent), key_(keyText(ship)) {
    controller_ = ControllerRegistry::instance().put<DraftSurveyShipEditController>(this);
    // Set before the ready hook runs, which then loads the ship.
    controller_->shipKey.set(key_);
    delete_ = appBar()->addIconAction(kDeleteGlyph, t("list_action_delete"), [this] { deleteShip(); });
    delete_->setObjectName(QStringLiteral("deleteShip"));
    form_ = new ShipForm(controller_, [this] { save(); }, body());
    addToBody(form_);
}

void DraftSurveyShipEditScreen::save() {
    if (!form_->validate()) return;
    // The page closes only after the write succeeded; otherwise the typed values stay on screen
    // for another try.
    if (!controller_->updateShip(key_)) return;
    closeOwnPage(this);
}

void DraftSurveyShipEditScreen::deleteShip() {
    // The same rule holds for the delete: if the box refuses, the page stays open over the ship.
    if (!controller_->deleteShip(key_)) return;
    closeOwnPage(this);
}

}  // namespace orrin
