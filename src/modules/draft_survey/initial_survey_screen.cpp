/*
 * Joins the survey controller and the three step pages into one stepper. The ship and port go into
 * the controller first, and the stepper's last argument hands the finished form to the
 * controller's save.
 */
#include "modules/draft_survey/initial_survey_screen.h"

#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/draft_survey/initial_survey_controller.h"
#include "modules/draft_survey/survey_drafts_step.h"
#include "modules/draft_survey/survey_hydrostatics_step.h"
#include "modules/draft_survey/survey_results_step.h"

namespace orrin {

InitialSurveyScreen::InitialSurveyScreen(const Ship &ship, qint64 portId, QWidget *parent)
    : SurveyScreenBase(t("draft_survey_calc_initial"), parent),
      controller_(ControllerRegistry::instance().put<InitialSurveyController>(this)) {
    controller_->applyShipToSurvey(ship);
    // The load after the first frame picks the stored survey by this id, so it is set here.
    controller_->portId.set(portId);
    drafts_ = new InitialSurveyDraftsStep;
    hydrostatics_ = new InitialSurveyHydrostaticsStep;
    results_ = new InitialSurveyResultsStep;
    InitialSurveyController *c = controller_;
    buildStepper(controller_, drafts_, hydrostatics_, results_, [c] { c->saveInitialSurvey(); });
}

}  // namespace orrin
