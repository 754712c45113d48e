// The survey menu of a port: its report button, the report dialog and the
// report request.
#include "modules/draft_survey/draft_survey_menu_screen.h"

#include "app/controls/icon_font.h"
#include "app/controls/report_labels.h"
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/navigation_card.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "data/storage.h"
#include "app/ui/navigator.h"
#include "modules/draft_survey/draft_survey_report_controller.h"
#include "modules/draft_survey/final_survey_controller.h"
#include "modules/draft_survey/initial_survey_controller.h"
#include "reports/report_pickers.h"
#include "survey_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "app/controls/clock_dial.h"
#include <QToolButton>
#include <memory>

namespace orrin {
namespace {

// Two different ports, so that tests can store surveys the menu of kPort must ignore.
constexpr qint64 kPort = 2703202510153012;
constexpr qint64 kOtherPort = 2803202510153012;

InitialSurvey initialSurvey(qint64 portId, double netDispl) {
    InitialSurvey s;
    s.portId = portId;
    s.netDispl = netDispl;
    s.fwdLeft = 5.0;
    // Read back as initialConstant by the test that downloads a full report.
    s.constant = 120;
    return s;
}

FinalSurvey finalSurvey(qint64 portId, double netDispl) {
    FinalSurvey s;
    s.portId = portId;
    s.netDispl = netDispl;
    return s;
}

// Gives each test a storage with one ship in it, the English texts and helpers that drive the menu
// like a user. Members are destroyed in reverse order, so storage_ outlives the menu that reads
// from it.
class DraftSurveyMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a storage
        // that did not open.
        ASSERT_TRUE(storage_.ok()) << storage_.error().toStdString();
        // Has to come before any screen is built, as the tests compare the English texts of
        // titles, labels and messages.
        Translator::install("en_EN", AppTranslations::keys());
        ship_ = test::referenceShip();
        // The menu is given the ship's id alone and has to find the ship in this box.
        ASSERT_TRUE(recordBox<Ship>().put(BoxKey(QStringLiteral("ship")), ship_));
    }
    void TearDown() override {
        // Dialogs go first, while the menu they were opened from still exists. The menu goes next,
        // and only then are the registered controllers dropped, so that the next test does not
        // find those of this one.
        DialogHost::closeAll();
        menu_.reset();
        ControllerRegistry::instance().clear();
        Translator::clear();
        QCoreApplication::processEvents();
    }

    // Builds the menu and lets its first frame pass (the controllers' ready hooks).
    DraftSurveyMenuScreen &openMenu(qint64 portId = kPort) {
        menu_ = std::make_unique<DraftSurveyMenuScreen>(ship_.id, portId, QStringLiteral("Rotterdam"));
        menu_->resize(800, 600);
        menu_->show();
        QCoreApplication::processEvents();
        return *menu_;
    }
    // Asks whether the button would show whenever the menu does, so the answer does not depend on
    // the menu's window being on screen.
    bool reportButtonShown() const { return menu_->reportButton()->isVisibleTo(menu_.get()); }

