/*
 * Drives a CustomStepper the way a screen would, in its horizontal and vertical layouts.
 * StepperOwner holds the current step and the step states, and each change sends the stepper a
 * whole new description. A tap comes back through onStepTapped, which records it and moves the
 * owner to that step. The panels are made once and the same pointers go into each description, so
 * text typed into a field outlives a change of step. The tests then read panels, headers, icons
 * and controls back from the stepper.
 */
#include "app/controls/app_input_field.h"
#include "app/controls/form_validator.h"
#include "app/controls/custom_stepper.h"
#include "app/controls/icon_font.h"
#include "app/theme/app_themes.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QTest>

namespace orrin {
namespace {

// A survey-like owner: three steps, each with a required field on its panel.
class StepperOwner {
public:
    explicit StepperOwner(CustomStepperType type) {
        for (int i = 0; i < 3; ++i) {
            AppInputFieldOptions o;
            o.label = QStringLiteral("Field %1").arg(i + 1);
            o.requiredMessage = QStringLiteral("Obligatory field");
            auto *panel = new QWidget;
            fields.append(new AppInputField(o, panel));
            panels.append(panel);
            // Matches the initial current of 0: the first step is being edited and the others show
            // their numbers.
            states.append(i == 0 ? StepState::editing : StepState::indexed);
        }
        // The parameter hides the member, and description() reads the member, so this has to come
        // before the first setDescription().
        this->type = type;
        stepper.setDescription(description());
        stepper.resize(900, 700);
        stepper.show();
    }
    StepperDescription description() {
        StepperDescription d;
        // The last value is true up to and including the current step: with current at 1 it is
        // true, true, false, and with 5 it is true for all three.
        for (int i = 0; i < 3; ++i) d.steps.append({QStringLiteral("Step"), panels[i], states[i], i <= current});
        d.type = type;
        d.currentStep = current;
        // The callback captures this, so the owner must stay where it is while the stepper lives.
        // It also calls setDescription() while the tap is still being handled, so the stepper must
        // cope with an update from inside its own callback.
        d.onStepTapped = [this](int i) {
            taps.append(i);
            setCurrent(i);
        };
        d.controlsBuilder = [this](QWidget *, const ControlsDetails &) {
            // Counts how many controls rows one description costs: one in the horizontal layout,
            // three in the vertical one.
            ++controlsBuilt;
            return new QPushButton(QStringLiteral("Next"));
        };
        return d;
    }
    // The index is not clamped, which lets a test pass a step that does not exist. setState() does
    // need a valid index, since it writes into the list.
    void setCurrent(int i) {
        current = i;
        stepper.setDescription(description());
    }
    void setState(int i, StepState s) {
        states[i] = s;
        stepper.setDescription(description());
    }

