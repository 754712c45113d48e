// The initial and final survey screens driven through their real widgets:
// typing into the fields of the three steps, reading the result boxes,
// moving with the step headers and the control row, saving.
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/custom_stepper.h"
#include "app/controls/result_box.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "core/clock.h"
#include "data/storage.h"
#include "modules/draft_survey/final_survey_controller.h"
#include "modules/draft_survey/final_survey_screen.h"
#include "modules/draft_survey/initial_survey_controller.h"
#include "modules/draft_survey/initial_survey_screen.h"
#include "modules/draft_survey/survey_step_form.h"
#include "modules/draft_survey/survey_drafts_step.h"
#include "modules/draft_survey/survey_hydrostatics_step.h"
#include "accessible_texts.h"
#include "survey_test_support.h"
#include "contrast.h"
#include "tab_walk.h"
#include "xlsx_fixture.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace orrin {
namespace {

// The port id openScreen hands to the screens. A record stored with this portId is the one the
// opened screen picks up, which the cargo and reopening tests depend on.
constexpr qint64 kPort = 5150;

// The fixture behind the tests: a manual clock, storage, English texts and a Navigator with one
// plain page at the bottom. openScreen pushes a survey screen on it, the type helpers send key
// events to fields found by object name, and shown and box read results by the accessible name of
// their row. Posted work runs when a helper calls processEvents, so a test that acts on a widget
// directly has to do the same before it checks the outcome.
class SurveyScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body but not TearDown, which then deletes a null
        // nav, and that is harmless.
        ASSERT_TRUE(storage.ok()) << storage.error().toStdString();
        Translator::install(QStringLiteral("en_EN"), AppTranslations::keys());
        // Toasts are kept outside the fixture, so one left by an earlier test could otherwise be
        // what Toasts::last() returns here.
        Toasts::clearAll();
        nav = new Navigator;
        nav->resize(1100, 800);
        // The page a survey closes back to. With it the history holds 2 entries while a survey is
        // open and 1 after it has closed, the counts the tests check.
        nav->push(new Page);
        nav->show();
    }
    void TearDown() override {
        // The order matters. Deleting the navigator takes down the pages it holds, the flush then
        // destroys pages already closed but still waiting for deleteLater, and only then are the
        // controllers that their inputs are bound to dropped from the registry.
        delete nav;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ControllerRegistry::instance().clear();
        Translator::clear();
    }

    // Builds a screen of type S, pushes it and lets it settle. The caller doesn't own the result:
    // once the route is closed the page is deleted on a later turn, and the pointer must not be
    // used after that.
    template <class S>
    S *openScreen(const Ship &ship = test::referenceShip()) {
        auto *s = new S(ship, kPort);
        nav->push(s);
        QCoreApplication::processEvents();  // the first frame, then the ready hook
        return s;
    }

    // The initial survey in a window as small as a 1568 x 904 screen at a
    // scale factor of 2, the window active.
    InitialSurveyScreen *openInSmallWindow() {
        // 1568 / 2 = 784 and 904 / 2 = 452. The resize comes before the push, so the screen is
        // laid out at this size from its first frame.
        nav->resize(784, 452);
        // QApplication::focusWidget() reports a widget only in an active window, so the focus
        // checks need this.
        nav->activateWindow();
        auto *s = openScreen<InitialSurveyScreen>();
        QCoreApplication::processEvents();
        return s;
    }
    // Finds the scroll area inside the stepper by its object name. It is null if nothing has that
    // name, hence the assertion in the tests that use it.
    static QScrollArea *stepScroll(SurveyScreenBase *s) {
        return s->stepper()->findChild<QScrollArea *>(QStringLiteral("stepperScroll"));
    }
    // Whether `w` shows whole in the view of `scroll`.
    static bool shownWhole(QScrollArea *scroll, QWidget *w) {
        // The widget's whole rectangle in viewport coordinates. Touching the edge still counts as
        // inside; one pixel beyond it does not.
        const QRect r(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
        return scroll->viewport()->rect().contains(r);
    }
    // Finds an input by object name, also on a step that isn't shown. EXPECT_TRUE doesn't leave
    // the function, so a missing field is recorded as a failure and null is still returned.
    static AppInputField *field(QWidget *screen, const char *name) {
        auto *f = screen->findChild<AppInputField *>(QString::fromLatin1(name));
        EXPECT_TRUE(f) << name;
        return f;
    }
    // Replaces a field's text by key events, as a user would: select all, Backspace, then one key
    // at a time. The bound value therefore passes through the states in between, "110" by way of
    // empty, "1" and "11", and an empty text simply clears the field.
    static void type(QWidget *screen, const char *name, const QString &text) {
        AppInputField *f = field(screen, name);
        if (!f) return;
        f->lineEdit()->selectAll();
        QTest::keyClick(f->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(f->lineEdit(), text);
        QCoreApplication::processEvents();  // widgets added on the way show on the next turn
    }
    // The text a result box shows, by the name of its row.
    static QString shown(QWidget *screen, const QString &row) {
        // findChildren also returns hidden widgets, so a result on step 3 can be read while
        // another step is shown. The first box with the name wins.
        for (ResultBox *b : screen->findChildren<ResultBox *>())
            if (b->accessibleName() == row) return b->shownText();
        ADD_FAILURE() << "no result box " << row.toStdString();
        return {};
    }
    // The same lookup as in shown, but returning the box itself, for its warning state. It returns
    // null without recording a failure.
    static ResultBox *box(QWidget *screen, const QString &row) {
        for (ResultBox *b : screen->findChildren<ResultBox *>())
            if (b->accessibleName() == row) return b;
        return nullptr;
    }
    // Clicks with the mouse and runs the events the click posts. ASSERT_TRUE leaves just this
    // helper, so on a null button the failure is recorded and the calling test carries on.
    static void click(QAbstractButton *b) {
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Fills twelve fields of step 1 with the worked example. The thirteenth, "other", is left
    // alone, which lets tests check that an empty one is accepted and stored as 0.
    void typeDrafts(QWidget *s) {
        const char *drafts[] = {"fwdLeft", "fwdRight", "midLeft", "midRight", "aftLeft", "aftRight",
                                "densityOfWater", "fuelOil", "lubOil", "dieselOil", "ballast", "freshOfWater"};
        for (const char *n : drafts) type(s, n, textOf(n));
    }
    // Fills the sixteen hydrostatics inputs, the lower and upper table rows. It also works while
    // another step is shown, since field finds hidden inputs.
    void typeHydrostatics(QWidget *s) {
        const char *rows[] = {"draft1",  "draft3",  "displ1",  "displ3",  "tpc1",    "tpc3",
                              "lcf1",    "lcf3",    "mtcOne1", "mtcOne3", "mtcOne4", "mtcOne6",
                              "mtcTwo1", "mtcTwo3", "mtcTwo4", "mtcTwo6"};
        for (const char *n : rows) type(s, n, textOf(n));
    }
    // Looks up the worked example's text by field name. An unknown name gives a null string, with
    // which type would just clear the field.
    static QString textOf(const char *name) {
        for (const auto &[n, text] : test::referenceSurveyTexts())
            if (QLatin1String(n) == QLatin1String(name)) return QString::fromLatin1(text);
        return {};
    }

    // Members are built in this order before SetUp and destroyed in reverse after TearDown, so the
    // clock is in place for as long as the storage exists, and both outlive the screens.
    ScopedManualClock clock;
    test::SurveyStorage storage;
    // A raw pointer, because TearDown has to choose the moment of deletion: before the deferred
    // deletes are flushed and the registry is cleared.
    Navigator *nav = nullptr;
};

// Types the worked example through all three steps, compares each derived figure with its expected
// text, then saves and reads the record back.
TEST_F(SurveyScreenTest, InitialSurveyWorkedExampleIsShownAndSaved) {
    auto *s = openScreen<InitialSurveyScreen>();
    EXPECT_EQ(s->stepper()->currentStep(), 0);
    typeDrafts(s);
    // Each end draft is a mean plus its correction: with F Cor at -0.021 the forward mean is 5.01,
    // and 5.01 - 0.021 = 4.989. T. TRIM below is AP less FP, 6.052 - 4.989 = 1.063.
    EXPECT_EQ(shown(s, "FP, m"), "4.989");
    EXPECT_EQ(shown(s, "MP, m"), "5.51");
    EXPECT_EQ(shown(s, "AP, m"), "6.052");
    EXPECT_EQ(shown(s, "F Cor , m"), "-0.021");
    EXPECT_EQ(shown(s, "R. TRIM, m"), "1.01");
    EXPECT_EQ(shown(s, "T. TRIM, m"), "1.063");
    EXPECT_EQ(shown(s, "TOTAL, mt"), "1775.0");

    click(s->nextButton());
    EXPECT_EQ(s->stepper()->currentStep(), 1);
    // The figure agrees with weighting the midship draft six times: (4.989 + 6 * 5.51 + 6.052) / 8
    // = 5.5126, shown as 5.513.
    EXPECT_EQ(shown(s, "MMM, m"), "5.513");
    typeHydrostatics(s);
    EXPECT_EQ(shown(s, "DISPL"), "9023.4");
    // The MTC drafts lie half a metre either side of MMM: 5.513 + 0.5 = 6.013.
    EXPECT_EQ(shown(s, "MTC 1 (+0,5) draft"), "6.013");
    EXPECT_EQ(shown(s, "MTC 2 (-0,5) MTC"), "190.26");

    click(s->nextButton());
    EXPECT_EQ(s->stepper()->currentStep(), 2);
    // The rows build on each other. 9023.4 + 28.94 + 5.65 = 9057.99 corrected for trim; times
    // 1.015 / 1.025 gives 8969.619 for density; less the TOTAL of 1775.0 that leaves 7194.619 net.
    // A wrong figure near the top therefore shows up as several failures.
    const struct {
        const char *row, *text;
    } results[] = {
        {"DISPL, mt", "9023.4"},
        {"TPC, mt", "18.03"},
        {"LCF, m", "48.49"},
        {"Δ MTC", "10.0"},
        {"First T. Corr, mt", "28.94"},
        {"Second T. Corr, mt", "5.65"},
        {"Displ Corr for trim, mt", "9057.99"},
        {"Displ Corr for density, mt", "8969.619"},
        {"Net Displ, mt", "7194.619"},
        {"Constant, mt", "2695"},
    };
    // The row names are read as UTF-8 because one of them holds a Greek letter; as Latin-1 that
    // name would match no box.
    for (const auto &r : results) EXPECT_EQ(shown(s, QString::fromUtf8(r.row)), r.text) << r.row;
    // The constant is drawn as the box's fallback: red, no decimal point.
    EXPECT_TRUE(box(s, "Constant, mt")->isWarning());
    // The counterpart of the check above: an ordinary result must not be drawn as a fallback.
    EXPECT_FALSE(box(s, "Net Displ, mt")->isWarning());

    // A keystroke on step 1 reaches step 3 at once.
    type(s, "fuelOil", "110");
    // Ten more tonnes of fuel raise the total from 1775 to 1785, so the net displacement and with
    // it the constant drop by ten, from 2695 to 2685.
    EXPECT_EQ(shown(s, "Constant, mt"), "2685");
    // Put back before saving, because the stored record is compared with the figures of the worked
    // example.
    type(s, "fuelOil", "100");

    click(s->saveButton());
    QCoreApplication::processEvents();
    auto stored = recordBox<InitialSurvey>();
    ASSERT_EQ(stored.length(), 1);
    // Key 0 is the first record of a box that was empty until this save.
    const auto r = stored.get(BoxKey(0));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->portId, kPort);
    // Compared as exact doubles, so the record has to hold the figure already rounded to three
    // decimals, not a longer one that merely displays the same.
    EXPECT_EQ(r->netDispl, 7194.619);
    EXPECT_EQ(r->constant, 2695);
    // Nothing was typed into this field: an empty optional input is stored as zero and doesn't
    // block the save.
    EXPECT_EQ(r->other, 0.0);
    // The screen has closed.
    EXPECT_EQ(nav->history().size(), 1);
}

// The final survey's own result is the cargo, its net displacement less that of the initial survey
// stored for the same port: 7194.619 - 2000 = 5194.619, shown and stored with two decimals as
// 5194.62.
TEST_F(SurveyScreenTest, FinalSurveyWorkedExampleShowsTheCargoAndIsSaved) {
    InitialSurvey initial;
    initial.portId = kPort;
    initial.netDispl = 2000.0;
    // Stored before the screen opens, with the same portId, so that the final survey has a net
    // displacement to subtract.
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initial));

    auto *s = openScreen<FinalSurveyScreen>();
    typeDrafts(s);
    EXPECT_EQ(shown(s, "FP, m"), "4.989");
    // The row is called "TOTAL" on this screen and "TOTAL, mt" on the initial one; shown matches
    // the whole name.
    EXPECT_EQ(shown(s, "TOTAL"), "1775.0");
    click(s->nextButton());
    typeHydrostatics(s);
    click(s->nextButton());
    EXPECT_EQ(shown(s, "Net Displ, mt"), "7194.619");
    EXPECT_EQ(shown(s, "Cargo"), "5194.62");
    EXPECT_FALSE(box(s, "Cargo")->isWarning());

    click(s->saveButton());
    QCoreApplication::processEvents();
    auto stored = recordBox<FinalSurvey>();
    ASSERT_EQ(stored.length(), 1);
    EXPECT_EQ(stored.get(BoxKey(0))->cargo, 5194.62);
    EXPECT_EQ(nav->history().size(), 1);
}