    // Opens the report dialog and records what the report would be made of.
    DraftSurveyReportDialog *openDialog() {
        // Set before the dialog opens, so that a download ends in generated_ instead of producing
        // a report.
        menu_->reportController()->setReportGenerator(
            [this](const DraftSurveyReportData &d) { generated_.push_back(d); });
        QTest::mouseClick(menu_->reportButton(), Qt::LeftButton);
        auto *dialog = qobject_cast<DraftSurveyReportDialog *>(DialogHost::top());
        // ASSERT_NE cannot be used in a function that returns a value. The failure is recorded
        // here, and callers check the pointer again before they use it.
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Taps the Date field and confirms `date` in the picker.
    void pickDate(DraftSurveyReportDialog *dialog, const QDate &date) {
        // Sends the click to the line edit inside the field, since that is the widget a user would
        // hit.
        QTest::mouseClick(dialog->dateField()->lineEdit(), Qt::LeftButton);
        auto *picker = qobject_cast<ReportDatePickerDialog *>(DialogHost::top());
        // Ends this helper but not the calling test, which goes on without a picked date.
        ASSERT_NE(picker, nullptr);
        picker->calendar()->setSelectedDate(date);
        picker->accept();
    }

    test::SurveyStorage storage_;
    Ship ship_;
    std::unique_ptr<DraftSurveyMenuScreen> menu_;
    // One entry for each report requested through the replaced generator; it stays empty as long
    // as nothing is downloaded.
    std::vector<DraftSurveyReportData> generated_;
};

TEST_F(DraftSurveyMenuTest, ShowsTheShipAndPortAndTheTwoSurveys) {
    DraftSurveyMenuScreen &menu = openMenu();
    ASSERT_TRUE(menu.ship().has_value());
    EXPECT_EQ(menu.ship()->title, ship_.title);
    EXPECT_EQ(menu.appBar()->title(), "Rotterdam");
    EXPECT_EQ(menu.initialSurveyCard()->title(), "Initial Survey");
    EXPECT_EQ(menu.finalSurveyCard()->title(), "Final Survey");
    // The controller holds its own copy of the ship's figures and the port's name; the report data
    // is expected to carry the same values.
    const DraftSurveyReportController *c = menu.reportController();
    EXPECT_EQ(c->reportPortId.get(), kPort);
    EXPECT_EQ(c->reportShipTitle.get(), ship_.title);
    EXPECT_EQ(c->reportLightShip.get(), ship_.lightShip);
    EXPECT_EQ(c->reportLbp.get(), ship_.lbp);
    EXPECT_EQ(c->reportPortTitle.get(), "Rotterdam");
}

// A final survey alone is not enough, and neither is an initial survey of another port: the button
// depends on the port's own initial survey.
TEST_F(DraftSurveyMenuTest, OnlyAnInitialSurveyOfThePortShowsTheReportButton) {
    const struct {
        const char *name;
        bool initialHere, finalHere, initialElsewhere;
        bool shown;
    } cases[] = {
        {"no survey", false, false, false, false},
        {"only a final survey", false, true, false, false},
        {"an initial survey of another port", false, false, true, false},
        {"an initial survey", true, false, false, true},
        {"both surveys", true, true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a storage object of its own, and the ship is put in again because
        // openMenu() refers to it by id.
        test::SurveyStorage storage;
        ASSERT_TRUE(recordBox<Ship>().put(BoxKey(QStringLiteral("ship")), ship_));
        if (c.initialElsewhere) {
            ASSERT_TRUE(recordBox<InitialSurvey>().add(initialSurvey(kOtherPort, 1)));
        }
        if (c.initialHere) {
            ASSERT_TRUE(recordBox<InitialSurvey>().add(initialSurvey(kPort, 1)));
        }
        if (c.finalHere) {
            ASSERT_TRUE(recordBox<FinalSurvey>().add(finalSurvey(kPort, 2)));
        }
        openMenu();
        EXPECT_EQ(menu_->reportController()->hasInitialSurvey.get(), c.shown);
        EXPECT_EQ(reportButtonShown(), c.shown);
        // Menu and controllers must be gone before the storage of this case ends with the loop
        // body, and the next case has to start with new ones.
        menu_.reset();
        ControllerRegistry::instance().clear();
    }
}

// No events are processed between a save and its check, so the open menu has to react to the
// change of the box at once. The final survey saved first shows that not just any change brings
// the button up.
TEST_F(DraftSurveyMenuTest, ASavedInitialSurveyShowsTheButtonOnTheOpenMenu) {
    openMenu();
    EXPECT_FALSE(reportButtonShown());
    ASSERT_TRUE(recordBox<FinalSurvey>().add(finalSurvey(kPort, 2)));
    EXPECT_FALSE(reportButtonShown());
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initialSurvey(kPort, 1)));
    EXPECT_TRUE(reportButtonShown());
}

