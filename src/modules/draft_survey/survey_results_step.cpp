/*
 * Builds the read-only rows of a survey's results. The shared base adds nine rows from a table
 * that pairs a caption with a controller calculation, and the initial or final step hands it one
 * more box for the last row. No figure is stored here: the boxes get callbacks that ask the
 * controller whenever they are run.
 */
#include "modules/draft_survey/survey_results_step.h"

#include "modules/draft_survey/final_survey_controller.h"
#include "modules/draft_survey/initial_survey_controller.h"

#include <QVBoxLayout>

namespace orrin {

SurveyResultsStep::SurveyResultsStep(SurveyControllerBase *controller, QWidget *parent)
    : SurveyStepForm(controller, controller->resultsFormKey, parent) {
    setObjectName(QStringLiteral("resultsStep"));
}

void SurveyResultsStep::build(QWidget *last, const QString &lastCaption) {
    SurveyControllerBase *c = surveyController();
    using Calc = std::function<std::optional<double>()>;
    // The lambdas copy the controller pointer because the boxes keep them after this function
    // returns; capturing the local c by reference would leave them dangling.
    const std::pair<const char *, Calc> rows[] = {
        {"DISPL, mt", [c] { return c->calcDisplRounded(); }},
        {"TPC, mt", [c] { return c->calcTpcRounded(); }},
        {"LCF, m", [c] { return c->calcLcfRounded(); }},
        {"Δ MTC", [c] { return c->calcDeltaMtc(); }},
        {"First T. Corr, mt", [c] { return c->calcFirstTCorr(); }},
        {"Second T. Corr, mt", [c] { return c->calcSecondTCorr(); }},
        {"Displ Corr for trim, mt", [c] { return c->calcDisplCorrForTrim(); }},
        {"Displ Corr for density, mt", [c] { return c->calcDisplCorrForDensity(); }},
        {"Net Displ, mt", [c] { return c->calcNetDispl(); }},
    };
    for (const auto &[text, calc] : rows) {
        const QString name = QString::fromUtf8(text);
        addItem(captionRow(name, liveResult(name, calc), false));
    }
    addItem(captionRow(lastCaption, last, false));
    column()->addSpacing(0);  // with the column's spacing: the gap of 16 after the last row
}

// The base receives the InitialSurveyController found or registered here and keeps it as its base
// type, so the cast back to that class is valid.
InitialSurveyResultsStep::InitialSurveyResultsStep(QWidget *parent)
    : SurveyResultsStep(surveyControllerFor<InitialSurveyController>(this), parent),
      controller_(static_cast<InitialSurveyController *>(surveyController())) {
    InitialSurveyController *c = controller_;
    const QString caption = QStringLiteral("Constant, mt");
    // The constant is shown as the box's fallback text: a whole number in red.
    build(liveWholeNumberAsFallback(caption, [c]() -> std::optional<long long> {
              // The cast cuts a fraction toward zero, 12.9 to 12 and -12.9 to -12. Without a
              // constant the box gets nullopt, not zero.
              if (const auto v = c->calcConstant()) return (long long)(*v);
              return std::nullopt;
          }),
          caption);
}

FinalSurveyResultsStep::FinalSurveyResultsStep(QWidget *parent)
    : SurveyResultsStep(surveyControllerFor<FinalSurveyController>(this), parent),
      controller_(static_cast<FinalSurveyController *>(surveyController())) {
    FinalSurveyController *c = controller_;
    const QString caption = QStringLiteral("Cargo");
    build(liveResult(caption, [c] { return c->calcCargo(); }), caption);
}

}  // namespace orrin
