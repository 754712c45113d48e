// The correction panels driven through their widgets (offscreen): the method
// choice, the switches, the unit radios, the grids typed into and followed by
// their results, the file blocks, the accessibility names and the Tab order.
// With ORRIN_SCREENSHOT_DIR set, pictures of the panels in both themes and
// both languages are written there.
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/result_box.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "app/ui/picked_files.h"
#include "modules/tanks/ballast_tank_controller.h"
#include "modules/tanks/oil_tank_controller.h"
#include "data/storage.h"
#include "modules/tanks/tank_correction_panels.h"
#include "tank_test_support.h"
#include "test_files.h"
#include "xlsx_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QAbstractItemView>
#include <QAccessibleActionInterface>
#include <functional>
#include "user_input.h"
#include <gtest/gtest.h>

#include <memory>

namespace orrin {
namespace {

using test::typeInto;

// Asks the accessibility interface, as a screen reader would, instead of reading the widget's
// property. A widget without an interface gives an empty string, which fails a comparison with any
// expected name.
QString accessibleName(QWidget *w) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Holds one controller and the ballast panels shown on top of it. The tests act on either side,
// typing into widgets or setting the controller's values, and then check that the other side has
// followed.
class TankPanelsTest : public test::TankStorageTest {
protected:
    void SetUp() override {
        test::TankStorageTest::SetUp();
        panels = std::make_unique<TankCorrectionPanels>(&c, TankPanelLabels::ballast());
        // The size is asked for before the window is shown, tall enough to leave room for the
        // grids that the tests click and type into.
        panels->resize(700, 1600);
        panels->show();
        QApplication::setActiveWindow(panels.get());
        // Key presses and focus checks need an active window, so a test does not start until this
        // one is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(panels.get()));
    }
    void TearDown() override {
        // The panels go first, while the base fixture's set-up is still in place. A test that has
        // already dropped them, as the picture test does, loses nothing, since resetting an empty
        // pointer does nothing.
        panels.reset();
        test::TankStorageTest::TearDown();
    }
    void choose(const QString &method) {
        QComboBox *combo = panels->methodDropdown()->comboBox();
        const int index = combo->findText(method);
        // A text that is not in the list gives -1, which would clear the choice. The assertion
        // leaves only this helper, so the calling test still runs on after the failure.
        ASSERT_GE(index, 0);
        combo->setCurrentIndex(index);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice made
        // by the user, so it is sent by hand to stand for that choice.
        emit combo->activated(index);
    }
    void type(TankPanelBase *panel, const char *cell, const QString &text) {
        AppInputField *f = panel->cellField(QString::fromLatin1(cell));
        ASSERT_TRUE(f) << cell;
        // With the old text selected, the first key replaces it: "0.5" typed over "1.0" gives
        // "0.5" and not the two run together. The keys then arrive one by one, so each of them is
        // an edit of its own.
        f->lineEdit()->selectAll();
        QTest::keyClicks(f->lineEdit(), text);
    }
    // The box of the panel whose accessible name is `name`.
    ResultBox *shown(QWidget *panel, const QString &name, int nth = 0) {
        int i = 0;
        for (ResultBox *b : panel->findChildren<ResultBox *>())
            if (b->accessibleName() == name && i++ == nth) return b;
        return nullptr;
    }
    // The accessible names met by Tab from `first` on, round the panels
    // (testing::tabStops); a drop-down's is its own, not its shown item.
    QStringList tabWalk(QWidget *first) {
        QStringList names;
        for (QWidget *w : testing::tabStops(panels.get(), first))
            names << (qobject_cast<QComboBox *>(w) ? w->accessibleName() : accessibleName(w));
        return names;
    }