TEST_F(DraftSurveyMenuTest, CardsOpenTheSurveysAndASavedInitialSurveyShowsTheButton) {
    Navigator nav;
    nav.resize(800, 600);
    nav.show();
    // This menu is opened by the navigator and menu_ stays empty, so reportButtonShown(), which
    // dereferences menu_, cannot be used in this test.
    auto *menu = nav.open<DraftSurveyMenuScreen>(ship_.id, kPort, QStringLiteral("Rotterdam"));
    ASSERT_NE(menu, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->reportButton()->isVisibleTo(menu));

    QTest::mouseClick(menu->finalSurveyCard(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(nav.currentRoute(), "/FinalSurveyScreen");
    // The controller is looked up after the screen has opened, since it is the opened screen that
    // is expected to bring it along with the port and the ship's figures. The word final is a
    // legal variable name in C++.
    auto *final = findController<FinalSurveyController>();
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->portId.get(), kPort);
    EXPECT_EQ(final->lbp.get(), ship_.lbp);
    // Back to the menu, so that its other card can be clicked.
    ASSERT_TRUE(nav.pop());

    QTest::mouseClick(menu->initialSurveyCard(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(nav.currentRoute(), "/InitialSurveyScreen");
    auto *initial = findController<InitialSurveyController>();
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(initial->portId.get(), kPort);
    EXPECT_EQ(initial->lightShip.get(), ship_.lightShip);

    test::typeReferenceSurvey(*initial);
    // Saving is also expected to leave the survey screen: after the events have run, the route is
    // the menu's again, and its button shows without the menu being opened anew.
    ASSERT_TRUE(initial->saveInitialSurvey());
    QCoreApplication::processEvents();
    EXPECT_EQ(nav.currentRoute(), "/DraftSurveyMenuScreen");
    EXPECT_TRUE(menu->reportButton()->isVisibleTo(menu));
}

TEST_F(DraftSurveyMenuTest, DownloadWithoutADateKeepsTheDialog) {
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initialSurvey(kPort, 1)));
    openMenu();
    DraftSurveyReportDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Download PDF Report");
    EXPECT_EQ(dialog->dateField()->label(), "Date");
    EXPECT_EQ(dialog->timeField()->label(), "Time");
    EXPECT_EQ(dialog->dateField()->text(), "Pick a date");
    EXPECT_EQ(dialog->timeField()->text(), "Pick a time");

    QTest::mouseClick(dialog->downloadButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Toasts::last(), "The date field must be filled in!");
    EXPECT_EQ(Toasts::lastKind(), MessageKind::Error);
    // The same dialog must still be on top, so the user can fill in the date and try again.
    EXPECT_EQ(DialogHost::top(), dialog);
    EXPECT_TRUE(generated_.empty());
}

TEST_F(DraftSurveyMenuTest, PickedDateStaysForTheNextOpening) {
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initialSurvey(kPort, 1)));
    openMenu();
    DraftSurveyReportDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    pickDate(dialog, QDate(2024, 5, 1));
    // Accepting the picker closes the picker alone and uncovers the report dialog.
    EXPECT_EQ(DialogHost::top(), dialog);
    EXPECT_EQ(dialog->dateField()->text(), "2024-05-01");

    // Closes the dialog without downloading. The picked date must survive that, while the time,
    // which was not picked, keeps its prompt.
    DialogHost::closeTop();
    QCoreApplication::processEvents();
    EXPECT_EQ(DialogHost::count(), 0);

    DraftSurveyReportDialog *again = openDialog();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->dateField()->text(), "2024-05-01");
    EXPECT_EQ(again->timeField()->text(), "Pick a time");
}

TEST_F(DraftSurveyMenuTest, DownloadWithADateAndNoTimeHandsOverPickATime) {
    // The first surveys of the port in box order make the report.
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initialSurvey(kOtherPort, 999)));
    // This is the survey the report must use. The one with 999 comes earlier but belongs to
    // another port, and the one with 888 is of this port but comes later, so 10000 proves both the
    // filter and the order.
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initialSurvey(kPort, 10000)));
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initialSurvey(kPort, 888)));
    ASSERT_TRUE(recordBox<FinalSurvey>().add(finalSurvey(kPort, 15000)));
    openMenu();
    DraftSurveyReportDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    pickDate(dialog, QDate(2024, 5, 1));
    QTest::mouseClick(dialog->downloadButton(), Qt::LeftButton);
    // The dialog closes first; the report follows, not awaited.
    EXPECT_TRUE(generated_.empty());
    // The click only schedules the rest: closing the dialog and handing over the report happen
    // while events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(DialogHost::count(), 0);
    ASSERT_EQ(generated_.size(), 1u);
    const DraftSurveyReportData &d = generated_.front();
    EXPECT_EQ(d.dateText, "2024-05-01");
    // A time that was not picked does not block the download; the prompt of the field is passed on
    // as it stands.
    EXPECT_EQ(d.timeText, "Pick a time");
    EXPECT_EQ(d.shipName, ship_.title);
    EXPECT_EQ(d.portName, "Rotterdam");
    EXPECT_EQ(d.lightShip, ship_.lightShip);
    EXPECT_EQ(d.lbp, ship_.lbp);
    EXPECT_EQ(d.initial.netDispl, 10000);
    EXPECT_EQ(d.initialConstant, 120);
    ASSERT_TRUE(d.final.has_value());
    EXPECT_EQ(d.final->netDispl, 15000);
}

