#pragma once
// The second step of both surveys: the mean of means, and the rows of the
// ship's hydrostatic table around it (draft, displacement, TPC, LCF) and
// around MMM + 0.5 and MMM - 0.5 (the two MTC blocks), each with the value
// interpolated at its look-up draft shown live between its rows.
#include "modules/draft_survey/survey_step_form.h"

namespace orrin {

class FinalSurveyController;
class InitialSurveyController;

class SurveyHydrostaticsStep : public SurveyStepForm {
    Q_OBJECT
public:
    // The place of the card that applies the ship's imported table; it is
    // shown (with the divider after it) only when the ship has a table
    // (urlFile not "NONE") at the time the step is built.
    QWidget *applyCardPlace() const { return applyCardPlace_; }
    QVBoxLayout *applyCardLayout() const { return applyCardLayout_; }

protected:
    SurveyHydrostaticsStep(SurveyControllerBase *controller, QWidget *parent);
    void build();

private:
    // One column: heading (optional), lower input, value at the look-up
    // draft, upper input.
    QWidget *column(const char *lowerName, SurveyInput &lower, const char *upperName, SurveyInput &upper,
                    const QString &unit, const QString &valueName, std::function<std::optional<double>()> value,
                    const QString &lowerAccessible, const QString &upperAccessible);

    // The card that applies the ship's imported table to the sixteen inputs.
    QWidget *applyCard();
    QWidget *applyCardPlace_ = nullptr;
    QVBoxLayout *applyCardLayout_ = nullptr;
};

class InitialSurveyHydrostaticsStep : public SurveyHydrostaticsStep {
    Q_OBJECT
public:
    explicit InitialSurveyHydrostaticsStep(QWidget *parent = nullptr);
    InitialSurveyController *controller() const { return controller_; }

private:
    InitialSurveyController *controller_;
};

class FinalSurveyHydrostaticsStep : public SurveyHydrostaticsStep {
    Q_OBJECT
public:
    explicit FinalSurveyHydrostaticsStep(QWidget *parent = nullptr);
    FinalSurveyController *controller() const { return controller_; }

private:
    FinalSurveyController *controller_;
};

}  // namespace orrin