// The save closes the screen; the page itself goes on the next turn of the
// event loop. An event that reaches one of its inputs in between (a key
// already on its way to the focused field) must find the controller the
// field is bound to still there, and change nothing stored.
TEST_F(SurveyScreenTest, AClosedScreensInputsNeverOutliveItsController) {
    InitialSurvey initial;
    initial.portId = kPort;
    initial.netDispl = 2000.0;
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initial));

    auto *s = openScreen<FinalSurveyScreen>();
    typeDrafts(s);
    // Fetched while step 1 is shown and kept through the later steps; its editor is what receives
    // the late key press below.
    AppInputField *density = field(s, "densityOfWater");
    ASSERT_TRUE(density);
    click(s->nextButton());
    typeHydrostatics(s);
    click(s->nextButton());
    // QPointers turn null when their object is destroyed, so they can tell "closed but still
    // alive" from "deleted" without touching freed memory.
    QPointer<QWidget> page(s);
    QPointer<QLineEdit> edit(density->lineEdit());

    click(s->saveButton());  // the queued close runs: the page is off the stack
    ASSERT_EQ(nav->history().size(), 1);
    // processEvents doesn't deliver deferred deletes when called outside an event loop, which is
    // what keeps the page alive between its closing and its deletion.
    ASSERT_TRUE(page) << "deleted on the next turn of the loop, not yet";
    // The registry has already let go of the controller while the page and its bound inputs still
    // exist. The key press and click that follow fall into exactly this interval.
    EXPECT_EQ(ControllerRegistry::instance().find<FinalSurveyController>(), nullptr)
        << "a screen opened now gets a controller of its own";

    QTest::keyClicks(edit, "7");
    // A second press of Save on the closed page, which must not add a record. The pointer s is
    // still valid here because the deferred delete hasn't been sent yet; after the next line it no
    // longer is.
    QTest::mouseClick(s->saveButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(page);
    EXPECT_FALSE(edit);

    auto stored = recordBox<FinalSurvey>();
    // One record, so the late click saved nothing, and its density is the 1.015 typed earlier, so
    // the late "7" didn't reach the store either.
    ASSERT_EQ(stored.length(), 1);
    EXPECT_EQ(stored.get(BoxKey(0))->densityOfWater, 1.015);
}