    // The panels keep a pointer to this controller. Members are destroyed in reverse order, so the
    // controller must stay declared before the panels to outlive them.
    BallastTankController c;
    std::unique_ptr<TankCorrectionPanels> panels;
};

TEST_F(TankPanelsTest, NewTankShowsOnlyTheChoice) {
    QComboBox *combo = panels->methodDropdown()->comboBox();
    // Index -1 means that nothing is chosen, and it is the state in which the drop-down can show
    // its placeholder text.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->placeholderText(), "Make a choice");
    EXPECT_EQ(accessibleName(combo), "Correction method");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Correction to volume");
    EXPECT_EQ(combo->itemText(1), "Correction to sounding");
    EXPECT_FALSE(panels->volumeTrimPanel()->isVisible());
    EXPECT_FALSE(panels->soundingCorrectionPanel()->isVisible());
    // SetUp asked for a height of 1600, so this holds only if the widget has shrunk to its
    // content: the drop-down and less than 16 pixels more.
    EXPECT_LT(panels->height() - panels->methodDropdown()->height(), 16) << "hidden panels take no room";
}

TEST_F(TankPanelsTest, SwitchingTheMethodKeepsWhatWasTyped) {
    choose("Correction to volume");
    EXPECT_EQ(c.selectInterp(), "Correction to volume");
    EXPECT_TRUE(panels->volumeTrimPanel()->isVisible());
    EXPECT_FALSE(panels->soundingCorrectionPanel()->isVisible());
    EXPECT_FALSE(panels->volumeTrimPanel()->fileBlock()->isVisible()) << "Auto data is off";

    type(panels->volumeTrimPanel(), "interpOne5", "100");
    // The typed text reaches the controller as a number at once, with no save or change of focus
    // in between.
    EXPECT_EQ(c.interpOne5.value(), 100.0);
    choose("Correction to sounding");
    EXPECT_FALSE(panels->volumeTrimPanel()->isVisible());
    EXPECT_TRUE(panels->soundingCorrectionPanel()->isVisible());
    choose("Correction to volume");
    // Both copies are checked after the round trip, the text in the cell and the number in the
    // controller, since a panel rebuilt on each switch could lose the first and keep the second.
    EXPECT_EQ(panels->volumeTrimPanel()->cellField("interpOne5")->text(), "100");
    EXPECT_EQ(c.interpOne5.value(), 100.0);
}

TEST_F(TankPanelsTest, ResultsFollowEachKeystroke) {
    choose("Correction to volume");
    TankVolumeTrimPanel *p = panels->volumeTrimPanel();
    // These two are typed into the controller's own inputs, as the panels have no cells for them
    // and only show them in result boxes.
    typeInto(c.sounding, "1.25");
    typeInto(c.trueTrim, "0.75");
    EXPECT_EQ(shown(p, "Sounding")->shownText(), "1.25");
    EXPECT_EQ(shown(p, "True trim")->shownText(), "0.75");
    // The cells form a grid: 1 and 3 hold the trims, 4 and 12 the soundings, 5 and 7 the volumes
    // at the first sounding, 13 and 15 those at the second.
    const std::pair<const char *, const char *> cells[] = {{"interpOne1", "0.5"},  {"interpOne3", "1.0"},
                                                           {"interpOne4", "1.2"},  {"interpOne5", "100"},
                                                           {"interpOne7", "110"},  {"interpOne12", "1.3"},
                                                           {"interpOne13", "120"}, {"interpOne15", "130"}};
    for (const auto &[cell, text] : cells) type(p, cell, QString::fromLatin1(text));
    ResultBox *volume = shown(p, "Volume at the true trim");
    ASSERT_TRUE(volume);
    // Trim 0.75 lies halfway between 0.5 and 1.0, which gives 105 at sounding 1.2 and 125 at 1.3.
    // Sounding 1.25 is halfway again, so the volume is 115.
    EXPECT_EQ(volume->shownText(), "115.0");
    EXPECT_EQ(volume->outlineColor(), QColor(0xE6, 0x4C, 0x3C)) << "interpolated results are framed in red";
    EXPECT_EQ(c.computeTotalVolume(), 115.0);

    // Equal trims with different values: the placeholder, never "NaN".
    type(p, "interpOne3", "0.5");
    EXPECT_FALSE(volume->hasValue());
    EXPECT_EQ(volume->shownText(), "—");
}

TEST_F(TankPanelsTest, UnitRadiosAndTheCorrectedSoundingShownTwice) {
    choose("Correction to sounding");
    TankSoundingCorrectionPanel *p = panels->soundingCorrectionPanel();
    EXPECT_FALSE(p->metresRadio()->isChecked());
    EXPECT_FALSE(p->centimetresRadio()->isChecked()) << "unit NONE selects neither";
    typeInto(c.sounding, "1.2");
    typeInto(c.trueTrim, "0.75");
    // All four corrections are 5, so the interpolated correction is 5 wherever the sounding and
    // trim fall in the grid, and only the unit can change the result.
    for (const char *cell : {"interpTwoOne5", "interpTwoOne7", "interpTwoOne13", "interpTwoOne15"}) type(p, cell, "5");
    // The second trim and the second sounding are set to 1 while the first ones are left untyped,
    // so the two ends of each axis differ.
    type(p, "interpTwoOne3", "1");
    type(p, "interpTwoOne12", "1");
    ResultBox *first = shown(p, "Corrected sounding, m");
    ResultBox *second = shown(p, "Volume table, corrected sounding");
    ASSERT_TRUE(first && second);
    // With no unit chosen the correction is added as metres: 1.2 + 5 = 6.2. In centimetres it is
    // 1.2 + 0.05 = 1.25.
    EXPECT_EQ(first->shownText(), "6.2");
    QTest::mouseClick(p->centimetresRadio(), Qt::LeftButton);
    EXPECT_EQ(c.unit(), "Unit-CM");
    EXPECT_EQ(first->shownText(), "1.25");
    EXPECT_EQ(second->shownText(), "1.25");
    QTest::mouseClick(p->metresRadio(), Qt::LeftButton);
    EXPECT_EQ(c.unit(), "Unit-M");
    EXPECT_FALSE(p->centimetresRadio()->isChecked());
    EXPECT_EQ(second->shownText(), "6.2");
    // In Qt a click cannot uncheck the checked button of an exclusive group, so the way back to no
    // unit goes through the controller, and the radio has to follow it.
    c.unit.set("NONE");
    EXPECT_FALSE(p->metresRadio()->isChecked());
}

// However a unit radio is chosen (the mouse, the arrow keys, a screen
// reader's or voice control's action, code), the unit and the corrected
// sounding follow: a correction of 5 reads as 5 cm, not as 5 m.
TEST_F(TankPanelsTest, TheUnitFollowsItsRadiosHoweverTheyAreChosen) {
    choose("Correction to sounding");
    TankSoundingCorrectionPanel *p = panels->soundingCorrectionPanel();
    typeInto(c.sounding, "1.2");
    // The trims and soundings stay untyped here. Four equal corrections still give 5, so the
    // corrected sounding is a number in both units.
    for (const char *cell : {"interpTwoOne5", "interpTwoOne7", "interpTwoOne13", "interpTwoOne15"}) type(p, cell, "5");
    ResultBox *corrected = shown(p, "Corrected sounding, m");
    ASSERT_TRUE(corrected);
    auto accessible = [](QRadioButton *r) {
        // The radio may offer either toggle or press as its action. Toggle is taken when it is
        // listed and press otherwise, and a failure prints the actions that were offered.
        const QStringList actions = testing::accessibleActions(r);
        const QString action = actions.contains(QAccessibleActionInterface::toggleAction())
                                   ? QAccessibleActionInterface::toggleAction()
                                   : QAccessibleActionInterface::pressAction();
        ASSERT_TRUE(testing::runAccessibleAction(r, action)) << actions.join(", ").toStdString();
    };
    const struct {
        const char *way;
        std::function<void(QRadioButton *)> pick;
    } ways[] = {
        {"mouse", [](QRadioButton *r) { QTest::mouseClick(r, Qt::LeftButton); }},
        {"accessibility action", accessible},
        {"code", [](QRadioButton *r) { r->setChecked(true); }},
        {"arrow key", [p](QRadioButton *r) {
             // An arrow key moves the choice from the focused radio to its neighbour, so the other
             // radio gets the focus first. Right leads from metres to centimetres and Left leads
             // back.
             QRadioButton *other = r == p->metresRadio() ? p->centimetresRadio() : p->metresRadio();
             other->setFocus();
             QTest::keyClick(other, r == p->metresRadio() ? Qt::Key_Left : Qt::Key_Right);
         }},
    };
    for (const auto &w : ways) {
        // Each round starts from metres, so picking centimetres is a real change. Picking metres
        // afterwards then checks the opposite direction by the same way.
        c.unit.set(QStringLiteral("Unit-M"));
        w.pick(p->centimetresRadio());
        EXPECT_EQ(c.unit(), "Unit-CM") << w.way;
        EXPECT_EQ(corrected->shownText(), "1.25") << w.way;
        w.pick(p->metresRadio());
        EXPECT_EQ(c.unit(), "Unit-M") << w.way;
        EXPECT_EQ(corrected->shownText(), "6.2") << w.way;
    }
}

// The switch and the method drop-down set through their accessibility
// actions; the drop-down is named by what it chooses, says its choice as
// its value, and takes the keyboard focus when asked.
TEST_F(TankPanelsTest, SwitchAndMethodAreSetThroughAssistiveTechnology) {
    QComboBox *combo = panels->methodDropdown()->comboBox();
    EXPECT_EQ(testing::accessibleNameOf(combo), "Correction method");
    EXPECT_EQ(testing::accessibleValueOf(combo), "");
    ASSERT_TRUE(testing::runAccessibleAction(combo, QAccessibleActionInterface::setFocusAction()))
        << testing::accessibleActions(combo).join(", ").toStdString();
    EXPECT_TRUE(combo->hasFocus());
    // Nothing is chosen yet, so Down moves from index -1 to the first row, "Correction to volume".
    // This is a true key press and needs no activated() sent by hand.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(c.selectInterp(), "Correction to volume");
    EXPECT_EQ(testing::accessibleNameOf(combo), "Correction method") << "the name is not the choice";
    EXPECT_EQ(testing::accessibleValueOf(combo), "Correction to volume");

    TankSwitch *autoData = panels->volumeTrimPanel()->autoDataSwitch();
    ASSERT_TRUE(testing::runAccessibleAction(autoData, QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(c.autoVolumeTrim());
    EXPECT_TRUE(panels->volumeTrimPanel()->fileBlock()->isVisible());
    // The same action is run twice, on and then off, because a toggle that could only switch on
    // would pass the first half.
    ASSERT_TRUE(testing::runAccessibleAction(autoData, QAccessibleActionInterface::toggleAction()));
    EXPECT_FALSE(c.autoVolumeTrim());

    // Opened from the keyboard, the list shows the current row highlighted.
    QTest::keyClick(combo, Qt::Key_F4);
    QApplication::processEvents();
    ASSERT_TRUE(combo->view()->isVisible());
    EXPECT_EQ(combo->view()->currentIndex().row(), 0);
    EXPECT_TRUE(combo->view()->selectionModel()->isSelected(combo->view()->currentIndex()));
    // ... and it shows: the row is painted in the application's blue.
    QWidget *popup = combo->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QTest::qWait(300);  // the list may open with an animation
    // The row's rectangle is in the coordinates of the list's viewport, while the picture is of
    // the whole popup, so the row's middle is mapped to the popup before a pixel is read.
    const QRect row = combo->view()->visualRect(combo->view()->currentIndex());
    const QImage list = popup->grab().toImage();
    // Past the text, on the row's middle line.
    const QPoint inPopup(list.width() - 12, combo->view()->viewport()->mapTo(popup, row.center()).y());
    EXPECT_EQ(list.pixelColor(inPopup), AppColors::primaryBlue)
        << inPopup.x() << "," << inPopup.y() << " in " << list.width() << "x" << list.height();
    // The popup is closed before the test ends, so that it does not stay open over the panels
    // while they are destroyed.
    combo->hidePopup();
}

TEST_F(TankPanelsTest, FileBlocksFollowTheSwitchAndTheirOwnFlags) {
    choose("Correction to sounding");
    TankSoundingCorrectionPanel *p = panels->soundingCorrectionPanel();
    EXPECT_FALSE(p->soundingFileBlock()->isVisible());
    QTest::mouseClick(p->autoDataSwitch(), Qt::LeftButton);
    EXPECT_TRUE(c.autoSoundingVolume());
    EXPECT_TRUE(p->soundingFileBlock()->isVisible());
    // One switch shows both file blocks of this panel, while the loaded mark and the apply button
    // of each depend on whether its own table has been uploaded.
    EXPECT_TRUE(p->volumeFileBlock()->isVisible());
    EXPECT_FALSE(p->soundingFileBlock()->loadedMark()->isVisible());
    EXPECT_FALSE(p->soundingFileBlock()->applyButton()->isVisible());

    // Upload through the link: the mark and the apply button of that table only.
    const QString picked = path("Sounding.xlsx");
    // The table starts on the third row: a corner text, then the trims 0 and 1. Each row below
    // holds a sounding followed by its correction at either trim.
    ASSERT_TRUE(testing::XlsxFixture()
                    .rows({{}, {}, {QStringLiteral("S"), 0.0, 1.0}, {1.0, 0.1, 0.2}, {2.0, 0.3, 0.4}})
                    .write(picked));
    // Answers the file choice with the path above for as long as it is in scope. The function
    // holds the path by reference, so the path has to be declared first.
    ScopedXlsxFilePicker picker([&](QWidget *) { return picked; });
    QTest::mouseClick(p->soundingFileBlock()->uploadLink(), Qt::LeftButton);
    EXPECT_TRUE(c.fileUploadedSounding());
    EXPECT_TRUE(p->soundingFileBlock()->loadedMark()->isVisible());
    EXPECT_TRUE(p->soundingFileBlock()->applyButton()->isVisible());
    EXPECT_EQ(p->soundingFileBlock()->applyButton()->label(), "APPLY DATA");
    EXPECT_FALSE(p->volumeFileBlock()->applyButton()->isVisible());

    // The sounding and trim are given before the table is applied, since they decide which cells
    // of the table are taken into the grid.
    typeInto(c.sounding, "1.5");
    typeInto(c.trueTrim, "0.5");
    QTest::mouseClick(p->soundingFileBlock()->applyButton(), Qt::LeftButton);
    EXPECT_EQ(p->cellField("interpTwoOne4")->text(), "1.0");
    EXPECT_EQ(p->cellField("interpTwoOne15")->text(), "0.4");
    // Trim 0.5 gives 0.15 at sounding 1 and 0.35 at sounding 2. Sounding 1.5 lies halfway between
    // them, so the correction is 0.25.
    EXPECT_EQ(shown(p, "Correction at the true trim")->shownText(), "0.25");

    // Off clears nothing; on again shows the same mark.
    QTest::mouseClick(p->autoDataSwitch(), Qt::LeftButton);
    EXPECT_FALSE(p->soundingFileBlock()->isVisible());
    EXPECT_TRUE(c.fileUploadedSounding());
    QTest::mouseClick(p->autoDataSwitch(), Qt::LeftButton);
    EXPECT_TRUE(p->soundingFileBlock()->loadedMark()->isVisible());

    // The download link writes the ballast template.
    QTest::mouseClick(p->volumeFileBlock()->downloadLink(), Qt::LeftButton);
    // The written file is compared byte for byte with the ballast resource, so a template of the
    // same name from another set would not pass unless its content were the same.
    EXPECT_EQ(testing::readAll(downloads() + "/Volume.xlsx"), testing::readAll(":/assets/files/ballast/Volume.xlsx"));
    EXPECT_EQ(Snackbars::message(), "File - Volume.xlsx has been uploaded\n" + QDir::toNativeSeparators(downloads()));
}

// The save of a tank whose form holds the panels: a cell left unreadable
// ("-") refuses the save with its message while its panel is in sight; once
// the other method is chosen that panel is hidden, and the save goes through
// (the hidden cell stored as its number, 0.0) instead of doing nothing.
TEST_F(TankPanelsTest, AnUnreadableCellOfAHiddenPanelDoesNotStopTheSave) {
    BallastTank stored;
    stored.id = 11;
    stored.shipId = 5;
    stored.title = QStringLiteral("No. 5 DB");
    stored.created = QStringLiteral("01-03-2025");
    ASSERT_TRUE(recordBox<BallastTank>().put(BoxKey(QStringLiteral("k5")), stored));
    stored = *recordBox<BallastTank>().get(BoxKey(QStringLiteral("k5")));
    // A controller of its own is used, since this test loads a stored record and saves it again.
    // The form is declared after it and so is destroyed before it.
    BallastTankController tank;
    tank.setRouteArgument(stored);
    ASSERT_TRUE(tank.loadTankFromArguments());
    // Counts how often the form is closed. It must stay 0 after the refused save and be exactly 1
    // after the accepted one, so a second closing would show too.
    int closed = 0;
    tank.closeTankScreen = [&closed] { ++closed; };
    TankCorrectionPanels form(&tank, TankPanelLabels::ballast());
    form.resize(700, 1600);
    form.show();
    // Ties the form to the controller, whose save is then expected to find the unreadable cell in
    // it.
    tank.tankFormKey.attach(&form);
    for (auto [in, text] : {std::pair{&tank.sounding, "1.2"}, {&tank.density, "1.025"}, {&tank.trueTrim, "0.5"}})
        typeInto(*in, QString::fromLatin1(text));

    QComboBox *combo = form.methodDropdown()->comboBox();
    auto choose = [combo](const QString &method) {
        combo->setCurrentIndex(combo->findText(method));
        emit combo->activated(combo->currentIndex());
    };
    choose("Correction to volume");
    // A lone minus sign can begin a number but is not one yet, so the cell has text that cannot be
    // read.
    type(form.volumeTrimPanel(), "interpOne5", "-");
    EXPECT_FALSE(tank.onSaveTank()) << "the unreadable cell is in sight";
    EXPECT_EQ(form.volumeTrimPanel()->cellField("interpOne5")->errorText(), "Enter a valid number");
    EXPECT_EQ(closed, 0);

    choose("Correction to sounding");
    ASSERT_FALSE(form.volumeTrimPanel()->isVisible());
    // A cell of the visible panel is filled as well, to show that the save stores the new method's
    // values beside the 0.0 of the hidden cell.
    type(form.soundingCorrectionPanel(), "interpTwoTwo1", "1.2");
    ASSERT_TRUE(tank.onSaveTank());
    EXPECT_EQ(closed, 1);
    // The record is read again under its old key, which shows that the save replaced it there.
    const BallastTank r = *recordBox<BallastTank>().get(BoxKey(QStringLiteral("k5")));
    EXPECT_EQ(r.selectInterp, "Correction to sounding");
    EXPECT_EQ(r.interpOne5, 0.0);
    EXPECT_EQ(r.interpTwoTwo1, 1.2);
}

// A workbook whose volumes lie at the limits of a double: the applied cells
// hold them, the interpolation overflows, and the panel shows the
// placeholder, never "Infinity"; the saved record holds no volume.
TEST_F(TankPanelsTest, AnOverflowingTableShowsThePlaceholder) {
    choose("Correction to sounding");
    TankSoundingCorrectionPanel *p = panels->soundingCorrectionPanel();
    QTest::mouseClick(p->autoDataSwitch(), Qt::LeftButton);
    const QString picked = path("Volume.xlsx");
    // Each volume fits in a double, whose limit is about 1.8e308, but their difference of 2e308
    // does not. The interpolation between soundings 1 and 2 therefore overflows although both
    // cells are valid.
    ASSERT_TRUE(testing::XlsxFixture().rows({{}, {}, {1.0, 1e308}, {2.0, -1e308}}).write(picked));
    ScopedXlsxFilePicker picker([&](QWidget *) { return picked; });
    QTest::mouseClick(p->volumeFileBlock()->uploadLink(), Qt::LeftButton);
    typeInto(c.sounding, "1.5");
    typeInto(c.density, "1.025");
    typeInto(c.trueTrim, "0");
    c.titleText.setText(QStringLiteral("No. 4 DB"));
    QTest::mouseClick(p->volumeFileBlock()->applyButton(), Qt::LeftButton);
    // The large value must have reached the cell, or the placeholder checked below could come from
    // an empty grid instead of the overflow.
    ASSERT_EQ(p->cellField("interpTwoTwo4")->text(), "1e+308");
    ResultBox *volume = shown(p, "Volume at the corrected sounding");
    ASSERT_TRUE(volume);
    EXPECT_FALSE(volume->hasValue());
    EXPECT_EQ(volume->shownText(), "—");

    // The record the save would put.
    const std::optional<BallastTank> r = c.tankFromState(1);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->totalVolume.has_value());
    // The weight is empty too, although a density was given, because there is no volume to work it
    // out from.
    EXPECT_FALSE(r->totalWeight.has_value());
    // Only the volume side is lost. No corrections were entered, so the corrected sounding is
    // still the typed 1.5.
    EXPECT_EQ(r->correctSounding, 1.5);
}

TEST_F(TankPanelsTest, GridCellsAreNamedByRowAndColumn) {
    choose("Correction to volume");
    QStringList names;
    for (QWidget *e : panels->volumeTrimPanel()->cellEditors()) names << accessibleName(e);
    // The whole list is compared, so the order counts as well as the names: the trims first, then
    // each sounding followed by its two volumes.
    EXPECT_EQ(names, QStringList({"Trim 1", "Trim 2", "Sounding 1", "Sounding 1, trim 1", "Sounding 1, trim 2",
                                  "Sounding 2", "Sounding 2, trim 1", "Sounding 2, trim 2"}));
    AppInputField *vol = panels->volumeTrimPanel()->cellField("interpOne13");
    EXPECT_EQ(vol->label(), "vol");
    // The short label "vol" does not tell which cell it belongs to, so it is given as the
    // description, and the name carries the row and column ("Sounding 2, trim 1" for this cell).
    EXPECT_EQ(vol->lineEdit()->accessibleDescription(), "vol");

    names.clear();
    for (QWidget *e : panels->soundingCorrectionPanel()->cellEditors()) names << accessibleName(e);
    // The first eight editors are the correction grid, laid out like the one above. The volume
    // table's four follow, with a prefix that sets their soundings apart from the grid's.
    EXPECT_EQ(names.mid(8), QStringList({"Volume table, sounding 1", "Volume table, volume 1",
                                         "Volume table, sounding 2", "Volume table, volume 2"}));
    EXPECT_EQ(accessibleName(panels->volumeTrimPanel()->autoDataSwitch()), "Auto data");
    // The switch has to report itself as a check box, so that assistive technology can tell its
    // user that it is something to turn on or off.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panels->volumeTrimPanel()->autoDataSwitch())->role(),
              QAccessible::CheckBox);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panels->soundingCorrectionPanel()->metresRadio())->role(),
              QAccessible::RadioButton);
    for (const char *name : {"True trim", "Sounding", "Volume at the true trim"})
        EXPECT_TRUE(shown(panels->volumeTrimPanel(), name)) << name;
}

