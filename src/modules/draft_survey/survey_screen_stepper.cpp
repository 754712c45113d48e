/*
 * Shows a survey as three steps in a horizontal stepper and moves between them through the survey
 * controller. Header taps and the Back and Next buttons only call the controller; its currentStep
 * and refusedStep then change, and that rebuilds the stepper's description. Save runs the callback
 * given to buildStepper, and the controller's surveySaved later closes the page. A derived screen
 * has to call buildStepper before anything can be shown, since the controller, the stepper and the
 * step widgets are null until then.
 */
#include "modules/draft_survey/survey_screen_stepper.h"
#include "app/controls/return_press.h"

#include "app/controls/custom_stepper.h"
#include "app/translations/app_translations.h"
#include "app/ui/navigator.h"
#include "modules/draft_survey/survey_controller_base.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orrin {

// With currentStep 1, index 0 is complete while 1 and 2 keep their numbers. The error state is not
// decided here; refreshStepper puts it in place of this result.
StepState stepHeaderState(int currentStep, int index) {
    return currentStep > index ? StepState::complete : StepState::indexed;
}

namespace {
PageFrameOptions surveyPageOptions() {
    PageFrameOptions o;
    // The stepper scrolls its own panels.
    o.scrollable = false;
    o.padding = QMargins(0, 0, 0, 0);
    o.spacing = 0;
    return o;
}
}  // namespace

SurveyScreenBase::SurveyScreenBase(const QString &title, QWidget *parent)
    : CalculatorPage(title, surveyPageOptions(), parent) {}

QWidget *SurveyScreenBase::step(int index) const { return index >= 0 && index < 3 ? steps_[index] : nullptr; }

// The members are filled before the first refreshStepper, which reads the controller, the steps
// and the stepper without null checks. The connections come last and keep the display in line with
// the controller from then on.
void SurveyScreenBase::buildStepper(SurveyControllerBase *controller, QWidget *drafts, QWidget *hydrostatics,
                                    QWidget *results, std::function<void()> save) {
    controller_ = controller;
    steps_[0] = drafts;
    steps_[1] = hydrostatics;
    steps_[2] = results;
    save_ = std::move(save);
    stepper_ = new CustomStepper(body());
    stepper_->setObjectName(QStringLiteral("surveyStepper"));
    addToBody(stepper_, 1);
    refreshStepper();
    connect(&controller_->currentStep, &ObservableBase::changed, this, &SurveyScreenBase::refreshStepper);
    connect(&controller_->refusedStep, &ObservableBase::changed, this, &SurveyScreenBase::refreshStepper);
    connect(controller_, &SurveyControllerBase::surveySaved, this, &SurveyScreenBase::closeAfterSave);
}

// Describes the whole stepper anew on each change instead of patching it. The three step widgets
// are the same objects every time, so what they hold does not depend on the refresh; only the
// control row is made afresh by its builder.
void SurveyScreenBase::refreshStepper() {
    const int current = controller_->currentStep.get();
    StepperDescription d;
    d.type = CustomStepperType::horizontal;
    d.currentStep = current;
    const QString title = t("step");
    for (int i = 0; i < 3; ++i) {
        StepperStep s;
        s.title = title;
        s.content = steps_[i];
        // A step whose form refused the save shows it until its texts pass.
        s.state = controller_->refusedStep.get() == i ? StepState::error : stepHeaderState(current, i);
        // Active means reached: at step 1, steps 0 and 1 are active and step 2 is not.
        s.isActive = current >= i;
        d.steps.append(s);
    }
    SurveyControllerBase *c = controller_;
    // A header tap moves to its step without validating anything.
    d.onStepTapped = [c](int index) { c->goToStep(index); };
    d.controlsBuilder = [this](QWidget *, const ControlsDetails &) { return buildSurveyStepControls(); };
    stepper_->setDescription(d);
}

QWidget *SurveyScreenBase::buildSurveyStepControls() {
    const int current = controller_->currentStep.get();
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("surveyStepControls"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(8, 16, 8, 0);
    h->setSpacing(16);
    SurveyControllerBase *c = controller_;
    auto makeButton = [row](const QString &text, const QString &name, bool lighter) {
        auto *b = new QPushButton(text, row);
        pressOnReturn(b);
        b->setObjectName(name);
        b->setProperty(lighter ? "secondary" : "filled", true);
        b->setAccessibleName(text);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(44);
        b->setMinimumWidth(110);
        return b;
    };
    if (current != 0) {
        QPushButton *back = makeButton(t("back"), QStringLiteral("surveyBackButton"), true);
        // Not the app bar's Back (which leaves the survey): named for what it does.
        back->setAccessibleName(t("step_previous"));
        // The controller is the context object, so the connection ends with it and a click cannot
        // call a destroyed controller.
        connect(back, &QPushButton::clicked, c, [c] { c->previousStep(); });
        h->addWidget(back);
    }
    // Step 0 offers Next alone, step 1 Back and Next, step 2 Back and Save.
    if (current == 2) {
        QPushButton *save = makeButton(t("save"), QStringLiteral("surveySaveButton"), false);
        connect(save, &QPushButton::clicked, this, [this] {
            if (save_) save_();
        });
        h->addWidget(save);
    } else {
        QPushButton *next = makeButton(t("next"), QStringLiteral("surveyNextButton"), false);
        connect(next, &QPushButton::clicked, c, [c] { c->nextStep(); });
        h->addWidget(next);
    }
    h->addStretch(1);
    return row;
}

// Looks the button up by object name in the row now shown, because a pointer kept from an earlier
// row could outlive its button. The names here and in the two look-ups below must match those set
// in buildSurveyStepControls. At step 0 there is no Back button, so the result is null.
QPushButton *SurveyScreenBase::backButton() const {
    QWidget *controls = stepper_ ? stepper_->controls() : nullptr;
    return controls ? controls->findChild<QPushButton *>(QStringLiteral("surveyBackButton")) : nullptr;
}
QPushButton *SurveyScreenBase::nextButton() const {
    QWidget *controls = stepper_ ? stepper_->controls() : nullptr;
    return controls ? controls->findChild<QPushButton *>(QStringLiteral("surveyNextButton")) : nullptr;
}
QPushButton *SurveyScreenBase::saveButton() const {
    QWidget *controls = stepper_ ? stepper_->controls() : nullptr;
    return controls ? controls->findChild<QPushButton *>(QStringLiteral("surveySaveButton")) : nullptr;
}

void SurveyScreenBase::closeAfterSave() {
    // The overlays are closed already; the screen goes next. Popping removes
    // the controller (owned by this page), so it runs after the save returns.
    QPointer<SurveyScreenBase> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self) return;
            Navigator *nav = Navigator::instance();
            // By the time the queued call runs, another page may be on top; the check keeps pop
            // from removing that one instead.
            if (nav && nav->currentPage() == self) nav->pop();
        },
        Qt::QueuedConnection);
}

}  // namespace orrin