// With no initial survey stored there is nothing to subtract: the net displacement is still
// computed, and just the cargo falls back to the placeholder.
TEST_F(SurveyScreenTest, FinalCargoShowsThePlaceholderWithoutAnInitialSurvey) {
    auto *s = openScreen<FinalSurveyScreen>();
    typeDrafts(s);
    typeHydrostatics(s);
    s->stepper()->header(2)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(s, "Net Displ, mt"), "7194.619");
    EXPECT_TRUE(box(s, "Cargo")->isWarning());
    EXPECT_EQ(shown(s, "Cargo"), QString::fromUtf8(kNoResultText));
}

// Checks which control buttons exist on each step. The accessors return null for a button the step
// doesn't have, and they are called afresh after each move rather than kept.
TEST_F(SurveyScreenTest, ControlRowPerStep) {
    auto *s = openScreen<InitialSurveyScreen>();
    const struct {
        int step;
        // The first step is listed again at the end, so that arriving from step 3 is checked too:
        // Back and Save have to disappear and Next has to return.
        bool back, next, save;
    } rows[] = {{0, false, true, false}, {1, true, true, false}, {2, true, false, true}, {0, false, true, false}};
    for (const auto &r : rows) {
        s->controller()->goToStep(r.step);
        QCoreApplication::processEvents();
        EXPECT_EQ(s->backButton() != nullptr, r.back) << r.step;
        EXPECT_EQ(s->nextButton() != nullptr, r.next) << r.step;
        EXPECT_EQ(s->saveButton() != nullptr, r.save) << r.step;
        // Exactly one panel is open at a time, the current step's.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s->stepper()->isPanelShown(i), i == r.step);
    }
    s->controller()->goToStep(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(s->backButton()->text(), "Back");
    EXPECT_EQ(s->nextButton()->text(), "Next");
    // Back from step 2 is checked on the controller's own value, which shows that the button
    // drives the state and not just the view.
    click(s->backButton());
    EXPECT_EQ(s->controller()->currentStep.get(), 0);
}

// From the keyboard: a step change puts the focus on the new step's first
// field (on its control row where it has none) instead of letting it fall to
// the app bar, and the page tells assistive technology which step is shown.
TEST_F(SurveyScreenTest, AStepChangeByKeyboardGoesOnInTheNewStep) {
    // What a screen reader reads around the focused field: the names of the
    // objects that hold it.
    auto around = [](QWidget *w) {
        QStringList names;
        // Climbs from the widget through its accessible parents up to the root, so the list runs
        // from the innermost name outwards.
        for (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w); i; i = i->parent())
            names.append(i->text(QAccessible::Name));
        return names;
    };
    // Without an active window QApplication::focusWidget() would be null and the focus checks
    // below would have nothing to compare.
    nav->activateWindow();
    auto *s = openScreen<InitialSurveyScreen>();
    struct Move {
        const char *name;
        // A function rather than a pointer, because a button may not exist until the step before
        // has been reached; it is looked up just before it is used.
        std::function<QWidget *()> button;
        int step;
        std::function<QWidget *()> focus;  // where the focus goes
        const char *shown;
    };
    // The order of the rows is part of the test: each starts on the step where the one before
    // ended, 1 to 2 to 3 to 2 to 1. Step 3 has no input, so there the focus goes to the first
    // button of the control row.
    const Move moves[] = {
        {"Next", [&] { return s->nextButton(); }, 1, [&] { return field(s, "draft1")->lineEdit(); }, "Step 2 of 3"},
        {"Next again", [&] { return s->nextButton(); }, 2, [&] { return s->backButton(); }, "Step 3 of 3"},
        {"Previous step", [&] { return s->backButton(); }, 1, [&] { return field(s, "draft1")->lineEdit(); },
         "Step 2 of 3"},
        {"a header", [&] { return s->stepper()->header(0); }, 0, [&] { return field(s, "fwdLeft")->lineEdit(); },
         "Step 1 of 3"},
    };
    for (const Move &m : moves) {
        SCOPED_TRACE(m.name);
        QWidget *b = m.button();
        ASSERT_TRUE(b);
        b->setFocus(Qt::TabFocusReason);
        // Space activates a focused button, so the step changes without a mouse event that could
        // itself move the focus.
        QTest::keyClick(b, Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_EQ(s->stepper()->currentStep(), m.step);
        EXPECT_EQ(QApplication::focusWidget(), m.focus());
        const QStringList names = around(QApplication::focusWidget());
        // The step's name has to be among the holders of the focused widget, so that it is
        // announced when the focus arrives; on failure the whole chain is printed.
        EXPECT_TRUE(names.contains(QString::fromLatin1(m.shown))) << names.join(" < ").toStdString();
    }

    // A refused save from the keyboard shows the step that refused it with the
    // focus on its first refused field.
    type(s, "fwdLeft", "5");
    // Sent straight to the last step, where Save is; moving there doesn't validate the fields left
    // empty on the way.
    s->controller()->goToStep(2);
    QCoreApplication::processEvents();
    s->saveButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s->saveButton(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(s->stepper()->currentStep(), 0);
    // fwdLeft holds a value, so the first field in the form that fails is its neighbour fwdRight.
    EXPECT_EQ(QApplication::focusWidget(), field(s, "fwdRight")->lineEdit());
}

// The step's Back is not the app bar's Back: it is named for what it does, in
// the application's language, and drawn as the live control it is, lighter
// than Next but readable, greyed only when disabled.
TEST_F(SurveyScreenTest, ThePreviousStepButtonIsNamedAndDrawnForWhatItDoes) {
    // The drawn label is measured further down, so the application's own fonts have to be loaded
    // before any screen is built.
    loadApplicationFonts();
    for (const char *lang : {"en_EN", "ru_RU"}) {
        // Installed before the screen is opened, and the screen is closed at the end of the round,
        // so each language is checked on a page built in it.
        Translator::install(QString::fromLatin1(lang), AppTranslations::keys());
        auto *s = openScreen<InitialSurveyScreen>();
        s->controller()->goToStep(1);
        QCoreApplication::processEvents();
        ASSERT_TRUE(s->backButton());
        // Comparing with a QLatin1String compares the characters; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(s->backButton()->accessibleName(), QString(lang == QLatin1String("en_EN") ? "Previous step"
                                                                                          : "Предыдущий шаг"));
        // The shown label stays the short word for Back; just the accessible name says which kind
        // of back it is.
        EXPECT_EQ(s->backButton()->text(), t("back"));
        closeCurrentRoute();
        QCoreApplication::processEvents();
    }
    // The colour checks run in one language, and the loop above ended in Russian.
    Translator::install(QStringLiteral("en_EN"), AppTranslations::keys());
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        AppThemes::instance().apply();
        auto *s = openScreen<InitialSurveyScreen>();
        s->controller()->goToStep(1);
        QCoreApplication::processEvents();
        QPushButton *back = s->backButton();
        ASSERT_TRUE(back);
        // A focused button is drawn differently. The first measurement is of the resting state, so
        // the focus has to be elsewhere.
        back->clearFocus();
        QCoreApplication::processEvents();
        // The ink of the button: the colour farthest from the page around it.
        auto ink = [&] {
            // The whole navigator is grabbed, not the button alone, so partly transparent colours
            // are measured as blended with the page behind them. Widget coordinates are used as
            // image pixels, which assumes a device pixel ratio of 1.
            const QImage page = nav->grab().toImage();
            const QRect r(back->mapTo(nav, QPoint(0, 0)), back->size());
            // Four pixels above and to the left of the corner lies page background, the reference
            // for the contrast.
            const QColor around = page.pixelColor(r.topLeft() - QPoint(4, 4));
            QColor far = around;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = page.pixelColor(x, y);
                    // Keeps the pixel with the highest contrast to the page. Antialiased edge
                    // pixels are blends and score lower, so the full text colour wins.
                    if (contrastRatio(c, around) > contrastRatio(far, around)) far = c;
                }
            return std::pair{far, contrastRatio(far, around)};
        };
        const auto [enabledInk, enabledRatio] = ink();
        // 4.5 to 1 is the usual minimum contrast for text of normal size (WCAG level AA).
        EXPECT_GE(enabledRatio, 4.5) << enabledInk.name().toStdString();
        // Focused, its label still stands on its own fill: the commonest
        // colour inside the outline, and the one farthest from it.
        nav->activateWindow();
        back->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QColor fill;
        // Pulled in by 8 pixels at the sides and 6 at top and bottom, so the focus outline is not
        // taken for the label or the fill.
        const QRect inside = QRect(back->mapTo(nav, QPoint(0, 0)), back->size()).adjusted(8, 6, -8, -6);
        EXPECT_GE(testing::textOnFillContrast(nav->grab().toImage(), inside, &fill), 4.5)
            << "focused: the label on " << fill.name().toStdString();
        // The focus drawing is taken away again, so that the disabled state is compared with the
        // resting one and differs from it by nothing else.
        back->clearFocus();
        QCoreApplication::processEvents();
        back->setEnabled(false);
        QCoreApplication::processEvents();
        const auto [disabledInk, disabledRatio] = ink();
        // Two separate demands: the disabled button must stand out less from the page, and its
        // colour must really be another one.
        EXPECT_LT(disabledRatio, enabledRatio);
        EXPECT_NE(disabledInk, enabledInk);
        closeCurrentRoute();
        QCoreApplication::processEvents();
    }
    // The theme belongs to a single shared instance, so a test that leaves it dark would pass that
    // on to the tests after it.
    AppThemes::instance().setMode(ThemeMode::Light);
    AppThemes::instance().apply();
}

