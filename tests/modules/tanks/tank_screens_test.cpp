// The ballast and oil tank screens through their widgets (offscreen): a new
// tank's empty form and results, the refused save, a rebuild on the same
// controller, the oil results that follow the temperatures, and the Tab order
// and accessible names of both screens and of the tank sheets and report
// dialogs. With ORRIN_SCREENSHOT_DIR set, pictures of every page, sheet and
// dialog in both themes and both languages are written there.
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/result_box.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "modules/tanks/ballast_controller.h"
#include "modules/tanks/ballast_ship_forms.h"
#include "modules/tanks/ballast_ship_list_screen.h"
#include "modules/tanks/ballast_tank_controller.h"
#include "modules/tanks/ballast_tank_list_screen.h"
#include "modules/tanks/ballast_tank_screen.h"
#include "modules/tanks/oil_controller.h"
#include "modules/tanks/oil_tank_controller.h"
#include "modules/tanks/oil_tank_list_screen.h"
#include "modules/tanks/oil_tank_screen.h"
#include "modules/tanks/tank_correction_panels.h"
#include "tank_pages_fixture.h"
#include "accessible_texts.h"

#include <QAccessible>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include "user_input.h"
#include <QTest>
#include <QToolButton>

namespace orrin {
namespace {

// Ties a ship and its tanks together in these tests: the ship "Aurora" and its tanks are stored
// with this same value, and the ballast tank list is opened by it. A tank stored with another
// value would not belong to the list under test.
constexpr qint64 kAurora = 2032025101530000;

// Adds the helpers that open a tank page and find its rows and fields by their visible text. Both
// kinds of tank share TankScreenBase, so the lookups serve ballast and oil screens alike, while
// opening stays separate because each screen takes its own record type.
class TankScreensTest : public test::TankPagesTest {
protected:
    // Opens the page through the navigator, as the app does, and settles before handing it out, so
    // that a test measures or types into a finished layout. The result can be checked with
    // ASSERT_NE before use.
    BallastTankScreen *openBallast(const BallastTank &tank) {
        auto *s = nav()->open<BallastTankScreen>(tank);
        settle();
        return s;
    }
    OilTankScreen *openOil(const Oil &tank) {
        auto *s = nav()->open<OilTankScreen>(tank);
        settle();
        return s;
    }
    // Reads what the user sees in a result row, not the controller's number. A missing row gives
    // the text "<no row>", so the comparison in the test fails with a readable message and no null
    // box is dereferenced.
    static QString shown(TankScreenBase *s, const QString &row) {
        ResultBox *box = s->resultBox(row);
        return box ? box->shownText() : QStringLiteral("<no row>");
    }
    // Returns the first field whose label matches exactly, units and spaces included. An unknown
    // label is recorded by ADD_FAILURE, which does not end the test, and the caller then receives
    // null, so a renamed label has to be changed in the tests as well.
    static AppInputField *input(TankScreenBase *s, const QString &label) {
        for (AppInputField *f : s->inputs())
            if (f->label() == label) return f;
        ADD_FAILURE() << "no input " << label.toStdString();
        return nullptr;
    }
};

TEST_F(TankScreensTest, ANewBallastTankOpensEmptyWithZeroResults) {
    // Stored without the optional last argument, so the tank has no volume yet and the zeros below
    // are those of a tank that was never calculated.
    const BallastTank tank = storeBallastTank("t1", 11, kAurora, "FPT");
    BallastTankScreen *s = openBallast(tank);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->title(), "FPT");
    EXPECT_EQ(s->nameField()->text(), "FPT");
    QStringList labels;
    for (AppInputField *f : s->inputs()) {
        labels << f->label();
        // The name is the one field that a new tank brings along, so it is left out of the
        // emptiness check; its text is compared above.
        if (f != s->nameField()) {
            EXPECT_TRUE(f->text().isEmpty()) << f->label().toStdString();
        }
    }
    // Comparing the whole list fixes the number and the order of the fields as well as their
    // labels.
    EXPECT_EQ(labels, QStringList({"Name tank", "Sounding, m", "Density, t / m³", "True trim, m"}));
    // QComboBox reports -1 when no entry is current: a new tank has no correction method until the
    // user picks one.
    EXPECT_EQ(s->correctionPanels()->methodDropdown()->comboBox()->currentIndex(), -1);
    EXPECT_EQ(shown(s, "Total Volume, m³"), "0.0");
    EXPECT_EQ(shown(s, "Total Weight, MT"), "0.0");
    EXPECT_EQ(s->saveButton()->label(), "Save");
}

TEST_F(TankScreensTest, ASaveWithEmptyReadingsIsRefusedUnderEachField) {
    const BallastTank tank = storeBallastTank("t1", 11, kAurora, "FPT");
    BallastTankScreen *s = openBallast(tank);
    // One reading is filled and two are left empty, which shows that the error goes to each empty
    // field by itself and not to the form as a whole.
    typeInto(input(s, "Sounding, m"), "1.5");
    click(s->saveButton());
    EXPECT_EQ(nav()->currentPage(), s) << "the screen stays";
    EXPECT_EQ(input(s, "Sounding, m")->errorText(), "");
    EXPECT_EQ(input(s, "Density, t / m³")->errorText(), "Obligatory field");
    EXPECT_EQ(input(s, "True trim, m")->errorText(), "Obligatory field");
    // Reads the record again from the box, because the local tank is a copy from before the click
    // and could not show whether the save wrote anything.
    const auto stored = recordBox<BallastTank>().get(BoxKey(QStringLiteral("t1")));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->sounding) << "nothing stored";
}