TEST_F(DraftSurveyMenuTest, PickedTimeIsHandedOverAsItsLabel) {
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initialSurvey(kPort, 1)));
    openMenu();
    DraftSurveyReportDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    pickDate(dialog, QDate(2024, 5, 1));
    QTest::mouseClick(dialog->timeField()->lineEdit(), Qt::LeftButton);
    auto *picker = qobject_cast<ReportTimePickerDialog *>(DialogHost::top());
    ASSERT_NE(picker, nullptr);
    picker->setTime(QTime(15, 5));
    picker->accept();
    // Taken from the field and not written as a literal, so the test holds whatever form the label
    // has.
    const QString label = dialog->timeField()->text();
    EXPECT_NE(label, "Pick a time");
    // Called directly, without a click on the button; the outcome still arrives through the event
    // loop.
    dialog->download();
    QCoreApplication::processEvents();
    ASSERT_EQ(generated_.size(), 1u);
    EXPECT_EQ(generated_.front().timeText, label);
    // No final survey is stored for the port, so the report data has an empty one and not a survey
    // full of zeros.
    EXPECT_FALSE(generated_.front().final.has_value());
}

// The pickers open beside their field, never over it, take the keyboard
// (Enter on the field), and the time picker shows the time in the field's form.
TEST_F(DraftSurveyMenuTest, PickersOpenCentredOverTheirDialogAndWriteTheFieldsTimeForm) {
    ASSERT_TRUE(recordBox<InitialSurvey>().add(initialSurvey(kPort, 1)));
    openMenu();
    DraftSurveyReportDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QWidget *window = dialog->parentWidget();
    ASSERT_NE(window, nullptr);
    // Over the report dialog, inside the window, never a window of its own.
    auto centredOverTheDialog = [&](QDialog *picker) {
        QCoreApplication::processEvents();
        EXPECT_FALSE(picker->isWindow());
        EXPECT_TRUE(window->rect().contains(picker->geometry()));
        const QRect fits = window->rect();
        QRect want(QPoint(0, 0), picker->size());
        want.moveCenter(dialog->geometry().center());
        // The wanted place is the dialog's centre, pushed back inside the window: in a window 800
        // wide, a picker 300 wide keeps its left edge between 0 and 500. std::clamp needs the
        // picker to be no larger than the window, or its bounds would be reversed.
        want.moveLeft(std::clamp(want.left(), 0, fits.width() - want.width()));
        want.moveTop(std::clamp(want.top(), 0, fits.height() - want.height()));
        // Centres of integer rectangles are rounded, so a difference of a pixel or two is
        // accepted.
        EXPECT_LE((picker->geometry().center() - want.center()).manhattanLength(), 2);
    };
    // The date picker is opened by the keyboard and the time picker below by the mouse, so both
    // ways are covered.
    QTest::keyClick(dialog->dateField()->lineEdit(), Qt::Key_Return);
    auto *datePicker = qobject_cast<ReportDatePickerDialog *>(DialogHost::top());
    ASSERT_NE(datePicker, nullptr);
    centredOverTheDialog(datePicker);
    DialogHost::closeTop();

    QTest::mouseClick(dialog->timeField()->lineEdit(), Qt::LeftButton);
    auto *timePicker = qobject_cast<ReportTimePickerDialog *>(DialogHost::top());
    ASSERT_NE(timePicker, nullptr);
    centredOverTheDialog(timePicker);
    timePicker->setTime(QTime(23, 59));
    // On the minutes the arrows move the hand round the hour.
    QTest::keyClick(timePicker->dial(), Qt::Key_Colon);
    // From 59 the minutes wrap to 0 and the hour stays 23; nothing carries over into the next day.
    // Down wraps back to 59 in the same way.
    QTest::keyClick(timePicker->dial(), Qt::Key_Up);
    EXPECT_EQ(timePicker->selectedTime(), QTime(23, 0));
    QTest::keyClick(timePicker->dial(), Qt::Key_Down);
    EXPECT_EQ(timePicker->selectedTime(), QTime(23, 59));
    // One form: what the field shows after OK is the label of the time.
    QTest::mouseClick(timePicker->okButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->timeField()->text(), reportTimeLabel(QTime(23, 59)));
}

TEST_F(DraftSurveyMenuTest, NoReportWithoutAnInitialSurvey) {
    openMenu();
    DraftSurveyReportController *c = menu_->reportController();
    c->setReportGenerator([this](const DraftSurveyReportData &d) { generated_.push_back(d); });
    // Calls the controller directly, because without an initial survey the menu shows no button to
    // click. The request must end there without reaching the generator.
    c->generateDraftSurveyReport("2024-05-01", "Pick a time");
    EXPECT_TRUE(generated_.empty());
}

}  // namespace
}  // namespace orrin