// In a window as small as a 1568 x 904 screen at a scale factor of 2, the
// field that takes the focus is scrolled into sight below the step bar,
// whether Tab, a step change or a screen reader's SetFocus put it there.
TEST_F(SurveyScreenTest, TheFocusedFieldIsInSightInASmallWindow) {
    auto *s = openInSmallWindow();
    QScrollArea *scroll = stepScroll(s);
    ASSERT_TRUE(scroll);
    // Scrolling to the focused field may happen on a later turn of the loop, so pending events are
    // run before the position is read.
    auto inSight = [&](QWidget *w) {
        QCoreApplication::processEvents();
        return shownWhole(scroll, w);
    };
    // A screen reader's SetFocus on the last field of step 1.
    QWidget *last = field(s, "other")->lineEdit();
    // The starting condition: if the last field already fitted in the window, the check after the
    // focus change would pass without any scrolling.
    ASSERT_FALSE(inSight(last));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(last);
    ASSERT_TRUE(a && a->actionInterface());
    // The route assistive technology takes: the focus is set through the accessibility interface,
    // with no key or mouse event on the widget.
    a->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(QApplication::focusWidget(), last);
    EXPECT_TRUE(inSight(last));
    // A program's setFocus back on the first one.
    QWidget *first = field(s, "fwdLeft")->lineEdit();
    first->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(inSight(first));
    // Next from the keyboard, at the bottom of the step: the new step's first
    // field, at the top.
    s->nextButton()->setFocus(Qt::TabFocusReason);
    // The button sits below the last input of step 1, so the view is scrolled down at this moment;
    // the new step has to be shown from its top instead of keeping that position.
    QTest::keyClick(s->nextButton(), Qt::Key_Space);
    QWidget *draft = field(s, "draft1")->lineEdit();
    EXPECT_EQ(QApplication::focusWidget(), draft);
    EXPECT_TRUE(inSight(draft));
}

