/*
 * Sets up the add and edit sheets over one shared form whose text lives in the controller's
 * ship-name field. Typing therefore changes the controller directly, and each store() only
 * triggers the matching controller call, which reads the name from that field.
 */
#include "modules/tanks/ballast_ship_forms.h"

#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/tanks/ballast_controller.h"

namespace orrin {

namespace {
NameFormSheetOptions shipSheet(const QString &buttonText, BallastController *controller) {
    NameFormSheetOptions o;
    o.title = t("ballast_calc_ship_add");
    o.fieldLabel = t("title_ship_form");
    o.buttonText = buttonText;
    o.text = &controller->shipNameField;
    o.sheetName = QStringLiteral("ballastShipSheet");
    o.fieldName = QStringLiteral("shipName");
    o.buttonName = QStringLiteral("saveShip");
    return o;
}
}  // namespace

// Obtains the controller before the base sheet is built, because the sheet's options need the
// address of its name field.
BallastShipSheet::BallastShipSheet(const QString &buttonText, QWidget *parent)
    : BallastShipSheet(buttonText, ControllerRegistry::instance().put<BallastController>(this), parent) {}

BallastShipSheet::BallastShipSheet(const QString &buttonText, BallastController *controller, QWidget *parent)
    : NameFormSheet(shipSheet(buttonText, controller), parent), controller_(controller) {}

// Gives up the registration made with this sheet as owner in the constructor.
BallastShipSheet::~BallastShipSheet() { ControllerRegistry::instance().releaseOwner(this); }

BallastShipAddForm::BallastShipAddForm(QWidget *parent) : BallastShipSheet(t("cargo_timming_calc_ship_save"), parent) {}

bool BallastShipAddForm::store() { return controller()->addBallastShip(); }

BallastShipEditForm::BallastShipEditForm(const BallastShip &ship, QWidget *parent)
    : BallastShipSheet(t("ballast_calc_ship_save"), parent), ship_(ship) {
    fillShipNameField(*controller(), ship.title);
}

bool BallastShipEditForm::store() {
    // A ship that carries no stored key has no record to replace, so nothing is saved.
    if (!ship_.storedKey) return false;
    const QString key = ship_.storedKey->isText() ? ship_.storedKey->textValue() : ship_.storedKey->toString();
    return controller()->updateBallastShip(key, ship_.id);
}

}  // namespace orrin
