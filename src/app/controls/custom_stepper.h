#pragma once
// The stepped form: numbered steps with a header each (icon and title), the
// panel of the current step and, below it, the controls the owner builds.
// The owner holds the current step and the steps' states, and hands the
// stepper a new description whenever they change:
//
//   stepper->setDescription({.steps = {{t("step"), drafts, StepState::editing, true}, ...},
//                            .type = CustomStepperType::horizontal,
//                            .currentStep = ctrl->step(),
//                            .onStepTapped = [ctrl](int i) { ctrl->setStep(i); },
//                            .controlsBuilder = [this](QWidget *, const ControlsDetails &) { return buttons(); }});
//
// When the current step changes while the user works in the stepper, the
// focus goes to the new step's first control, and the panels are named for
// assistive technology after the step shown ("Step 2 of 3").
//
// The stepper owns the step panels. Passing the same panel widget again
// keeps it (with everything typed into it); every panel stays built while
// another step is shown, so a form on any step can be validated.
#include "app/controls/step_icon.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace orrin {

enum class CustomStepperType { vertical, horizontal };
// "CustomStepperType.vertical", "CustomStepperType.horizontal".
QString toString(CustomStepperType type);
QString toString(StepState state);
// The state in words of the catalogue ("done", "has errors"), as the step
// headers tell it to assistive technology.
QString stepStateWords(StepState state);

struct StepperStep {
    QString title;
    QWidget *content = nullptr;
    StepState state = StepState::indexed;
    bool isActive = false;
};

// Passed to the controls builder; carries nothing (the controls ask their owner).
struct ControlsDetails {};
using ControlsBuilder = std::function<QWidget *(QWidget *context, const ControlsDetails &details)>;

struct StepperDescription {
    QList<StepperStep> steps;
    CustomStepperType type = CustomStepperType::vertical;
    int currentStep = 0;
    std::function<void(int)> onStepTapped;
    ControlsBuilder controlsBuilder;
};

class PanelStack;
class StepHeader;

class CustomStepper : public QWidget {
    Q_OBJECT
public:
    explicit CustomStepper(QWidget *parent = nullptr);
    explicit CustomStepper(const StepperDescription &description, QWidget *parent = nullptr);
    ~CustomStepper() override;

    // Shows a new description: states, titles, panels, current step, layout.
    void setDescription(const StepperDescription &description);
    const StepperDescription &description() const { return desc_; }

    int stepCount() const { return int(desc_.steps.size()); }
    int currentStep() const { return desc_.currentStep; }
    CustomStepperType type() const { return desc_.type; }

    QAbstractButton *header(int index) const;
    StepIcon *icon(int index) const;
    QLabel *titleLabel(int index) const;
    QWidget *panel(int index) const;
    // Whether step `index`'s panel is the one shown.
    bool isPanelShown(int index) const;
    // The controls built for the current step (horizontal: the one copy;
    // vertical: the copy in step `index`'s body).
    QWidget *controls(int index = -1) const;
    // Connecting lines between the headers of the horizontal bar.
    int connectorCount() const;
    // The state each step had in the previous description.
    StepState oldState(int index) const { return oldStates_.value(index, StepState::indexed); }

    // Jumps to the end of every running animation (icons, scrolling).
    void finishAnimations();

private:
    void build();
    void teardown();
    void buildHorizontal();
    void buildVertical();
    // The frameless vertical scroll area both layouts put their panels in.
    void makeScrollArea();
    void refreshHeaders(const QList<StepperStep> &previous);
    void refreshPanels();
    void rebuildControls();
    void scrollToStep(int index);
    void tapped(int index);
    void nameShownStep();
    static QWidget *firstFocusableIn(QWidget *panel);

    StepperDescription desc_;
    QMap<int, StepState> oldStates_;
    QList<QPointer<QWidget>> panels_;
    QList<StepHeader *> headers_;
    QList<QWidget *> connectors_;
    QList<QWidget *> bodies_;           // vertical: one per step
    QList<QVBoxLayout *> bodyLayouts_;  // vertical: content and controls
    QList<QPointer<QWidget>> controls_;
    QWidget *root_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    PanelStack *stack_ = nullptr;  // horizontal
    QVBoxLayout *controlsHolder_ = nullptr;  // horizontal
    bool built_ = false;
    CustomStepperType builtType_ = CustomStepperType::vertical;
};

}  // namespace orrin