// Tab onto a field near the bottom of the small window shows the whole
// field, its outline and floating label, not the editor line alone at the
// edge; backwards the same at the top.
TEST_F(SurveyScreenTest, TabShowsTheWholeFieldNotItsEditorAlone) {
    auto *s = openInSmallWindow();
    QScrollArea *scroll = stepScroll(s);
    ASSERT_TRUE(scroll);
    // Each case names neighbours in the tab order and the direction. Together they cover fields
    // low in the form going down and the way back up, where the target would come in at the bottom
    // or the top edge.
    const struct {
        const char *from;
        const char *to;
        bool backwards;
    } cases[] = {
        {"aftRight", "densityOfWater", false},
        {"densityOfWater", "fuelOil", false},
        {"dieselOil", "ballast", false},
        {"ballast", "freshOfWater", false},
        {"freshOfWater", "other", false},
        {"other", "freshOfWater", true},
        {"densityOfWater", "aftRight", true},
        {"midLeft", "fwdRight", true},
    };
    for (const auto &c : cases) {
        QWidget *from = field(s, c.from)->lineEdit();
        // Starting from the field named in the case makes the rows independent of each other: the
        // view is brought to this field before Tab is pressed.
        from->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        // Qt's widgets treat Tab with Shift held as a move to the previous field, so one key code
        // serves both directions.
        QTest::keyClick(from, Qt::Key_Tab, c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        AppInputField *to = field(s, c.to);
        ASSERT_EQ(QApplication::focusWidget(), to->lineEdit()) << c.from << " -> " << c.to;
        // Measured on the whole AppInputField, not on its line edit: the outline and label reach
        // beyond the editor, which could be in view while they are cut off.
        EXPECT_TRUE(shownWhole(scroll, to)) << c.from << " -> " << c.to << ": field at "
                                            << to->mapTo(scroll->viewport(), QPoint(0, 0)).y() << " in a view of "
                                            << scroll->viewport()->height();
    }
}

// A save with gaps stores nothing, leaves the screen open and leads the user to the first step
// that fails. The test then repairs that step and checks that the next save stops at the next
// failing one.
TEST_F(SurveyScreenTest, RefusedSaveShowsTheFirstRefusedStepWithItsMessagesAndKeepsValues) {
    auto *s = openScreen<InitialSurveyScreen>();
    type(s, "fwdLeft", "5");
    type(s, "aftLeft", "6.00");
    // Header taps move without validating.
    s->stepper()->header(2)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(s->stepper()->currentStep(), 2);
    ASSERT_TRUE(s->saveButton());
    click(s->saveButton());
    EXPECT_EQ(recordBox<InitialSurvey>().length(), 0);
    // Two entries: the bottom page and the survey, which a refused save must not close.
    EXPECT_EQ(nav->history().size(), 2);

    // The screen moves to step 1, whose header shows the error state, and the
    // user sees its messages.
    EXPECT_EQ(s->stepper()->currentStep(), 0);
    EXPECT_TRUE(s->stepper()->isPanelShown(0));
    // The error is marked twice, by the icon's state for the eye and in the header's accessible
    // name for a screen reader.
    EXPECT_EQ(s->stepper()->icon(0)->state(), StepState::error);
    EXPECT_TRUE(s->stepper()->header(0)->accessibleName().contains("has errors"));
    EXPECT_NE(s->stepper()->icon(1)->state(), StepState::error);
    // The first and the last obligatory field both carry the message, so the whole form is
    // validated and doesn't stop at its first gap.
    EXPECT_EQ(field(s, "fwdRight")->errorText(), "Obligatory field");
    EXPECT_EQ(field(s, "freshOfWater")->errorText(), "Obligatory field");
    EXPECT_TRUE(field(s, "fwdRight")->errorLabel()->isVisible());
    EXPECT_TRUE(field(s, "fwdLeft")->errorText().isEmpty());
    // "other" is empty as well but not obligatory, so it stays without a message.
    EXPECT_TRUE(field(s, "other")->errorText().isEmpty());
    // The save stops at the first form that fails.
    EXPECT_TRUE(field(s, "draft1")->errorText().isEmpty());
    // Nothing typed is lost.
    EXPECT_EQ(field(s, "fwdLeft")->text(), "5");
    EXPECT_EQ(field(s, "aftLeft")->text(), "6.00");

    // Drafts complete: the mark goes; the hydrostatics step's empty fields
    // refuse the next save, which shows that step.
    typeDrafts(s);
    // No new save is needed for this: filling in the missing fields is enough to take the error
    // mark off the header.
    EXPECT_NE(s->stepper()->icon(0)->state(), StepState::error);
    s->controller()->goToStep(2);
    QCoreApplication::processEvents();
    click(s->saveButton());
    EXPECT_EQ(s->stepper()->currentStep(), 1);
    EXPECT_EQ(s->stepper()->icon(1)->state(), StepState::error);
    EXPECT_TRUE(field(s, "draft1")->errorLabel()->isVisible());
    EXPECT_EQ(field(s, "draft1")->errorText(), "Obligatory field");
    // The last input of the step; like the first one it carries a message, so the whole step was
    // checked.
    EXPECT_EQ(field(s, "mtcTwo6")->errorText(), "Obligatory field");
    EXPECT_EQ(recordBox<InitialSurvey>().length(), 0);
}

// Moving between steps must not rebuild the inputs from their numbers: "5.52" and the converted
// "2.5" have to read the same after the round trip.
TEST_F(SurveyScreenTest, TextTypedOnStepOneSurvivesAVisitToStepThree) {
    auto *s = openScreen<InitialSurveyScreen>();
    type(s, "midRight", "5.52");
    type(s, "other", "2,5");
    // The comma typed as decimal separator is turned into a point in the field, and the number
    // behind it follows as 2.5.
    EXPECT_EQ(field(s, "other")->text(), "2.5");
    EXPECT_EQ(s->controller()->other.value.get(), 2.5);
    s->stepper()->header(2)->click();
    QCoreApplication::processEvents();
    click(s->backButton());
    click(s->backButton());
    EXPECT_EQ(s->stepper()->currentStep(), 0);
    EXPECT_EQ(field(s, "midRight")->text(), "5.52");
    EXPECT_EQ(field(s, "other")->text(), "2.5");
}

// A survey already stored for the port is opened for editing, not as a new one, with the numbers
// turned back into text: 5.0 reads "5.0" and not "5".
TEST_F(SurveyScreenTest, ReopenedSurveyShowsStoredTextsOnStepOne) {
    {
        InitialSurvey r;
        r.portId = kPort;
        r.fwdLeft = 5.0;
        r.densityOfWater = 1.025;
        // The record has to be in the box before the screen opens; the inner block keeps the local
        // copy from being mistaken for what the screen shows.
        ASSERT_TRUE(recordBox<InitialSurvey>().add(r));
    }
    auto *s = openScreen<InitialSurveyScreen>();
    EXPECT_EQ(s->stepper()->currentStep(), 0);
    EXPECT_EQ(field(s, "fwdLeft")->text(), "5.0");
    EXPECT_EQ(field(s, "densityOfWater")->text(), "1.025");
    EXPECT_TRUE(s->controller()->isEditing.get());
}

// A mark exactly on the perpendicular needs no correction, so the corrected draft equals the mean.
// With 1 typed on the left and the right still empty, which counts as 0, that is (1 + 0) / 2 =
// 0.5.
TEST_F(SurveyScreenTest, ExactOnFpGivesNoForwardCorrection) {
    Ship ship = test::referenceShip();
    ship.dFMarkValue = 0.0;
    ship.dFMarkSelect = QStringLiteral("Exact on FP");
    auto *s = openScreen<InitialSurveyScreen>(ship);
    type(s, "fwdLeft", "1");
    EXPECT_EQ(shown(s, "F Cor , m"), "0.0");
    EXPECT_EQ(shown(s, "FP, m"), "0.5");
}

// When one figure can't be computed, those derived from it show the placeholder instead of a
// number, and a save is refused even though every field is valid.
TEST_F(SurveyScreenTest, UncomputableResultsShowThePlaceholder) {
    Ship ship = test::referenceShip();
    ship.dAMarkSelect = QStringLiteral("NONE");  // marks distance 0 with a forward mark behind FP
    auto *s = openScreen<InitialSurveyScreen>(ship);
    typeDrafts(s);
    EXPECT_TRUE(box(s, "F Cor , m")->isWarning());
    EXPECT_EQ(shown(s, "FP, m"), QString::fromUtf8(kNoResultText));
    // The aft side has no mark chosen and so gets a plain zero correction; it is the forward one
    // that needs the distance between the marks.
    EXPECT_EQ(shown(s, "A Cor, m"), "0.0");
    EXPECT_EQ(shown(s, "Constant, mt"), QString::fromUtf8(kNoResultText));
    // With the hydrostatics filled in, no field is left to refuse the save, so the refusal below
    // comes from the missing results alone.
    typeHydrostatics(s);
    s->controller()->goToStep(2);
    QCoreApplication::processEvents();
    click(s->saveButton());
    EXPECT_EQ(recordBox<InitialSurvey>().length(), 0);
    // The reason is given as a toast, since there is no field to carry the message; the screen
    // stays open.
    EXPECT_EQ(Toasts::last(), SurveyControllerBase::uncomputableSaveMessage());
    EXPECT_EQ(nav->history().size(), 2);
}

// "NONE" is the ship's value for no imported table. The other path needn't exist, because the test
// looks just at whether the card's place is visible.
TEST_F(SurveyScreenTest, ApplyCardPlaceOnlyWithAnImportedTable) {
    for (const QString &url : {QStringLiteral("NONE"), QStringLiteral("/data/Hydrostatic.xlsx")}) {
        Ship ship = test::referenceShip();
        ship.urlFile = url;
        auto *s = openScreen<InitialSurveyScreen>(ship);
        // isVisible() is false for anything inside a hidden panel, so the hydrostatics step has to
        // be the shown one before the check means something.
        s->controller()->goToStep(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(s->hydrostaticsStep()->applyCardPlace()->isVisible(), url != "NONE") << url.toStdString();
        closeCurrentRoute();
        QCoreApplication::processEvents();
    }
}

// Where the focus goes when Tab is pressed on `w`.
QWidget *nextTabStop(QWidget *w) {
    // The walk starts with w itself, so the next stop is the second entry. With no second entry
    // the focus has nowhere to go and the caller gets null.
    const QList<QWidget *> stops = testing::tabStops(w->window(), w, false, 1);
    return stops.size() > 1 ? stops[1] : nullptr;
}

// Imports a small table written for the test and checks that the button picks the two rows
// enclosing each mean: MMM for the drafts, MMM + 0.5 and MMM - 0.5 for the MTC pairs.
TEST_F(SurveyScreenTest, TheApplyButtonFillsTheTableRowsAroundTheMeans) {
    // A table whose drafts frame the worked example's MMM (5.513) and MMM +/- 0.5.
    QTemporaryDir dir;
    testing::FixtureSheet rows{{QStringLiteral("Draft"), QStringLiteral("Displ"), QStringLiteral("TPC"),
                                QStringLiteral("LCF"), QStringLiteral("MTC")}};
    // Twenty-one rows, draft 4.5 to 6.5 in steps of 0.1. Dividing whole numbers by ten gives the
    // nearest double for each draft, where adding 0.1 over and over would let errors build up.
    for (int i = 0; i <= 20; ++i)
        rows.push_back({(45 + i) / 10.0, 7000.0 + 180.0 * i, 18.0 + i / 100.0, 48.0 + i / 20.0, 180.0 + i});
    const QString path = dir.filePath(QStringLiteral("Hydrostatic.xlsx"));
    ASSERT_TRUE(testing::XlsxFixture().rows(rows).write(path));
    Ship ship = test::referenceShip();
    ship.urlFile = path;
    auto *s = openScreen<InitialSurveyScreen>(ship);
    // The drafts come first, because the means that select the rows are computed from them.
    typeDrafts(s);
    s->controller()->goToStep(1);
    QCoreApplication::processEvents();
    auto *apply = s->findChild<QPushButton *>(QStringLiteral("hydrostaticApplyButton"));
    ASSERT_TRUE(apply);
    EXPECT_EQ(apply->text(), QStringLiteral("APPLY DATA"));
    // A style sheet's font is applied when a widget is polished, so this makes sure the size read
    // next is the final one.
    apply->ensurePolished();
    EXPECT_EQ(apply->font().pixelSize(), 16);
    EXPECT_EQ(apply->height(), 50);
    click(apply);
    EXPECT_EQ(Snackbars::title(), QStringLiteral("Success"));
    // 5.513 lies between 5.5 and 5.6. For the MTC pairs 6.013 has 6.0 as its lower row, and 5.013
    // has 5.1 as its upper.
    EXPECT_EQ(field(s, "draft1")->lineEdit()->text(), QStringLiteral("5.5"));
    EXPECT_EQ(field(s, "draft3")->lineEdit()->text(), QStringLiteral("5.6"));
    EXPECT_EQ(field(s, "mtcOne1")->lineEdit()->text(), QStringLiteral("6.0"));
    EXPECT_EQ(field(s, "mtcTwo3")->lineEdit()->text(), QStringLiteral("5.1"));
    // Draft 5.5 is the row with i = 10, so the displacement is 7000 + 180 * 10 = 8800.
    EXPECT_EQ(s->controller()->displ1.value.get(), 7000.0 + 180.0 * 10);
    // Closed here so that the message isn't still up when the fixture takes the window down.
    Snackbars::closeShowing();
}

// Checks each neighbouring pair of inputs separately, so a failure names the exact place where the
// order breaks.
TEST_F(SurveyScreenTest, TabOrderFollowsTheForm) {
    auto *s = openScreen<InitialSurveyScreen>();
    // On the hydrostatics step the order goes across the rows: the four lower values first, then
    // the four upper ones, and likewise the lower MTC values of both pairs before the upper ones.
    const std::vector<std::vector<const char *>> orders = {
        {"fwdLeft", "fwdRight", "midLeft", "midRight", "aftLeft", "aftRight", "densityOfWater", "fuelOil", "lubOil",
         "dieselOil", "ballast", "freshOfWater", "other"},
        {"draft1", "displ1", "tpc1", "lcf1", "draft3", "displ3", "tpc3", "lcf3", "mtcOne1", "mtcOne4", "mtcTwo1",
         "mtcTwo4", "mtcOne3", "mtcOne6", "mtcTwo3", "mtcTwo6"},
    };
    // Two steps are enough: the third shows results and has no inputs.
    for (int step = 0; step < 2; ++step) {
        s->controller()->goToStep(step);
        QCoreApplication::processEvents();
        const auto &order = orders[std::size_t(step)];
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            EXPECT_EQ(nextTabStop(field(s, order[i])->lineEdit()), field(s, order[i + 1])->lineEdit())
                << order[i] << " -> " << order[i + 1];
    }
}

// Tab pressed through each step of both screens after the worked example is
// typed (a trap showed only then): headers, the step's inputs row by row as
// they are read, then the control row; nothing twice, nothing skipped.
TEST_F(SurveyScreenTest, TabWalksEveryStepInReadingOrderAfterTyping) {
    const QStringList drafts = {"FWD, L, m", "FWD, R, m", "MID, L, m", "MID, R, m", "AFT, L, m", "AFT, R, m",
                                "Density of water, m³/mt", "Fuel oil, mt", "Lub oil, mt", "Diesel oil, mt",
                                "Ballast, mt", "FW, mt", "Other, mt"};
    const QStringList hydrostatics = {
        "DRAFT, m lower", "DISPL, mt lower", "TPC, mt lower", "LCF, m lower",
        "DRAFT, m upper", "DISPL, mt upper", "TPC, mt upper", "LCF, m upper",
        "MTC 1 (+0,5) lower draft", "MTC 1 (+0,5) lower MTC", "MTC 2 (-0,5) lower draft", "MTC 2 (-0,5) lower MTC",
        "MTC 1 (+0,5) upper draft", "MTC 1 (+0,5) upper MTC", "MTC 2 (-0,5) upper draft", "MTC 2 (-0,5) upper MTC"};
    // Generic in the screen type, because the two screens have controllers of different types;
    // final says whether the changed-marks button is expected. The lambda closes the screen at its
    // end, so s must not be used afterwards.
    auto walk = [&](auto *s, bool final) {
        typeDrafts(s);
        s->controller()->goToStep(1);
        QCoreApplication::processEvents();
        typeHydrostatics(s);
        // A step reads as done when it lies before the current one. Step 2 has been filled in by
        // the time the loop returns to step 1, and its header says "not done" again there.
        const QStringList headers[3] = {
            {"Step 1, not done, current", "Step 2, not done", "Step 3, not done"},
            {"Step 1, done", "Step 2, not done, current", "Step 3, not done"},
            {"Step 1, done", "Step 2, done", "Step 3, not done, current"}};
        // The closed changed-marks section adds one stop on the final survey, its button, between
        // the headers and the draft inputs.
        const QStringList marks = final ? QStringList{"Click if mark dist. changed"} : QStringList{};
        const QStringList expected[3] = {headers[0] + marks + drafts + QStringList{"Next"},
                                         headers[1] + hydrostatics + QStringList{"Previous step", "Next"},
                                         headers[2] + QStringList{"Previous step", "Save"}};
        for (int step = 0; step < 3; ++step) {
            s->controller()->goToStep(step);
            QCoreApplication::processEvents();
            // Walked from the stepper rather than the window, so the app bar's controls are not
            // part of the list.
            const QList<QWidget *> stops = testing::tabStops(s->stepper());
            QStringList names;
            for (QWidget *w : stops) names.append(testing::spokenName(w));
            EXPECT_EQ(names, expected[step]) << "final " << final << ", step " << step + 1;
            // Shift+Tab from the last stop goes the same way back.
            QStringList back = testing::tabWalk(s->stepper(), stops.isEmpty() ? nullptr : stops.last(), true);
            // The backward walk begins at the last stop, so turned round it must equal the forward
            // list; a trap in one direction alone would show here.
            std::reverse(back.begin(), back.end());
            EXPECT_EQ(back, expected[step]) << "backwards, final " << final << ", step " << step + 1;
        }
        closeCurrentRoute();
        QCoreApplication::processEvents();
    };
    walk(openScreen<InitialSurveyScreen>(), false);
    walk(openScreen<FinalSurveyScreen>(), true);
}

// A mark's choices are one Tab stop between its distance and the next
// distance, as a group of radio buttons is: Tab enters at the chosen one (the
// first while none is chosen), the arrow keys move between them.
TEST_F(SurveyScreenTest, TabOrderRunsThroughTheChangedMarks) {
    auto *s = openScreen<FinalSurveyScreen>();
    FinalSurveyDraftsStep *d = s->draftsStep();
    // Opens the section; the three distances and their choices don't exist before this.
    click(d->changedMarksButton());
    const QStringList drafts = {"FWD, L, m", "FWD, R, m", "MID, L, m", "MID, R, m", "AFT, L, m", "AFT, R, m",
                                "Density of water, m³/mt", "Fuel oil, mt", "Lub oil, mt", "Diesel oil, mt",
                                "Ballast, mt", "FW, mt", "Other, mt"};
    const QString button = d->changedMarksButton()->text();
    // Each distance is still empty and offers a single position, which takes one stop although it
    // isn't chosen.
    EXPECT_EQ(testing::tabWalk(d),
              QStringList({button, "dF", "Exact on FP", "dM", "Exact on MP", "dA", "Exact on AP"}) + drafts);
    type(s, "dFValue", "3");  // the choices are rebuilt in place
    // A distance other than zero needs a side, so "Front of" and "Behind" take the place of "Exact
    // on".
    ASSERT_EQ(d->markPositionChoices(0).size(), 2);
    EXPECT_EQ(testing::tabWalk(d),
              QStringList({button, "dF", "Front of FP", "dM", "Exact on MP", "dA", "Exact on AP"}) + drafts);
    // The arrow keys choose within the group; Tab then leaves it for dM.
    QRadioButton *front = d->markPositionChoices(0)[0];
    QRadioButton *behind = d->markPositionChoices(0)[1];
    click(front);
    front->setFocus();
    // In an exclusive group an arrow key moves the focus and checks the button it arrives at in
    // one step.
    QTest::keyClick(front, Qt::Key_Down);
    // Asked of the window rather than the application, because this test doesn't activate its
    // window.
    EXPECT_EQ(behind->window()->focusWidget(), behind);
    EXPECT_TRUE(behind->isChecked());
    EXPECT_EQ(s->controller()->dFMarkSelect.get(), behind->text());
    EXPECT_EQ(testing::spokenName(nextTabStop(behind)), "dM");
    EXPECT_EQ(testing::tabWalk(d),
              QStringList({button, "dF", "Behind FP", "dM", "Exact on MP", "dA", "Exact on AP"}) + drafts);
    // Closing removes the distances and choices from the tab order altogether, leaving the button
    // and the drafts.
    click(d->changedMarksButton());
    EXPECT_EQ(testing::tabWalk(d), QStringList({button}) + drafts);
}

// The changed-marks toggle says whether its section is open, and in
// Russian assistive technology hears the survey screen in Russian.
TEST_F(SurveyScreenTest, TheChangedMarksToggleSaysWhetherItsSectionIsOpen) {
    Translator::install(QStringLiteral("ru_RU"), AppTranslations::keys());
    auto *s = openScreen<FinalSurveyScreen>();
    FinalSurveyDraftsStep *d = s->draftsStep();
    ASSERT_TRUE(d->changedMarksButton());
    // The helper lists the accessible texts that are still English; an empty list means none was
    // found on the screen.
    EXPECT_EQ(test::englishAccessibleTexts(s, test::kFormerlyEnglishAccessibleTexts), QStringList());
    QAccessibleInterface *toggle = QAccessible::queryAccessibleInterface(d->changedMarksButton());
    EXPECT_EQ(toggle->text(QAccessible::Name), t("marks_changed_toggle"));
    EXPECT_EQ(d->changedMarksButton()->text(), "Click if mark dist. changed") << "the shown label stays";
    // The section starts closed, so the first round checks the state without a click; the other
    // two open and close it.
    for (bool open : {false, true, false}) {
        SCOPED_TRACE(open);
        if (s->controller()->marksChanged.get() != open) click(d->changedMarksButton());
        ASSERT_EQ(s->controller()->marksChanged.get(), open);
        // The interface is fetched again after the click, so that the state is read from the
        // button as it is now.
        toggle = QAccessible::queryAccessibleInterface(d->changedMarksButton());
        EXPECT_TRUE(toggle->state().expandable);
        // The state's members are single bits, cast to bool to compare with open.
        EXPECT_EQ(bool(toggle->state().expanded), open);
        EXPECT_EQ(bool(toggle->state().collapsed), !open);
        EXPECT_EQ(toggle->role(), QAccessible::Button);
    }
}

// Follows the section through its whole life: closed, opened, a side chosen for a distance, the
// distance cleared, closed again and reopened empty.
TEST_F(SurveyScreenTest, ChangedMarksSectionOpensOffersChoicesAndClears) {
    auto *s = openScreen<FinalSurveyScreen>();
    FinalSurveyController *c = s->controller();
    FinalSurveyDraftsStep *d = s->draftsStep();
    ASSERT_TRUE(d->changedMarksButton());
    EXPECT_EQ(d->changedMarksButton()->text(), "Click if mark dist. changed");
    EXPECT_EQ(d->changedMarksButton()->backgroundColor(), AppColors::primaryBlue);
    // While closed, the inputs aren't just hidden but absent, since findChild would find hidden
    // ones too.
    EXPECT_FALSE(d->changedMarksSection()->findChild<AppInputField *>());
    EXPECT_TRUE(d->changedMarksSection()->findChild<QLabel *>("changedMarksIcon"));

    click(d->changedMarksButton());
    EXPECT_TRUE(c->marksChanged.get());
    EXPECT_EQ(d->changedMarksButton()->backgroundColor(), AppColors::cardLight);
    const char *names[3] = {"dFValue", "dMValue", "dAValue"};
    const char *exact[3] = {"Exact on FP", "Exact on MP", "Exact on AP"};
    for (int i = 0; i < 3; ++i) {
        AppInputField *f = field(s, names[i]);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->text().isEmpty());
        const auto choices = d->markPositionChoices(i);
        ASSERT_EQ(choices.size(), 1);
        EXPECT_EQ(choices[0]->text(), exact[i]);
        // The single choice is offered but not preselected: the position stays unset until the
        // user picks it.
        EXPECT_FALSE(choices[0]->isChecked());
    }

    // A distance offers "Front of" and "Behind", neither chosen.
    type(s, "dFValue", "3");
    // The choices are asked for again after each change of the distance, because that rebuilds the
    // buttons and earlier pointers may no longer be valid.
    auto choices = d->markPositionChoices(0);
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0]->text(), "Front of FP");
    EXPECT_EQ(choices[1]->text(), "Behind FP");
    EXPECT_FALSE(choices[0]->isChecked());
    EXPECT_FALSE(choices[1]->isChecked());
    click(choices[1]);
    EXPECT_EQ(c->dFSelect.get(), "Behind FP");
    EXPECT_TRUE(d->markPositionChoices(0)[1]->isChecked());
    click(d->markPositionChoices(0)[1]);  // choosing it again changes nothing
    EXPECT_EQ(c->dFSelect.get(), "Behind FP");
    EXPECT_TRUE(d->markPositionChoices(0)[1]->isChecked());
    // The changed forward mark corrects the forward mean now.
    typeDrafts(s);
    // The controller's own result gives the expected text, so this checks that the box follows it;
    // value() would throw if there were no result.
    EXPECT_EQ(shown(s, "F Cor , m"), QString::number(c->calcFCor().value()));
    // -0.021 is the correction from the ship's own marks, so a different figure shows that the
    // changed mark is really used.
    EXPECT_NE(shown(s, "F Cor , m"), "-0.021");

    // Back to 0: "Exact on FP" unchosen, the position text stays.
    type(s, "dFValue", "");
    choices = d->markPositionChoices(0);
    ASSERT_EQ(choices.size(), 1);
    EXPECT_EQ(choices[0]->text(), "Exact on FP");
    EXPECT_FALSE(choices[0]->isChecked());
    // Clearing the distance resets the choices on screen but not the stored position, which is why
    // "Exact on FP" appears unchecked.
    EXPECT_EQ(c->dFSelect.get(), "Behind FP");

    type(s, "dAValue", "1.2");
    click(d->markPositionChoices(2)[0]);
    EXPECT_EQ(c->dASelect.get(), "Front of AP");

    // Closing clears the three distances and positions.
    click(d->changedMarksButton());
    EXPECT_FALSE(c->marksChanged.get());
    EXPECT_EQ(d->changedMarksButton()->backgroundColor(), AppColors::primaryBlue);
    EXPECT_FALSE(d->changedMarksSection()->findChild<AppInputField *>());
    for (SurveyInput *in : {&c->dFValue, &c->dMValue, &c->dAValue}) {
        // Text and number are checked separately, because a cleared field with a leftover value
        // would still take part in the calculation.
        EXPECT_TRUE(in->text.text().isEmpty());
        EXPECT_EQ(in->value.get(), 0.0);
    }
    for (auto *sel : {&c->dFSelect, &c->dMSelect, &c->dASelect}) EXPECT_EQ(sel->get(), "NONE");
    // With the changes gone, the correction is back to the one the ship's own marks give.
    EXPECT_EQ(shown(s, "F Cor , m"), "-0.021");

    // Reopened: empty inputs again, only "Exact on".
    click(d->changedMarksButton());
    EXPECT_TRUE(field(s, "dAValue")->text().isEmpty());
    EXPECT_EQ(d->markPositionChoices(2).size(), 1);
}

