/*
 * Registers the ship list page and gives the ship form its default actions for downloading the
 * hydrostatic template and picking a hydrostatic file.
 */
#include "modules/draft_survey/draft_survey_ship_list_registration.h"

#include "app/calculator_pages.h"
#include "modules/draft_survey/draft_survey_ship_list_screen.h"
#include "modules/draft_survey/hydrostatic_import.h"
#include "modules/draft_survey/ship_form_controller.h"

#include <QApplication>

namespace orrin {

void registerDraftSurveyPages() {
    registerPageType<DraftSurveyShipListScreen>();
    // The active window is looked up at each pick, not at registration.
    ShipFormController::setDefaultHydrostaticActions(
        [] { downloadHydrostaticTemplate(); },
        [](ShipFormController &form) { pickHydrostaticFile(form, QApplication::activeWindow()); });
}

}  // namespace orrin