TEST_F(TankScreensTest, ARebuildOnTheRegisteredControllerKeepsWhatWasTyped) {
    const BallastTank tank = storeBallastTank("t1", 11, kAurora, "FPT");
    BallastTankScreen *s = openBallast(tank);
    typeInto(input(s, "Sounding, m"), "1.25");
    // A second screen is built from the same stored record while the first is still open. That
    // record has no sounding, so the 1.25 found in the new field can come only from the controller
    // the two screens share.
    BallastTankScreen again(tank);
    EXPECT_EQ(again.controller(), s->controller());
    EXPECT_EQ(input(&again, "Sounding, m")->text(), "1.25");
}

TEST_F(TankScreensTest, OilResultsFollowTheTemperaturesAtOnce) {
    const Oil tank = storeOil("o1", 21, "HFO 1");
    OilTankScreen *s = openOil(tank);
    ASSERT_NE(s, nullptr);
    QStringList labels;
    for (AppInputField *f : s->inputs()) labels << f->label();
    EXPECT_EQ(labels, QStringList({"Name tank", "True Trim, m", "Density @°C", "Sound, M", "Density", "Temp °C"}));
    EXPECT_TRUE(input(s, "True Trim, m")->options().hint.isEmpty());
    EXPECT_TRUE(input(s, "Sound, M")->options().hint.isEmpty());
    EXPECT_EQ(shown(s, "Corr Temp"), "0.0");
    EXPECT_EQ(shown(s, "Weight, m³"), "0.0");
    EXPECT_EQ(shown(s, "Weight, MT"), "0.0");
    // With nothing typed yet, the weight in MT has the error colour and the volume has not. The
    // two checks together pin the colour to that one box.
    EXPECT_EQ(s->resultBox("Weight, MT")->outlineColor(), AppColors::errorRed);
    EXPECT_NE(s->resultBox("Weight, m³")->outlineColor(), AppColors::errorRed);

    // No save and no other button is used from here on: each result is read straight after typing,
    // so the controller has to recalculate on the edit itself.
    typeInto(input(s, "Density"), "0.85");
    typeInto(input(s, "Density @°C"), "15");
    typeInto(input(s, "Temp °C"), "25");
    EXPECT_EQ(shown(s, "Corr Temp"), "0.844");
    // A volume-by-trim grid of 100 m³ everywhere: the weight follows the temperature too.
    s->correctionPanels()->methodDropdown()->comboBox()->setFocus();
    // From no choice at all, the Down key moves the focused drop-down to its first entry, which is
    // the correction to volume, and so brings up the grid used next.
    QTest::keyClick(s->correctionPanels()->methodDropdown()->comboBox(), Qt::Key_Down);
    TankVolumeTrimPanel *grid = s->correctionPanels()->volumeTrimPanel();
    // Equal volumes in the four corners make the interpolated volume 100 at every position between
    // them, so the sounding, the trim and the grid's headings can stay empty. The weight is then
    // 100 × 0.844 = 84.4.
    for (const char *cell : {"interpOne5", "interpOne7", "interpOne13", "interpOne15"})
        typeInto(grid->cellField(QString::fromLatin1(cell)), "100");
    EXPECT_EQ(shown(s, "Weight, m³"), "100.0");
    EXPECT_EQ(shown(s, "Weight, MT"), "84.4");
    // The tank is now at the temperature the density was given for, 15, so nothing is corrected:
    // the density comes back as 0.85 and the weight becomes 100 × 0.85 = 85.0.
    typeInto(input(s, "Temp °C"), "15");
    EXPECT_EQ(shown(s, "Corr Temp"), "0.85");
    EXPECT_EQ(shown(s, "Weight, MT"), "85.0");
    EXPECT_EQ(shown(s, "Weight, m³"), "100.0") << "the volume does not depend on the temperature";
}