// A stored final survey with changed marks opens with the section already unfolded, its distances
// as text and the stored sides checked.
TEST_F(SurveyScreenTest, StoredChangedMarksOpenTheSectionWithTheirValues) {
    InitialSurvey initial;
    initial.portId = kPort;
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initial));
    FinalSurvey r;
    r.portId = kPort;
    r.dFValue = 2.5;
    r.dFSelect = QStringLiteral("Behind FP");
    // The midship mark is left unchanged, so the section opens with just two of the three marks
    // set.
    r.dMValue = 0.0;
    r.dMSelect = QStringLiteral("NONE");
    r.dAValue = 1.2;
    r.dASelect = QStringLiteral("Front of AP");
    ASSERT_TRUE(recordBox<FinalSurvey>().add(r));

    auto *s = openScreen<FinalSurveyScreen>();
    EXPECT_TRUE(s->controller()->marksChanged.get());
    EXPECT_EQ(field(s, "dFValue")->text(), "2.5");
    EXPECT_EQ(field(s, "dAValue")->text(), "1.2");
    const auto f = s->draftsStep()->markPositionChoices(0);
    ASSERT_EQ(f.size(), 2);
    // Index 1 is "Behind" and index 0 "Front of", the order in which the choices are laid out.
    EXPECT_TRUE(f[1]->isChecked());
    EXPECT_TRUE(s->draftsStep()->markPositionChoices(2)[0]->isChecked());
}