// The two links of a file block show the same file name; each is named after
// its row ("Download (Example) - ", "Upload - ") so a screen reader tells them apart.
TEST_F(TankPanelsTest, FileLinksAreNamedByTheirRows) {
    const struct {
        TankFileBlock *block;
        const char *file;
    } blocks[] = {{panels->volumeTrimPanel()->fileBlock(), "Volume Trim.xlsx"},
                  {panels->soundingCorrectionPanel()->soundingFileBlock(), "Sounding.xlsx"},
                  {panels->soundingCorrectionPanel()->volumeFileBlock(), "Volume.xlsx"}};
    // The file name alone is the visible text of both links, so the prefix is what tells them
    // apart, as in "Upload - Sounding.xlsx" and "Download (Example) - Sounding.xlsx".
    for (const auto &b : blocks) {
        EXPECT_EQ(b.block->downloadLink()->text(), b.file);
        EXPECT_EQ(accessibleName(b.block->downloadLink()), QString("Download (Example) - ") + b.file);
        EXPECT_EQ(accessibleName(b.block->uploadLink()), QString("Upload - ") + b.file);
    }
}

TEST_F(TankPanelsTest, OilCellsCarryTheirUnits) {
    OilTankController oil;
    // These panels are never shown. Labels, hints and names can be read without a window, so this
    // test needs no focus or waiting.
    TankCorrectionPanels oilPanels(&oil, TankPanelLabels::oil());
    oil.selectInterp.set("Correction to sounding");
    TankSoundingCorrectionPanel *p = oilPanels.soundingCorrectionPanel();
    EXPECT_EQ(p->cellField("interpTwoOne13")->label(), "mtr, m");
    EXPECT_TRUE(p->cellField("interpTwoOne13")->options().hint.isEmpty());
    // The oil labels say "Sound" where the ballast ones say "Sounding", so the names have to be
    // built from the labels handed to the panels and not from fixed texts.
    EXPECT_EQ(accessibleName(p->cellField("interpTwoOne13")->lineEdit()), "Sound 2, trim 1");
    EXPECT_EQ(accessibleName(p->cellField("interpTwoTwo6")->lineEdit()), "Volume table, volume 2");
    EXPECT_EQ(p->cellField("interpTwoTwo6")->label(), "Volume, m³");
}