    CustomStepperType type;
    CustomStepper stepper;
    // These lists hold plain pointers and delete nothing; each field is created on the panel of
    // the same index.
    QList<QWidget *> panels;
    QList<AppInputField *> fields;
    QList<StepState> states;
    QList<int> taps;
    int current = 0;
    int controlsBuilt = 0;
};

class StepperTest : public ::testing::Test {
protected:
    test::ScreenTestEnv env;
};

TEST_F(StepperTest, TextOfAHiddenStepIsKeptAndValidatedInBothLayouts) {
    for (CustomStepperType type : {CustomStepperType::horizontal, CustomStepperType::vertical}) {
        SCOPED_TRACE(toString(type).toStdString());
        StepperOwner owner(type);
        QTest::keyClicks(owner.fields[0]->editor(), "Loading port");
        owner.setCurrent(2);
        EXPECT_FALSE(owner.stepper.isPanelShown(0));
        EXPECT_TRUE(owner.stepper.isPanelShown(2));
        EXPECT_FALSE(owner.fields[0]->isVisible());
        // Every panel stays built: the form of step 2 fails while step 3 is shown.
        EXPECT_FALSE(validateForm(&owner.stepper));
        // validateForm() leaves its result on the fields: the empty one gets the message, while
        // the filled one passes although its panel is hidden too.
        EXPECT_EQ(owner.fields[1]->errorText(), "Obligatory field");
        EXPECT_EQ(owner.fields[0]->errorText(), "");
        owner.setCurrent(0);
        // The pointer is compared as well as the text, so a rebuilt panel with the text copied
        // over would not pass.
        EXPECT_EQ(owner.stepper.panel(0), owner.panels[0]);
        EXPECT_EQ(owner.fields[0]->text(), "Loading port");
        EXPECT_TRUE(owner.fields[0]->isVisible());
    }
}

TEST_F(StepperTest, HorizontalBarJoinsThreeHeadersWithTwoLinesAndBuildsOneControlsRow) {
    StepperOwner owner(CustomStepperType::horizontal);
    EXPECT_EQ(owner.stepper.stepCount(), 3);
    EXPECT_EQ(owner.stepper.connectorCount(), 2);
    // The constructor has already built controls, so the test compares with a count taken here,
    // not with zero.
    const int before = owner.controlsBuilt;
    owner.setCurrent(1);
    EXPECT_EQ(owner.controlsBuilt, before + 1);
    ASSERT_NE(owner.stepper.controls(), nullptr);
    // Headers are read out with their state in words.
    EXPECT_EQ(owner.stepper.header(1)->accessibleName(), "Step 2, not done, current");
    EXPECT_EQ(owner.stepper.header(0)->accessibleName(), "Step 1, editing");
    // A current step outside the steps shows no panel but keeps the controls.
    owner.setCurrent(5);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(owner.stepper.isPanelShown(i));
    EXPECT_NE(owner.stepper.controls(), nullptr);
}

TEST_F(StepperTest, VerticalStepsHaveTheirOwnControlsAndNoSegmentsAtTheEnds) {
    StepperOwner owner(CustomStepperType::vertical);
    const int before = owner.controlsBuilt;
    owner.setCurrent(1);
    // Each step gets its own controls, including the two that are not current.
    EXPECT_EQ(owner.controlsBuilt, before + 3);
    auto thickness = [&](int step, const char *name) {
        // An unset property reads as 0, so the checks that expect 1 are the ones that prove the
        // property is really there.
        return owner.stepper.header(step)->findChild<QWidget *>(name)->property("thickness").toInt();
    };
    // The line between two steps is made of the lower segment of one and the upper segment of the
    // next, so the first step has nothing above it and the last nothing below.
    EXPECT_EQ(thickness(0, "segmentAbove"), 0);
    EXPECT_EQ(thickness(0, "segmentBelow"), 1);
    EXPECT_EQ(thickness(1, "segmentAbove"), 1);
    EXPECT_EQ(thickness(2, "segmentBelow"), 0);
    QTest::mouseClick(owner.stepper.header(2), Qt::LeftButton);
    // Only the click is listed: setCurrent(1) above changed the step without going through
    // onStepTapped.
    EXPECT_EQ(owner.taps, QList<int>({2}));
    EXPECT_TRUE(owner.stepper.isPanelShown(2));
}

TEST_F(StepperTest, IconsFollowTheStatesAndAnErrorCrossFadesToTheTriangle) {
    StepperOwner owner(CustomStepperType::horizontal);
    // The pointer is used across several descriptions, so the stepper has to keep its icon objects
    // when it is updated; replacing them would leave this one dangling.
    StepIcon *icon = owner.stepper.icon(1);
    EXPECT_EQ(icon->circleSymbol(), "2");
    EXPECT_FALSE(icon->showsTriangle());

    owner.setState(1, StepState::error);
    EXPECT_TRUE(icon->isCrossFading());
    EXPECT_EQ(icon->previousState(), StepState::indexed);
    EXPECT_EQ(icon->circleSymbol(), "2");  // the leaving circle keeps its number
    // Jumps to the end of the fade, so the final opacities can be checked without waiting.
    owner.stepper.finishAnimations();
    EXPECT_TRUE(icon->showsTriangle());
    EXPECT_EQ(icon->triangleSymbol(), "!");
    EXPECT_EQ(icon->circleOpacity(), 0.0);
    EXPECT_EQ(icon->triangleOpacity(), 1.0);

    owner.setState(1, StepState::indexed);
    EXPECT_TRUE(icon->isCrossFading());
    owner.stepper.finishAnimations();
    EXPECT_FALSE(icon->showsTriangle());
    EXPECT_EQ(icon->circleOpacity(), 1.0);
    EXPECT_EQ(icon->circleSymbol(), "2");

    owner.setState(1, StepState::complete);
    // Going from indexed to complete stays within the circle, so the symbol changes at once, with
    // no fade.
    EXPECT_FALSE(icon->isCrossFading());
    EXPECT_FALSE(icon->showsTriangle());
    EXPECT_EQ(icon->circleSymbol(), Glyphs::check.text());
    owner.setState(0, StepState::editing);
    EXPECT_EQ(owner.stepper.icon(0)->circleSymbol(), Glyphs::edit.text());
}

TEST_F(StepperTest, ADisabledStepIgnoresTapsAndShowsAFadedTitle) {
    StepperOwner owner(CustomStepperType::horizontal);
    owner.setState(2, StepState::disabled);
    QAbstractButton *h = owner.stepper.header(2);
    EXPECT_EQ(h->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(h, Qt::LeftButton);
    EXPECT_TRUE(owner.taps.isEmpty());
    EXPECT_EQ(owner.stepper.icon(2)->circleSymbol(), "3");
    // The alpha is out of 255, so 97 is black at about 38%.
    EXPECT_TRUE(owner.stepper.titleLabel(2)->styleSheet().contains("rgba(0, 0, 0, 97)"));
    // Shows that clicks do reach the other headers, so the empty list above comes from the
    // disabled state.
    QTest::mouseClick(owner.stepper.header(1), Qt::LeftButton);
    EXPECT_EQ(owner.taps, QList<int>({1}));
}

TEST_F(StepperTest, InTheDarkThemeAnActiveStepsNumberIsDark) {
    AppThemes::instance().setMode(ThemeMode::Dark);
    StepperOwner owner(CustomStepperType::horizontal);
    EXPECT_EQ(owner.stepper.icon(0)->symbolColor(), QColor(0, 0, 0, 0xDD));
    EXPECT_EQ(owner.stepper.icon(2)->symbolColor(), QColor(Qt::white));
    EXPECT_EQ(StepIcon::triangleColor(), QColor(0xEF, 0x53, 0x50));
    // The theme changes while the stepper is alive and no new description is sent, so the colours
    // must follow the theme by themselves.
    AppThemes::instance().setMode(ThemeMode::Light);
    EXPECT_EQ(owner.stepper.icon(0)->symbolColor(), QColor(Qt::white));
    EXPECT_EQ(StepIcon::triangleColor(), QColor(0xF4, 0x43, 0x36));
}

TEST_F(StepperTest, TypeTextForms) {
    EXPECT_EQ(toString(CustomStepperType::vertical), "CustomStepperType.vertical");
    EXPECT_EQ(toString(CustomStepperType::horizontal), "CustomStepperType.horizontal");
}

// A step opens at its top, not at the place the step before it was
// scrolled to; a rebuild that keeps the step keeps the place.
TEST_F(StepperTest, AStepOpensScrolledToItsTop) {
    StepperOwner owner(CustomStepperType::horizontal);
    // All the panels are made long, so the 0 expected after the change of step cannot come from a
    // shorter panel shrinking the scroll range.
    for (QWidget *panel : owner.panels) (new QVBoxLayout(panel))->addSpacing(2000);  // a long step
    owner.stepper.resize(600, 400);
    QCoreApplication::processEvents();
    auto *scroll = owner.stepper.findChild<QScrollArea *>(QStringLiteral("stepperScroll"));
    ASSERT_TRUE(scroll);
    QScrollBar *bar = scroll->verticalScrollBar();
    // Without a real range the maximum would be 0, and both position checks below would pass
    // without any scrolling.
    ASSERT_GT(bar->maximum(), 1000);
    bar->setValue(bar->maximum());
    owner.setState(0, StepState::error);  // the same step again: the place stays
    EXPECT_EQ(bar->value(), bar->maximum());
    owner.stepper.header(1)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.stepper.currentStep(), 1);
    EXPECT_EQ(bar->value(), 0);
}

}  // namespace
}  // namespace orrin
