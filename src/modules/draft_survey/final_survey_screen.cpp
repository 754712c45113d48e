/*
 * Builds the final survey page by preparing its controller first and then handing it, with the
 * three step widgets and the save action, to the stepper.
 */
#include "modules/draft_survey/final_survey_screen.h"

#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/draft_survey/final_survey_controller.h"
#include "modules/draft_survey/survey_drafts_step.h"
#include "modules/draft_survey/survey_hydrostatics_step.h"
#include "modules/draft_survey/survey_results_step.h"

namespace orrin {

FinalSurveyScreen::FinalSurveyScreen(const Ship &ship, qint64 portId, QWidget *parent)
    : SurveyScreenBase(t("draft_survey_calc_final"), parent),
      controller_(ControllerRegistry::instance().put<FinalSurveyController>(this)) {
    controller_->applyShipToSurvey(ship);
    // The port must be set before the next call, which picks the initial survey by portId.
    controller_->portId.set(portId);
    controller_->loadInitialNetDispl();
    drafts_ = new FinalSurveyDraftsStep;
    hydrostatics_ = new FinalSurveyHydrostaticsStep;
    results_ = new FinalSurveyResultsStep;
    FinalSurveyController *c = controller_;
    // saveFinalSurvey() reports problems itself, so its result is dropped here.
    buildStepper(controller_, drafts_, hydrostatics_, results_, [c] { c->saveFinalSurvey(); });
}

}  // namespace orrin