TEST_F(TankScreensTest, TabFollowsTheBallastScreenInReadingOrder) {
    const BallastTank tank = storeBallastTank("t1", 11, kAurora, "FPT");
    BallastTankScreen *s = openBallast(tank);
    // Round the page and back to the name: the app bar, then the form.
    EXPECT_EQ(tabWalk(s, s->nameField()->editor()),
              QStringList({"Name tank", "Sounding, m", "Density, t / m³", "True trim, m", "Correction method", "Save",
                           "Back", "Delete"}));
    // With a method, the panel's controls come between the choice and "Save",
    // its grid row by row.
    s->controller()->selectInterp.set(TankControllerBase::kCorrectionToVolume);
    settle();
    EXPECT_EQ(tabWalk(s, s->nameField()->editor()),
              QStringList({"Name tank", "Sounding, m", "Density, t / m³", "True trim, m", "Correction method",
                           "Auto data", "Trim 1", "Trim 2", "Sounding 1", "Sounding 1, trim 1", "Sounding 1, trim 2",
                           "Sounding 2", "Sounding 2, trim 1", "Sounding 2, trim 2", "Save", "Back", "Delete"}));
    // The result boxes carry the names of their rows.
    EXPECT_EQ(accessibleName(s->resultBox("Total Volume, m³")), "Total Volume, m³");
    EXPECT_EQ(accessibleName(s->resultBox("Total Weight, MT")), "Total Weight, MT");
    EXPECT_EQ(accessibleName(s->deleteButton()), "Delete");
}

