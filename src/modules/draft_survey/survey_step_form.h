#pragma once
// The form of one of the three steps of both survey screens: a StepForm over
// the survey's controller, attached to the step's form key, whose inputs
// bind to the controller's SurveyInputs.
#include "app/forms/step_form.h"
#include "modules/draft_survey/survey_controller_base.h"

namespace orrin {

// The registered controller of type C; when none is, a new one registered
// with `owner` (a step built on its own), which removes it when it closes.
template <class C>
C *surveyControllerFor(const QObject *owner) {
    if (C *c = ControllerRegistry::instance().find<C>()) return c;
    return ControllerRegistry::instance().put<C>(owner);
}

class SurveyStepForm : public StepForm {
    Q_OBJECT
public:
    SurveyStepForm(SurveyControllerBase *controller, SurveyFormKey &key, QWidget *parent = nullptr);

    SurveyControllerBase *surveyController() const { return controller_; }

    // A required (or optional) numeric input over `input` (StepForm::numberInput).
    AppInputField *numberInput(const char *name, SurveyInput &input, const QString &label, const QString &hint,
                               bool required = true, const QString &accessibleName = QString()) {
        return StepForm::numberInput(name, input.text, input.value, label, hint, required, accessibleName);
    }

private:
    SurveyControllerBase *controller_;
};

}  // namespace orrin
