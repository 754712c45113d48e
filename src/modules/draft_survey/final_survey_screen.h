#pragma once
// The page on which the final survey of a port is entered in three steps.
#include "data/records/ship.h"
#include "modules/draft_survey/survey_screen_stepper.h"

namespace orrin {

class FinalSurveyController;
class FinalSurveyDraftsStep;
class FinalSurveyHydrostaticsStep;
class FinalSurveyResultsStep;

class FinalSurveyScreen : public SurveyScreenBase {
    Q_OBJECT
public:
    // Registers the FinalSurveyController (owned by this page; a registered
    // one stays in use), copies the ship into it, sets the port and reads the
    // port's initial net displacement; the controller loads the port's
    // stored final survey after the first frame.
    FinalSurveyScreen(const Ship &ship, qint64 portId, QWidget *parent = nullptr);

    FinalSurveyController *controller() const { return controller_; }
    FinalSurveyDraftsStep *draftsStep() const { return drafts_; }
    FinalSurveyHydrostaticsStep *hydrostaticsStep() const { return hydrostatics_; }
    FinalSurveyResultsStep *resultsStep() const { return results_; }

private:
    FinalSurveyController *controller_;
    FinalSurveyDraftsStep *drafts_;
    FinalSurveyHydrostaticsStep *hydrostatics_;
    FinalSurveyResultsStep *results_;
};

}  // namespace orrin