TEST_F(TankScreensTest, TabFollowsTheOilScreenInReadingOrder) {
    const Oil tank = storeOil("o1", 21, "HFO 1");
    OilTankScreen *s = openOil(tank);
    EXPECT_EQ(tabWalk(s, s->nameField()->editor()),
              QStringList({"Name tank", "True Trim, m", "Density @°C", "Sound, M", "Density", "Temp °C",
                           "Correction method", "Save", "Back", "Delete"}));
    // The sounding method: the unit radios and both tables, row by row.
    s->controller()->selectInterp.set(TankControllerBase::kCorrectionToSounding);
    // A chosen unit gives the walk a definite stop among the unit radios: the expected list has
    // the single entry "M" for the group.
    s->controller()->unit.set(TankControllerBase::kUnitMetres);
    settle();
    const QStringList walk = tabWalk(s, s->nameField()->editor());
    // The first six stops, indexes 0 to 5, are the fields from "Name tank" to "Temp °C" already
    // compared above, so the list is cut at index 6, the correction method.
    EXPECT_EQ(walk.mid(6), QStringList({"Correction method", "Auto data", "M", "Trim 1", "Trim 2", "Sound 1",
                                        "Sound 1, trim 1", "Sound 1, trim 2", "Sound 2", "Sound 2, trim 1",
                                        "Sound 2, trim 2", "Volume table, sound 1", "Volume table, volume 1",
                                        "Volume table, sound 2", "Volume table, volume 2", "Save", "Back",
                                        "Delete"}));
    // With "Auto data" on, each table's file links come before its cells.
    s->controller()->autoSoundingVolume.set(true);
    settle();
    const QStringList auto_ = tabWalk(s, s->nameField()->editor());
    const qsizetype volumeLink = auto_.indexOf("Download (Example) - Volume.xlsx");
    // indexOf gives -1 for a missing entry, and the lookup of the next entry would then read index
    // 0. The assertion stops the test before such an index is used.
    ASSERT_GE(volumeLink, 0);
    EXPECT_LT(auto_.indexOf("Sound 2, trim 2"), volumeLink);
    EXPECT_EQ(auto_.value(volumeLink + 1), "Upload - Volume.xlsx");
    EXPECT_LT(volumeLink, auto_.indexOf("Volume table, sound 1"));
    EXPECT_EQ(auto_.mid(auto_.indexOf("Volume table, volume 2") + 1, 2), QStringList({"Save", "Back"}));
    // The names contain "³", which is not Latin-1, and a plain char literal holds it as UTF-8
    // bytes, hence fromUtf8.
    for (const char *row : {"Corr Temp", "Weight, m³", "Weight, MT"})
        EXPECT_EQ(accessibleName(s->resultBox(QString::fromUtf8(row))), QString::fromUtf8(row));
}

TEST_F(TankScreensTest, TheSheetsAndReportDialogsAreWalkedByTab) {
    storeBallastShip("k1", kAurora, "Aurora");
    storeBallastTank("t1", 11, kAurora, "FPT", 10.0);
    auto *ships = nav()->open<BallastShipListScreen>();
    settle();
    click(ships->addButton());
    // The cast gives null when nothing is open or the top dialog is of another type, so the
    // assertion checks both that a sheet opened and that it is the name form.
    auto *sheet = qobject_cast<NameFormSheet *>(DialogHost::top());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(tabWalk(sheet, sheet->nameField()->editor()), QStringList({"Name ship", "Save ship"}));
    // The sheet has to be gone before the next page is tested, or top() could still return this
    // one and the later checks would look at the wrong dialog.
    DialogHost::closeAll();
    settle();

    auto *tanks = nav()->open<BallastTankListScreen>(kAurora);
    settle();
    click(tanks->addButton());
    sheet = qobject_cast<NameFormSheet *>(DialogHost::top());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(tabWalk(sheet, sheet->nameField()->editor()), QStringList({"Name tank", "Save tank"}));
    DialogHost::closeAll();
    settle();
    EXPECT_EQ(accessibleName(tanks->reportButton()), "Download PDF Report");
    EXPECT_EQ(accessibleName(tanks->addButton()), "Add tank");

    click(tanks->reportButton());
    auto *dialog = qobject_cast<ReportRequestDialog *>(DialogHost::top());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tabWalk(dialog, dialog->dateField()->editor()), QStringList({"Date", "Time", "Port", "Download"}));
    // The read-only fields open their pickers from the keyboard too.
    dialog->dateField()->lineEdit()->setFocus();
    QTest::keyClick(dialog->dateField()->lineEdit(), Qt::Key_Space);
    // If the key opened a picker, it lies above the report dialog and top() no longer returns the
    // dialog itself.
    EXPECT_NE(DialogHost::top(), dialog);
}

