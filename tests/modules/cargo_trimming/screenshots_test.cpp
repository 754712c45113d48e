// Pictures of every cargo tool screen and sheet in both themes and both
// languages, written to the folder named by ORRIN_SCREENSHOT_DIR (skipped
// without it); and the Tab order and surface of the name sheets.
#include "record_list_driver.h"
#include "ship_port_pages_fixture.h"

#include "app/controls/colored_button.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/dialogs.h"
#include "core/paths.h"
#include "data/box/box_database.h"
#include "modules/cargo_trimming/cargo_trimming_hold_choice.h"
#include "modules/cargo_trimming/cargo_trimming_lists.h"
#include "modules/cargo_trimming/cargo_trimming_port_controller.h"
#include "modules/cargo_trimming/cargo_trimming_port_screen.h"
#include "modules/stowage_plan/stowage_plan_lists.h"
#include "tab_walk.h"
#include "window_shot.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace orrin::test {
namespace {

using CargoToolsPicturesTest = ShipPortPagesTest;

// The expected list is exact and ordered, so one more focusable widget on the sheet, or the button
// coming before the editor, fails the test.
TEST_F(CargoToolsPicturesTest, NameSheetTabGoesFromTheNameToSave) {
    auto *ships = nav()->open<StowagePlanShipListScreen>();
    ships->addButton()->click();
    auto *sheet = qobject_cast<ToolNameSheet *>(DialogHost::top());
    ASSERT_TRUE(sheet);
    // Keyboard focus belongs to the active window, so the sheet is waited for and activated before
    // the Tab walk starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    sheet->activateWindow();
    EXPECT_EQ(testing::tabStops(sheet, sheet->nameField()->editor()),
              QList<QWidget *>({sheet->nameField()->editor(), sheet->saveButton()}));
    EXPECT_EQ(sheet->nameField()->editor()->accessibleName(), "Name ship");
    // A button without an accessible name of its own is announced by its text, so the check falls
    // back to the text in that case.
    EXPECT_EQ(sheet->saveButton()->accessibleName().isEmpty() ? sheet->saveButton()->text() : sheet->saveButton()->accessibleName(),
              "Save ship");
}

// The sheet is drawn by DialogHost as a panel with rounded top corners in
// the sheet's own colour; switching the theme while it is open keeps that
// surface (its own style sheet never paints over the see-through corners).
TEST_F(CargoToolsPicturesTest, NameSheetKeepsItsSurfaceAcrossAThemeChange) {
    auto *ships = nav()->open<CargoTrimmingShipListScreen>();
    ASSERT_TRUE(ships);
    // Both directions are tried: a sheet opened in light is switched to dark, then a new one
    // opened in dark is switched to light. The sheet has to be open before the second setMode, as
    // a sheet built after the switch would prove nothing about restyling.
    for (ThemeMode from : {ThemeMode::Light, ThemeMode::Dark}) {
        const ThemeMode to = from == ThemeMode::Light ? ThemeMode::Dark : ThemeMode::Light;
        SCOPED_TRACE(to == ThemeMode::Dark ? "to dark" : "to light");
        AppThemes::instance().setMode(from);
        ships->addButton()->click();
        auto *sheet = qobject_cast<ToolNameSheet *>(DialogHost::top());
        ASSERT_TRUE(sheet);
        settle();
        AppThemes::instance().setMode(to);
        settle();
        // ARGB32 keeps the alpha channel unmultiplied, so the alpha and colour reads below get
        // plain values.
        const QImage img = sheet->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The panel begins this many pixels below the top of the grabbed image. Row 1 therefore
        // lies in the shadow and row m + 1 just inside the panel's top edge.
        const int m = DialogHost::kShadow;
        EXPECT_LT(qAlpha(img.pixel(1, 1)), 40);          // the shadow's room above the panel
        // A square, fully painted corner would read 255 here. The limit of 200 leaves room for the
        // shadow and for a smoothed edge, which need not be fully clear.
        EXPECT_LT(qAlpha(img.pixel(1, m + 1)), 200);     // the top-left corner rounded off
        const QColor own = to == ThemeMode::Dark ? AppColors::cardDark : AppColors::white;
        // Three pixels in from the left and bottom edges is inside the panel, since the rounding
        // is at the top, and clear of the sheet's text and controls.
        const QColor inside = img.pixelColor(3, img.height() - 3);
        // Lightness runs from 0 to 255 in Qt, and 8 steps of play absorb small drawing differences
        // while still telling the dark card from the light one.
        EXPECT_LE(std::abs(inside.lightness() - own.lightness()), 8) << inside.name().toStdString();
        // The sheet has to be gone before the next direction, where top() must find the newly
        // opened one.
        DialogHost::closeAll();
        settle();
    }
    // The theme lives in a process-wide instance, so a later test would inherit the dark mode that
    // one of the passes sets.
    AppThemes::instance().setMode(ThemeMode::Light);
}

// Two languages times two themes make four rounds, and a round writes eleven pictures, so a full
// run leaves 44 files. Records are added through the controllers where the sheet itself is not the
// subject.
TEST_F(CargoToolsPicturesTest, Screenshots) {
    // An unset variable and an empty one both give an empty string here, so both skip the test.
    const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ORRIN_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    loadApplicationFonts();
    window_->resize(900, 1000);
    // QTemporaryDir deletes its folder when destroyed. The vector keeps the folders alive beyond
    // the loop pass that creates them, because the next round's boxes are stored there.
    std::vector<std::unique_ptr<QTemporaryDir>> rounds;
    for (const char *lang : {"en_EN", "ru_RU"}) {
        // The language is installed before the round's pages are opened, so they are built with
        // its texts.
        Translator::install(QString::fromLatin1(lang), AppTranslations::keys());
        for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
            AppThemes::instance().setMode(mode);
            AppThemes::instance().apply();
            // For dark and "ru_RU" this gives "dark_ru.png", and the picture "ct_ships" becomes
            // "ct_ships_dark_ru.png".
            const QString suffix = QStringLiteral("%1_%2.png")
                                       .arg(mode == ThemeMode::Dark ? "dark" : "light", QString::fromLatin1(lang).left(2));
            // Takes one picture of the given widget. The short real wait after settling runs the
            // event loop, so that pending repaints are done before the grab.
            auto shot = [&](const QString &name, QWidget *w) {
                settle();
                QTest::qWait(30);
                // A sheet is pictured over its page, as the user meets it.
                const QImage picture = qobject_cast<QDialog *>(w) ? testing::windowWithDialogs(window_.get())
                                                                  : w->grab().toImage();
                // EXPECT rather than ASSERT: a picture that can't be written fails the test, but
                // the remaining ones are still taken.
                EXPECT_TRUE(picture.save(QStringLiteral("%1/%2_%3").arg(dir, name, suffix)));
            };
            // Empty lists, a sheet, filled lists.
            ToolShipListScreen *ships = nav()->open<CargoTrimmingShipListScreen>();
            shot("ct_ships_empty", window_.get());
            ships->addButton()->click();
            shot("ct_ship_sheet", DialogHost::top());
            DialogHost::closeAll();
            ships->controller()->shipNameField.setText("Ocean Pride");
            ships->controller()->addShip();
            ships->controller()->shipNameField.setText("Nordic Star");
            ships->controller()->addShip();
            shot("ct_ships", window_.get());
            // Ships are listed by rising id, so the front one is "Ocean Pride", the first added.
            const qint64 shipId = ships->controller()->ships().front().id;
            auto *ports = nav()->open<CargoTrimmingPortListScreen>(shipId);
            shot("ct_ports_empty", window_.get());
            ports->controller()->portNameField.setText("Santos");
            ports->controller()->addPort(shipId);
            ports->controller()->portNameField.setText("Paranagua");
            ports->controller()->addPort(shipId);
            settle();
            // The first case worked and saved.
            tapRow(ports->listView(), 0);
            (**clock_).advance(100);
            settle();
            // The tap opens the case only after the test clock has advanced. Cast before that, the
            // current page would still be the port list and the result null.
            auto *s = qobject_cast<CargoTrimmingPortScreen *>(nav()->currentPage());
            ASSERT_TRUE(s);
            shot("ct_case_new", window_.get());
            s->firstHold()->comboBox()->setCurrentIndex(6);
            s->secondHold()->comboBox()->setCurrentIndex(2);
            // Field names paired with the text typed into them. The left and right readings
            // average 8.00 forward, 8.20 midships and 8.50 aft, so the fore and aft means differ
            // by 0.50 while requestedTrim asks for 1.
            const QList<QPair<const char *, const char *>> values{
                {"remainedCargo", "1000"}, {"requestedTrim", "1"}, {"lbp", "180"},    {"fwdLeft", "7.98"},
                {"fwdRight", "8.02"},      {"midLeft", "8.2"},     {"midRight", "8.2"}, {"aftLeft", "8.48"},
                {"aftRight", "8.52"},      {"lcgFirst", "30"},     {"lcgSecond", "-10"}, {"lcf", "2"},
                {"tpc", "50"},             {"mtc", "200"}};
            for (const auto &[name, text] : values) typeInto(s->numberField(name), text);
            // These two flags are set on the controller directly, not through the page, and the
            // settle below lets the page follow before it is pictured.
            s->controller()->autoData.set(true);
            s->controller()->fileUploadedData.set(true);
            // The content is taller than what the scroll area need show, so it is stretched to its
            // full wished size and grabbed itself, which puts the whole form in one picture.
            s->scrollArea()->widget()->resize(s->scrollArea()->widget()->sizeHint());
            settle();
            shot("ct_case_full", s->scrollArea()->widget());
            s->save();
            settle();
            shot("ct_ports", window_.get());
            closeCurrentRoute();
            closeCurrentRoute();
            settle();

            ToolShipListScreen *sp = nav()->open<StowagePlanShipListScreen>();
            shot("sp_ships_empty", window_.get());
            sp->controller()->shipNameField.setText("Baltic Trader");
            sp->controller()->addShip();
            shot("sp_ships", window_.get());
            const qint64 spShip = sp->controller()->ships().front().id;
            auto *spPorts = nav()->open<StowagePlanPortListScreen>(spShip);
            spPorts->openAddSheet();
            shot("sp_port_sheet", DialogHost::top());
            DialogHost::closeAll();
            spPorts->controller()->portNameField.setText("Rotterdam");
            spPorts->controller()->addPort(spShip);
            shot("sp_ports", window_.get());
            // One close for each page opened for this tool, the port list first and then the ship
            // list, so that the next round starts from the same page as this one.
            closeCurrentRoute();
            closeCurrentRoute();
            settle();
            // The next round starts from empty boxes.
            rounds.emplace_back(std::make_unique<QTemporaryDir>());
            // The order matters: the open boxes belong to the old folder and must be closed before
            // the documents folder moves, and the database is set up only afterwards, in the new
            // one.
            closeAllRecordBoxes();
            setDocumentsDir(rounds.back()->path());
            // Both calls return an error text, empty on success. A failure ends the test, as the
            // next round would have no storage to work on.
            ASSERT_EQ(initRecordDatabase(), QString());
            ASSERT_EQ(registerStorage(), QString());
            forgetIssuedRecordStamps();
        }
    }
    AppThemes::instance().setMode(ThemeMode::Light);
}

}  // namespace
}  // namespace orrin::test