TEST_F(TankPanelsTest, TabGoesThroughTheGridsRowByRow) {
    choose("Correction to volume");
    // Hidden widgets are not Tab stops, so the switch is turned on to bring the two file links
    // into the walk.
    c.autoVolumeTrim.set(true);
    EXPECT_EQ(tabWalk(panels->methodDropdown()->comboBox()),
              QStringList({"Correction method", "Auto data", "Download (Example) - Volume Trim.xlsx",
                           "Upload - Volume Trim.xlsx", "Trim 1", "Trim 2", "Sounding 1", "Sounding 1, trim 1",
                           "Sounding 1, trim 2", "Sounding 2", "Sounding 2, trim 1", "Sounding 2, trim 2"}));

    choose("Correction to sounding");
    // With a unit chosen, Tab stops only at the checked radio of the pair, so "M" is in the list
    // and the centimetre radio is not. The file links are missing because this panel's own switch
    // is off.
    c.unit.set("Unit-M");
    EXPECT_EQ(tabWalk(panels->methodDropdown()->comboBox()),
              QStringList({"Correction method", "Auto data", "M", "Trim 1", "Trim 2", "Sounding 1", "Sounding 1, trim 1",
                           "Sounding 1, trim 2", "Sounding 2", "Sounding 2, trim 1", "Sounding 2, trim 2",
                           "Volume table, sounding 1", "Volume table, volume 1", "Volume table, sounding 2",
                           "Volume table, volume 2"}));
}

