#pragma once
// The third step of both surveys: the chain from the displacement at the
// mean of means to the net displacement, read-only and live, ending with the
// ship's constant (initial survey) or the cargo (final survey).
#include "modules/draft_survey/survey_step_form.h"

namespace orrin {

class FinalSurveyController;
class InitialSurveyController;

class SurveyResultsStep : public SurveyStepForm {
    Q_OBJECT
protected:
    SurveyResultsStep(SurveyControllerBase *controller, QWidget *parent);
    // Rows 1 to 9, then `last` (row 10) and the closing gap.
    void build(QWidget *last, const QString &lastCaption);
};

class InitialSurveyResultsStep : public SurveyResultsStep {
    Q_OBJECT
public:
    explicit InitialSurveyResultsStep(QWidget *parent = nullptr);
    InitialSurveyController *controller() const { return controller_; }

private:
    InitialSurveyController *controller_;
};

class FinalSurveyResultsStep : public SurveyResultsStep {
    Q_OBJECT
public:
    explicit FinalSurveyResultsStep(QWidget *parent = nullptr);
    FinalSurveyController *controller() const { return controller_; }

private:
    FinalSurveyController *controller_;
};

}  // namespace orrin