// A refused save in a sheet puts the focus on the field to put right.
TEST_F(TankScreensTest, ARefusedSaveInASheetPutsTheFocusOnTheRefusedField) {
    // Qt reports a focus widget only while a window of the application is active. Without this
    // wait the last check could find null even though the sheet had set the focus correctly.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    auto *ships = nav()->open<BallastShipListScreen>();
    settle();
    click(ships->addButton());
    auto *sheet = qobject_cast<NameFormSheet *>(DialogHost::top());
    ASSERT_NE(sheet, nullptr);
    // The focus starts on the button, away from the name field, so the last check passes only if
    // the refused save moves it. The Space key presses the button without a mouse click that could
    // affect the focus.
    sheet->saveButton()->setFocus();
    QTest::keyClick(sheet->saveButton(), Qt::Key_Space);
    settle();
    EXPECT_EQ(DialogHost::top(), sheet);
    EXPECT_EQ(sheet->nameField()->errorText(), "Obligatory field");
    EXPECT_EQ(QApplication::focusWidget(), sheet->nameField()->editor());
}

// ---------------------------------------------------------------------------
// Pictures of every page, sheet and dialog.

TEST_F(TankScreensTest, Screenshots) {
    // An unset variable reads as an empty string, and the skip leaves the test before fonts,
    // records or window size are touched, so an ordinary run does none of this work.
    const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ORRIN_SCREENSHOT_DIR not set";
    loadApplicationFonts();
    const BallastShip ship = storeBallastShip("k1", kAurora, "Aurora");
    storeBallastShip("k2", 3032025101530000, "Borealis");
    BallastTank fpt = storeBallastTank("t1", 11, kAurora, "FPT", 157.5);
    storeBallastTank("t2", 12, kAurora, "No. 2 DB (P)", 53.3);
    // Stored without a volume, unlike the two tanks above, so that the list is pictured with both
    // kinds of row.
    storeBallastTank("t3", 13, kAurora, "APT");
    const Oil hfo = storeOil("o1", 21, "HFO 1", 141.75);
    storeOil("o2", 22, "MDO 2", 129.132);
    window_->resize(900, 1100);
    // Two languages times two themes make four passes. Language and theme are set before the pages
    // of a pass are opened, and the pages are closed at its end, so each picture is of pages built
    // for its own pass.
    for (const char *lang : {"en_EN", "ru_RU"}) {
        Translator::install(QString::fromLatin1(lang), AppTranslations::keys());
        for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
            AppThemes::instance().setMode(mode);
            AppThemes::instance().apply();
            // The first two letters of the language keep the names short: the dark Russian pass
            // gives "_dark_ru". Each tag is unique among the four passes, so no picture overwrites
            // another.
            const QString tag = QStringLiteral("_%1_%2").arg(mode == ThemeMode::Dark ? "dark" : "light",
                                                              QString::fromLatin1(lang).left(2));
            auto *ships = nav()->open<BallastShipListScreen>();
            settle();
            ships->listView()->openActions(0);
            snap(window_.get(), "ballast_ship_list" + tag);
            ships->listView()->closeActions();
            click(ships->addButton());
            snap(DialogHost::top(), "ballast_ship_add_sheet" + tag);
            DialogHost::closeAll();
            ships->openEditSheet(ship);
            settle();
            snap(DialogHost::top(), "ballast_ship_edit_sheet" + tag);
            DialogHost::closeAll();
            ships->openShipTanks(ship);
            settle();
            auto *tanks = qobject_cast<BallastTankListScreen *>(nav()->currentPage());
            snap(window_.get(), "ballast_tank_list" + tag);
            click(tanks->addButton());
            snap(DialogHost::top(), "ballast_tank_add_sheet" + tag);
            DialogHost::closeAll();
            click(tanks->reportButton());
            snap(DialogHost::top(), "ballast_report_dialog" + tag);
            DialogHost::closeAll();
            settle();

            auto *screen = nav()->open<BallastTankScreen>(fpt);
            settle();
            BallastTankController *c = screen->controller();
            typeInto(input(screen, "Sounding, m"), "1.5");
            typeInto(input(screen, "Density, t / m³"), "1.025");
            typeInto(input(screen, "True trim, m"), "0.5");
            snap(window_.get(), "ballast_tank_screen_new" + tag);
            c->selectInterp.set(TankControllerBase::kCorrectionToVolume);
            // The list type is written out because a range-for cannot deduce it from nested
            // braces. With trims 0 and 1 and soundings 1 and 2, a trim of 0.5 gives 105 and 210 in
            // the two rows, and a sounding of 1.5 lies halfway between them: 157.5, the volume
            // stored for this tank above.
            for (const auto &[cell, text] : std::initializer_list<std::pair<const char *, const char *>>{
                     {"interpOne1", "0"}, {"interpOne3", "1"}, {"interpOne4", "1"}, {"interpOne5", "100"},
                     {"interpOne7", "110"}, {"interpOne12", "2"}, {"interpOne13", "200"}, {"interpOne15", "220"}})
                typeInto(screen->correctionPanels()->volumeTrimPanel()->cellField(cell), text);
            settle();
            snap(screen, "ballast_tank_screen_volume" + tag);
            // The form with a method is longer than the usual window, so the window is made taller
            // for one picture of the whole form and set back afterwards. The settle between resize
            // and snap lets the new layout take effect first.
            window_->resize(900, 1900);
            settle();
            snap(window_.get(), "ballast_tank_screen_volume_full" + tag);
            window_->resize(900, 1100);
            click(screen->deleteButton());
            snap(DialogHost::top(), "ballast_tank_delete_dialog" + tag);
            DialogHost::closeAll();
            // This pass opened three ballast pages, the ship list, its tank list and the tank
            // screen, and leaves them with this call and two pops. The oil part has two pages and
            // so one pop.
            c->leaveTankScreen();
            settle();
            nav()->pop();
            nav()->pop();
            settle();

            auto *oil = nav()->open<OilTankListScreen>();
            settle();
            snap(window_.get(), "oil_tank_list" + tag);
            click(oil->addButton());
            snap(DialogHost::top(), "oil_tank_add_sheet" + tag);
            DialogHost::closeAll();
            click(oil->reportButton());
            snap(DialogHost::top(), "oil_report_dialog" + tag);
            DialogHost::closeAll();
            settle();
            auto *oilScreen = nav()->open<OilTankScreen>(hfo);
            settle();
            typeInto(input(oilScreen, "True Trim, m"), "0.5");
            typeInto(input(oilScreen, "Density @°C"), "15");
            typeInto(input(oilScreen, "Sound, M"), "1.5");
            typeInto(input(oilScreen, "Density"), "0.85");
            typeInto(input(oilScreen, "Temp °C"), "25");
            oilScreen->controller()->selectInterp.set(TankControllerBase::kCorrectionToSounding);
            settle();
            window_->resize(900, 1900);
            settle();
            snap(window_.get(), "oil_tank_screen_sounding" + tag);
            window_->resize(900, 1100);
            oilScreen->controller()->leaveTankScreen();
            settle();
            nav()->pop();
            settle();
        }
    }
    // The theme belongs to one instance shared by the whole program, and the last pass leaves it
    // dark, so light is put back for the tests that run afterwards.
    AppThemes::instance().setMode(ThemeMode::Light);
    AppThemes::instance().apply();
}

}  // namespace
}  // namespace orrin