// ---------------------------------------------------------------------------
// Pictures of the panels in a page of their own.

TEST_F(TankPanelsTest, Screenshots) {
    const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ORRIN_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    loadApplicationFonts();
    // The fixture's panels are dropped, and new ones are built for each picture after its language
    // and theme have been set.
    panels.reset();
    typeInto(c.sounding, "1.23");
    typeInto(c.trueTrim, "0.7");
    c.autoVolumeTrim.set(true);
    c.autoSoundingVolume.set(true);
    // The flag alone is set, without any file, so that the loaded mark and the apply button appear
    // in the pictures.
    c.fileUploadedSounding.set(true);
    c.unit.set("Unit-CM");
    // The values lie around sounding 1.23 and trim 0.7, so the results are filled in. The volume
    // grid gives about 246.5, and the correction of -2.94 cm gives a corrected sounding of about
    // 1.2006, still inside the volume table's 1.2 to 1.3.
    for (const auto &[name, text] : std::initializer_list<std::pair<const char *, const char *>>{
             {"interpOne1", "0.5"}, {"interpOne3", "1.0"}, {"interpOne4", "1.2"}, {"interpOne5", "240.5"},
             {"interpOne7", "238.1"}, {"interpOne12", "1.3"}, {"interpOne13", "263.9"}, {"interpOne15", "261.4"},
             {"interpTwoOne1", "0.5"}, {"interpTwoOne3", "1.0"}, {"interpTwoOne4", "1.2"}, {"interpTwoOne5", "-2.1"},
             {"interpTwoOne7", "-4.2"}, {"interpTwoOne12", "1.3"}, {"interpTwoOne13", "-2.1"},
             {"interpTwoOne15", "-4.2"}, {"interpTwoTwo1", "1.2"}, {"interpTwoTwo3", "1.3"},
             {"interpTwoTwo4", "290.4"}, {"interpTwoTwo6", "315.9"}})
        typeInto(*c.cell(QString::fromLatin1(name)), QString::fromLatin1(text));
    for (const char *lang : {"en_EN", "ru_RU"}) {
        Translator::install(QString::fromLatin1(lang), AppTranslations::keys());
        for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
            AppThemes::instance().setMode(mode);
            AppThemes::instance().apply();
            for (const QString &method : c.methodChoices) {
                c.selectInterp.set(method);
                // The page lives for one round only and takes its layout and panels with it, while
                // the controller keeps the values for the next picture.
                QWidget page;
                page.setObjectName("tankPanelsHarness");
                auto *col = new QVBoxLayout(&page);
                col->setContentsMargins(16, 16, 16, 16);
                col->addWidget(new TankCorrectionPanels(&c, TankPanelLabels::ballast()));
                // The stretch takes up the spare height, so the panels stay at the top of the page
                // at their own size.
                col->addStretch(1);
                page.resize(640, 1500);
                page.show();
                QTest::qWait(20);
                // The name holds the method, theme and language, as in
                // "tank_panels_volume_light_en.png", so no picture of a run overwrites another.
                const QString name = QStringLiteral("%1/tank_panels_%2_%3_%4.png")
                                         .arg(dir, method == c.methodChoices[0] ? "volume" : "sounding",
                                              mode == ThemeMode::Dark ? "dark" : "light",
                                              QString::fromLatin1(lang).left(2));
                EXPECT_TRUE(page.grab().save(name)) << name.toStdString();
            }
        }
    }
    AppThemes::instance().setMode(ThemeMode::Light);
}

}  // namespace
}  // namespace orrin
