#pragma once
// The page on which the initial survey of a port is entered in three steps.
#include "data/records/ship.h"
#include "modules/draft_survey/survey_screen_stepper.h"

namespace orrin {

class InitialSurveyController;
class InitialSurveyDraftsStep;
class InitialSurveyHydrostaticsStep;
class InitialSurveyResultsStep;

class InitialSurveyScreen : public SurveyScreenBase {
    Q_OBJECT
public:
    // Registers the InitialSurveyController (owned by this page; a registered
    // one stays in use), copies the ship into it and sets the port; the
    // controller loads the port's stored survey after the first frame.
    InitialSurveyScreen(const Ship &ship, qint64 portId, QWidget *parent = nullptr);

    InitialSurveyController *controller() const { return controller_; }
    InitialSurveyDraftsStep *draftsStep() const { return drafts_; }
    InitialSurveyHydrostaticsStep *hydrostaticsStep() const { return hydrostatics_; }
    InitialSurveyResultsStep *resultsStep() const { return results_; }

private:
    InitialSurveyController *controller_;
    InitialSurveyDraftsStep *drafts_;
    InitialSurveyHydrostaticsStep *hydrostatics_;
    InitialSurveyResultsStep *results_;
};

}  // namespace orrin
