/*
 * Passes the controller's inputsChanged to the base form, then attaches the form to its key.
 */
#include "modules/draft_survey/survey_step_form.h"

namespace orrin {

SurveyStepForm::SurveyStepForm(SurveyControllerBase *controller, SurveyFormKey &key, QWidget *parent)
    : StepForm(controller, &SurveyControllerBase::inputsChanged, parent), controller_(controller) {
    key.attach(this);
}

}  // namespace orrin
