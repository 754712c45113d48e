/*
 * Hosts the ship form on a page and ties its save button to the controller's add. The form writes
 * into the controller as the user types, so the save passes no values along.
 */
#include "modules/draft_survey/ship_add_screen.h"

#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/forms/page_closing.h"
#include "modules/draft_survey/ship_controller.h"
#include "modules/draft_survey/ship_form.h"

#include <QWidget>

namespace orrin {

namespace {
PageFrameOptions addPageFrame() {
    PageFrameOptions o;
    o.barStyle = AppBarStyle::Card;
    o.contentWidth = QWIDGETSIZE_MAX;  // the form takes the whole window
    return o;
}
}  // namespace

DraftSurveyShipAddScreen::DraftSurveyShipAddScreen(QWidget *parent)
    : CalculatorPage(t("draft_survey_calc_ship_add"), addPageFrame(), parent) {
    controller_ = ControllerRegistry::instance().put<DraftSurveyShipController>(this);
    form_ = new ShipForm(controller_, [this] { save(); }, body());
    addToBody(form_);
}

void DraftSurveyShipAddScreen::save() {
    if (!form_->validate()) return;
    // A refused add leaves the page open with the form still filled, because addShip empties it
    // only after the write.
    if (!controller_->addShip()) return;
    closeOwnPage(this);
}

}  // namespace orrin