namespace orrin {
namespace {

// A wheel turned while the pointer rests on the method drop-down scrolls the
// form and leaves the method; once the drop-down has the focus, the wheel
// is its own.
TEST_F(TankScreensTest, AWheelOverTheMethodScrollsTheFormUntilTheMethodHasTheFocus) {
    const BallastTank tank = storeBallastTank("t1", 11, kAurora, "FPT");
    BallastTankScreen *s = openBallast(tank);
    ASSERT_TRUE(s);
    QComboBox *method = s->correctionPanels()->methodDropdown()->comboBox();
    s->controller()->selectInterp.set(QStringLiteral("Correction to sounding"));  // a long form
    settle();
    QScrollBar *bar = s->scrollArea()->verticalScrollBar();
    // Without a range to scroll, the bar could not move and the check below would fail for a
    // reason that has nothing to do with the wheel.
    ASSERT_GT(bar->maximum(), 0) << "the form is taller than the window";
    // The focus is put on another field, because the first half of the test needs a drop-down
    // without it.
    s->nameField()->setFocus();
    const int before = bar->value();
    EXPECT_NE(testing::turnWheel(method, 1), nullptr) << "something scrolls";
    EXPECT_EQ(s->controller()->selectInterp(), "Correction to sounding");
    EXPECT_GT(bar->value(), before) << "the form scrolled";
    // StrongFocus accepts Tab and click, while WheelFocus would also take the focus from a wheel
    // turn. The first notch would then focus the drop-down and the next one would change the
    // method unnoticed.
    EXPECT_EQ(method->focusPolicy(), Qt::StrongFocus) << "a wheel gives no focus";

    method->setFocus();
    // The opposite direction to the turn above: it moves to the previous entry, and the correction
    // to volume stands before the correction to sounding.
    testing::turnWheel(method, -1);
    EXPECT_EQ(s->controller()->selectInterp(), "Correction to volume") << "a focused drop-down takes the wheel";
}

// An oil tank stored with readings at the ends of the doubles: the
// corrected density has no value, so the box shows none and the save
// stores none (and no weight from it), never an infinity.
TEST_F(TankScreensTest, AnOilDensityBeyondTheDoublesIsShownAndStoredAsNoValue) {
    Oil t = storeOil("o1", 21, "HFO 1");
    // Each value is a valid finite double, but a product of two of this size would be about 1e600,
    // far beyond the largest double of about 1.8e308, so arithmetic on them overflows to an
    // infinity.
    t.density = 1e300;
    t.temp = 1e300;
    t.densityBarge = -1e300;
    // Trim and sounding are ordinary numbers: all five readings are present, so the save below is
    // not held up by an empty field.
    t.trueTrim = 0.5;
    t.sounding = 1.0;
    ASSERT_TRUE(recordBox<Oil>().put(BoxKey(QStringLiteral("o1")), t));
    OilTankScreen *s = openOil(*recordBox<Oil>().get(BoxKey(QStringLiteral("o1"))));
    ASSERT_TRUE(s);
    EXPECT_EQ(shown(s, "Corr Temp"), "—");
    // Choosing the first method brings a volume into play. The weight depends on the corrected
    // density as well, so it must show the dash too and not a number or an infinity.
    s->correctionPanels()->methodDropdown()->comboBox()->setCurrentIndex(0);
    EXPECT_EQ(shown(s, "Weight, MT"), "—");
    click(s->saveButton());
    const std::optional<Oil> stored = recordBox<Oil>().get(BoxKey(QStringLiteral("o1")));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->corrTemp) << "no corrected density stored";
    EXPECT_FALSE(stored->weight) << "no weight stored";
}

// A form shorter than its window keeps its rows 16 apart and leaves the
// spare height below its last row; choosing a method (a form now taller
// than the window, with a scroll bar) does not move the rows sideways.
TEST_F(TankScreensTest, AShortFormKeepsItsSpacingAndItsWidth) {
    const BallastTank tank = storeBallastTank("t1", 11, kAurora, "FPT");
    // The height is chosen for both halves of the test: the form without a method leaves well over
    // 100 pixels free, and the form with the sounding method still needs the scroll bar.
    window_->resize(1280, 1400);
    BallastTankScreen *s = openBallast(tank);
    ASSERT_TRUE(s);
    settle();
    QWidget *body = s->body();
    // Edges are taken in the body's coordinates, so widgets with different parents can be
    // compared. The bottom is mapped from height(), the first row below the widget, so top minus
    // bottom is the exact gap: edges at 60 and 76 give 16.
    auto top = [body](QWidget *w) { return w->mapTo(body, QPoint(0, 0)).y(); };
    auto bottom = [body](QWidget *w) { return w->mapTo(body, QPoint(0, w->height())).y(); };
    AppInputField *name = input(s, "Name tank");
    AppInputField *sounding = input(s, "Sounding, m");
    AppInputField *density = input(s, "Density, t / m³");
    ASSERT_TRUE(name && sounding && density);
    EXPECT_EQ(top(sounding->outline()) - bottom(name->outline()), 16) << "Name to Sounding";
    EXPECT_EQ(top(density->outline()) - bottom(sounding->outline()), 16) << "Sounding to Density";
    const QWidget *viewport = s->scrollArea()->viewport();
    // A body stretched to fill the viewport would be about as high as it. The margin of 100 makes
    // sure that a real part of the height is left over: with a viewport of 1300 the body must be
    // lower than 1200.
    EXPECT_LT(body->height(), viewport->height() - 100) << "the spare height stays below the last row";

    // Measured against the screen and not the body, because a shift of the whole body would leave
    // the field's place inside it unchanged.
    const int left = sounding->mapTo(s, QPoint(0, 0)).x();
    const int width = sounding->width();
    s->controller()->selectInterp.set(QStringLiteral("Correction to sounding"));
    settle();
    // The scroll bar is what could take width from the rows, so the two comparisons after this
    // mean something only once it has a range.
    ASSERT_GT(s->scrollArea()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(sounding->mapTo(s, QPoint(0, 0)).x(), left) << "the page did not move sideways";
    EXPECT_EQ(sounding->width(), width);
}

// In Russian assistive technology hears the tank screen's own names in
// Russian (the method drop-down, "Auto data", the app bar's "Delete"), and
// it finds the "Auto data" switch where it is drawn, not at its left end.
TEST_F(TankScreensTest, InRussianTheAccessibleTextsAreRussianAndTheSwitchIsWhereItIsDrawn) {
    // The language is installed before the screen is opened, so the page is built with the Russian
    // texts from the start.
    Translator::install(QStringLiteral("ru_RU"), AppTranslations::keys());
    const BallastTank tank = storeBallastTank("t1", 11, kAurora, "FPT");
    BallastTankScreen *s = openBallast(tank);
    ASSERT_NE(s, nullptr);
    s->controller()->selectInterp.set(TankControllerBase::kCorrectionToVolume);
    settle();
    // Returns the texts that are still English, so the expected result is an empty list. The
    // checks below then tie single widgets to their translation keys.
    EXPECT_EQ(test::englishAccessibleTexts(s, test::kFormerlyEnglishAccessibleTexts), QStringList());
    TankSwitch *autoData = s->correctionPanels()->volumeTrimPanel()->autoDataSwitch();
    ASSERT_NE(autoData, nullptr);
    EXPECT_EQ(accessibleName(autoData), t("auto_data"));
    EXPECT_EQ(accessibleName(s->correctionPanels()->methodDropdown()->comboBox()), t("tank_correction_method"));
    EXPECT_EQ(accessibleName(s->deleteButton()), t("list_action_delete"));
    s->correctionPanels()->volumeTrimPanel()->ensurePolished();
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(autoData);
    ASSERT_NE(a, nullptr);
    // Accessible rectangles are in global screen coordinates, so the switch's own corner is mapped
    // to global before comparing. The full size has to match as well, which a rectangle covering
    // just part of the switch would fail.
    EXPECT_EQ(a->rect(), QRect(autoData->mapToGlobal(QPoint(0, 0)), autoData->size()));
    // The reported target must be at least 44 wide and 24 high; equality with the widget alone
    // would also hold for a switch that had shrunk.
    EXPECT_GE(a->rect().width(), 44);
    EXPECT_GE(a->rect().height(), 24);
}

}  // namespace
}  // namespace orrin
