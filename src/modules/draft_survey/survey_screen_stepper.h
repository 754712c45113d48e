#pragma once
// What the initial and the final survey screens share: the page with its app
// bar, and the horizontal stepper of the three steps (drafts, hydrostatics,
// results) with the control row under the current step. The step shown and
// every value belong to the survey controller; the page keeps no state.
#include "app/controls/calculator_page.h"

#include <functional>

class QPushButton;

namespace orrin {

class CustomStepper;
class SurveyControllerBase;
struct StepperStep;
enum class StepState;

// Step `index`'s header: the completed mark for the steps before the
// current one, else its number.
StepState stepHeaderState(int currentStep, int index);

class SurveyScreenBase : public CalculatorPage {
    Q_OBJECT
public:
    CustomStepper *stepper() const { return stepper_; }
    QWidget *step(int index) const;
    // The buttons of the control row now shown (null when absent).
    QPushButton *backButton() const;
    QPushButton *nextButton() const;
    QPushButton *saveButton() const;

protected:
    explicit SurveyScreenBase(const QString &title, QWidget *parent = nullptr);
    // Builds the stepper over the three step widgets; `save` runs the
    // controller's save.
    void buildStepper(SurveyControllerBase *controller, QWidget *drafts, QWidget *hydrostatics, QWidget *results,
                      std::function<void()> save);

private:
    void refreshStepper();
    QWidget *buildSurveyStepControls();
    void closeAfterSave();

    SurveyControllerBase *controller_ = nullptr;
    CustomStepper *stepper_ = nullptr;
    QWidget *steps_[3] = {nullptr, nullptr, nullptr};
    std::function<void()> save_;
};

}  // namespace orrin