// ---------------------------------------------------------------------------
// Screenshots of the three steps in both themes and both languages, written
// to the folder named by ORRIN_SCREENSHOT_DIR (skipped without it).

TEST_F(SurveyScreenTest, Screenshots) {
    const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
    // GTEST_SKIP returns from the test, so without the folder nothing below runs and no file is
    // written.
    if (dir.isEmpty()) GTEST_SKIP() << "ORRIN_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    loadApplicationFonts();
    InitialSurvey initial;
    initial.portId = kPort;
    initial.netDispl = 2000.0;
    // Gives the final survey something to subtract, so that its last step shows a cargo instead of
    // the placeholder. The initial survey screen opens on this same record.
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initial));
    nav->resize(1000, 1500);
    for (const char *lang : {"en_EN", "ru_RU"}) {
        Translator::install(QString::fromLatin1(lang), AppTranslations::keys());
        for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
            AppThemes::instance().setMode(mode);
            AppThemes::instance().apply();
            const QString theme = mode == ThemeMode::Dark ? QStringLiteral("dark") : QStringLiteral("light");
            for (int kind = 0; kind < 2; ++kind) {
                // A base class pointer serves both kinds of screen; what belongs to the final one
                // alone is therefore looked up by object name below.
                SurveyScreenBase *s = nullptr;
                if (kind == 0)
                    s = openScreen<InitialSurveyScreen>();
                else
                    s = openScreen<FinalSurveyScreen>();
                typeDrafts(s);
                typeHydrostatics(s);
                // The first two letters of the locale are enough, for example "dark_ru.png".
                const QString suffix = QStringLiteral("%1_%2.png").arg(theme, QString::fromLatin1(lang).left(2));
                if (kind == 1) {
                    EXPECT_TRUE(nav->grab().save(QStringLiteral("%1/final_step1_marks_closed_%2").arg(dir, suffix)));
                    // The closed section has been captured on the line above; from here on the
                    // pictures show it open.
                    click(s->findChild<ColoredButton *>("changedMarksButton"));
                    type(s, "dFValue", "1.5");
                    // This choice exists only once a distance has been typed, so the order of
                    // these lines can't be swapped.
                    click(s->findChild<QRadioButton *>("Behind FP"));
                }
                for (int step = 0; step < 3; ++step) {
                    s->stepper()->header(step)->click();
                    QCoreApplication::processEvents();
                    // Brings a running transition to its end, so the picture doesn't catch a panel
                    // half open.
                    s->stepper()->finishAnimations();
                    QTest::qWait(50);
                    // For example "initial_step1_light_en.png". Files of the same name from an
                    // earlier run are overwritten.
                    const QString name = QStringLiteral("%1/%2_step%3_%4")
                                             .arg(dir, kind == 0 ? "initial" : "final")
                                             .arg(step + 1)
                                             .arg(suffix);
                    EXPECT_TRUE(nav->grab().save(name)) << name.toStdString();
                }
                closeCurrentRoute();
                QCoreApplication::processEvents();
                // Eight screens are opened in this one test; each closed page is deleted here
                // instead of lingering until TearDown.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
    AppThemes::instance().setMode(ThemeMode::Light);
}

}  // namespace
}  // namespace orrin
