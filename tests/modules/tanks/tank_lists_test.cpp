// The ballast ship list with its sheets, the ballast and oil tank lists with
// their totals, add sheets and report requests, driven through their widgets
// (offscreen) on a record database in a temporary documents folder.
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/empty_state.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "modules/tanks/ballast_controller.h"
#include "modules/tanks/ballast_ship_forms.h"
#include "modules/tanks/ballast_ship_list_screen.h"
#include "modules/tanks/ballast_tank_list_screen.h"
#include "modules/tanks/ballast_tank_screen.h"
#include "modules/tanks/oil_controller.h"
#include "modules/tanks/oil_tank_list_screen.h"
#include "modules/tanks/oil_tank_screen.h"
#include "reports/report_pickers.h"
#include "reports/report_saving.h"
#include "record_list_driver.h"
#include "file_dialog_answer.h"
#include "app/ui/picked_files.h"
#include "tank_pages_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace orrin {
namespace {

// Ids compare as plain numbers. A one-digit day gives 16 digits and a two-digit day 17, so Aurora
// sorts before Borealis although its date is later.
constexpr qint64 kAurora = 2032025101530000;
constexpr qint64 kBorealis = 15022025101530000;

QStringList titles(const RecordListPage *page) { return page->titles(); }

// The row of the card titled `title` (an empty row when there is none).
RecordRow cardOf(const RecordListPage *page, const QString &title) {
    const int row = test::rowOfTitle(page->listView(), title);
    if (row < 0) {
        // Adds a failure and goes on with an empty row. Without it, a check that a card shows no
        // value would also pass when the card does not exist.
        ADD_FAILURE() << "no card " << title.toStdString();
        return {};
    }
    return page->listModel()->row(row);
}

// A tap on the card titled `title`.
void tapCard(RecordListPage *page, const QString &title) {
    test::tapRow(page->listView(), test::rowOfTitle(page->listView(), title));
}

// Opens the list pages through the navigator and lets pending events run before the test looks at
// them. The pages belong to the navigator, so a pointer is good only while its page is open.
class TankListsTest : public test::TankPagesTest {
protected:
    BallastShipListScreen *openShips() {
        auto *p = nav()->open<BallastShipListScreen>();
        settle();
        return p;
    }
    BallastTankListScreen *openTanks(qint64 shipId) {
        // The ship id travels as the page's argument. The list shows the tanks of that ship only.
        auto *p = nav()->open<BallastTankListScreen>(shipId);
        settle();
        return p;
    }
    OilTankListScreen *openOil() {
        auto *p = nav()->open<OilTankListScreen>();
        settle();
        return p;
    }
    // The topmost dialog as the expected type, or null when none is open or it is of another type.
    // Tests therefore assert on the result before using it.
    template <class Sheet>
    Sheet *topSheet() {
        return qobject_cast<Sheet *>(DialogHost::top());
    }
    static QString footer(TankListPage *page) { return page->totalLabel()->text(); }
};

// ---------------------------------------------------------------------------
// Ships

TEST_F(TankListsTest, ShipsAreListedByIdAndAnEmptyBoxSaysSo) {
    BallastShipListScreen *empty = openShips();
    EXPECT_TRUE(empty->emptyState()->isVisible());
    EXPECT_EQ(empty->emptyState()->titleLabel()->text(), "No ships");
    EXPECT_EQ(empty->emptyState()->subtitleLabel()->text(), "Add some one");
    EXPECT_EQ(empty->title(), "Choose ship");
    // Ids begin with the day: the ship of the 2nd lists before the one of the 15th of the month before.
    storeBallastShip("k1", kBorealis, "Borealis");
    // Stored second but expected first, so the order has to come from the id and not from the
    // order of storing. The open page picks up both ships without being opened again.
    storeBallastShip("k2", kAurora, "Aurora");
    settle();
    EXPECT_FALSE(empty->emptyState()->isVisible());
    EXPECT_EQ(titles(empty), QStringList({"Aurora", "Borealis"}));
}

TEST_F(TankListsTest, AddSheetRefusesAnEmptyNameAndKeepsAnUnsavedOne) {
    BallastShipListScreen *list = openShips();
    click(list->addButton());
    auto *sheet = topSheet<BallastShipAddForm>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "Add ship");
    EXPECT_EQ(sheet->saveButton()->label(), "Save ship");
    EXPECT_EQ(sheet->nameField()->label(), "Name ship");
    click(sheet->saveButton());
    EXPECT_EQ(sheet->nameField()->errorText(), "Obligatory field");
    EXPECT_EQ(DialogHost::top(), sheet) << "the sheet stays";
    // The refusal happens before anything is written: the box is still empty.
    EXPECT_EQ(list->controller()->shipBox.length(), 0);

    // Typed, then closed without saving: the next sheet opens with the name.
    typeInto(sheet->nameField(), "Aur");
    DialogHost::closeTop();
    settle();
    click(list->addButton());
    sheet = topSheet<BallastShipAddForm>();
    ASSERT_NE(sheet, nullptr);
    // The unfinished name outlives the sheet because it is kept in the controller's shipNameField,
    // which the next sheet shows again.
    EXPECT_EQ(sheet->nameField()->text(), "Aur");
    // typeInto replaces what the field held, so the stored name is "Aurora" and not "Aur Aurora".
    typeInto(sheet->nameField(), " Aurora ");
    click(sheet->saveButton());
    EXPECT_EQ(DialogHost::top(), nullptr);
    ASSERT_EQ(titles(list), QStringList{"Aurora"}) << "stored without the blanks around it";
    const BallastShip stored = list->controller()->shipBox.values().front();
    EXPECT_EQ(stored.created, "07-03-2025");
    // Date and id come from the same held clock: the id starts with day 7, month 03 and year 2025,
    // with no leading zero for the day.
    EXPECT_EQ(stored.id, 7032025101530250);
    EXPECT_EQ(list->controller()->shipNameField.text(), "") << "emptied by the save";
}

TEST_F(TankListsTest, EditSheetRenamesTheShipKeepsItsIdAndRedatesIt) {
    const BallastShip ship = storeBallastShip("k1", kAurora, "Aurora");
    BallastShipListScreen *list = openShips();
    // Text left in the field that the add sheet uses must not appear in the edit sheet, which has
    // to start from the ship's own name.
    list->controller()->shipNameField.setText("left over");
    EXPECT_EQ(list->listView()->editLabel(), "EDIT");
    EXPECT_EQ(list->listView()->deleteLabel(), "DELETE");
    EXPECT_EQ(list->listView()->editButton()->accessibleName(), "Edit");
    EXPECT_EQ(list->listView()->deleteButton()->accessibleName(), "Delete");
    test::clickEdit(list->listView(), 0);  // the slide action
    auto *sheet = topSheet<BallastShipEditForm>();
    ASSERT_NE(sheet, nullptr);
    // The edit sheet carries the same title and button text as the add sheet, so only its type and
    // the filled name tell the two apart.
    EXPECT_EQ(sheet->title(), "Add ship");
    EXPECT_EQ(sheet->saveButton()->label(), "Save ship");
    EXPECT_EQ(sheet->nameField()->text(), "Aurora") << "filled with the ship's name";
    typeInto(sheet->nameField(), "Aurora II");
    click(sheet->saveButton());
    const auto ships = list->controller()->shipBox.values();
    // Still one ship: the edit replaces the record and adds none.
    ASSERT_EQ(ships.size(), 1u);
    // The id stays although it begins with the old day. Tanks refer to their ship by this id, so a
    // new one would cut them off.
    EXPECT_EQ(ships[0].id, kAurora);
    EXPECT_EQ(ships[0].title, "Aurora II");
    EXPECT_EQ(ships[0].created, "07-03-2025") << "the edit re-dates the ship";
    EXPECT_EQ(cardOf(list, "Aurora II").date.value_or(""), "07-03-2025");
    (void)ship;
}

// The delete confirmation names, for assistive technology, the record it
// would delete, whether asked from a card or from the screen's app bar; its
// shown question stays as written.
TEST_F(TankListsTest, TheDeleteConfirmationNamesTheRecordItDeletes) {
    storeBallastShip("k1", kAurora, "Aurora");
    const BallastTank tank = storeBallastTank("t1", 11, kAurora, "FPT", 10.0);
    // Each case opens its own page and asks for the deletion there; record is the name that must
    // be spoken. The steps are kept as functions so that they run inside the loop, one page at a
    // time.
    const struct {
        const char *from;
        std::function<void()> ask;
        QString record;
    } cases[] = {
        {"a list card", [this] { test::clickDelete(openShips()->listView(), 0); }, "Aurora"},
        {"the tank screen's app bar",
         [this, tank] {
             // The lambda holds its own copy of the tank, and the screen is opened on that record
             // without going through the list.
             auto *s = nav()->open<BallastTankScreen>(tank);
             settle();
             click(s->deleteButton());
         },
         "FPT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        c.ask();
        auto *dialog = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
        ASSERT_NE(dialog, nullptr);
        // Both widgets carry the name in their accessible description: a screen reader may
        // announce the dialog when it opens or the button when it gets the focus.
        for (QWidget *w : {static_cast<QWidget *>(dialog), static_cast<QWidget *>(dialog->deleteButton())})
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description).contains(c.record));
        auto *question = dialog->findChild<QLabel *>(QStringLiteral("dialogQuestion"));
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text(), "Are you sure you want to delete this data?");
        // Answering No keeps the record, and popping the page returns to the starting point, so
        // the second case is not affected by the first.
        click(dialog->noButton());
        settle();
        nav()->pop();
        settle();
    }
}

TEST_F(TankListsTest, DeletingAShipAsksFirstAndLeavesItsTanksStored) {
    storeBallastShip("k1", kAurora, "Aurora");
    storeBallastTank("t1", 11, kAurora, "FPT", 10.0);
    BallastShipListScreen *list = openShips();
    test::clickDelete(list->listView(), 0);
    auto *dialog = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_NE(dialog, nullptr);
    // The dialog is asked for twice: the first answer proves that No changes nothing, the second
    // that the button deletes.
    click(dialog->noButton());
    EXPECT_EQ(list->controller()->shipBox.length(), 1) << "No keeps the ship";
    test::clickDelete(list->listView(), 0);
    dialog = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_NE(dialog, nullptr);
    click(dialog->deleteButton());
    EXPECT_EQ(DialogHost::top(), nullptr);
    EXPECT_EQ(Toasts::last(), "Your data has been successfully deleted!");
    EXPECT_EQ(list->controller()->shipBox.length(), 0);
    // The tank belongs to the deleted ship and stays in its box: deleting a ship does not reach
    // into the tank box.
    EXPECT_EQ(list->controller()->tankBox.length(), 1);
    EXPECT_TRUE(list->emptyState()->isVisible());
}

// In a window wider than the sheet, the floating add button stays beside it:
// an open sheet or dialog dims it with the rest of the page and takes the
// click meant for it; the hosted dialog is spoken by its title.
TEST_F(TankListsTest, TheAddButtonIsDimmedAndUnreachableUnderASheetAndADialog) {
    // The sheet is 1170 wide, so a window of 1400 leaves 230 of page uncovered beside it, enough
    // for the button to stay in view.
    window_->resize(1400, 900);
    // The theme is shared by the whole process. The guard puts it back to light even when an
    // ASSERT leaves the test early.
    const auto backToLight = qScopeGuard([] { AppThemes::instance().setMode(ThemeMode::Light); });
    storeBallastShip("k1", kAurora, "Aurora");
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        BallastShipListScreen *list = openShips();
        ASSERT_EQ(titles(list), QStringList{"Aurora"});
        QPushButton *add = list->addButton();
        // In window coordinates, because both the screenshots and the clicks below address the
        // window and not the button.
        const QPoint centre = add->mapTo(window_.get(), add->rect().center());
        // The button's colour with nothing over it, taken again for each theme and used as the
        // base for the dimmed colour.
        const QColor bright = window_->grab().toImage().pixelColor(centre);
        const int alpha = mode == ThemeMode::Dark ? 140 : 96;  // the scrim's black
        // One layer of black over a colour: at alpha 96 a channel of 200 becomes 200 x 159 / 255,
        // which is 124. A second layer would bring it down to 77, far outside the tolerance of 4
        // used below.
        auto dimmedOnce = [&](int c) { return c * (255 - alpha) / 255; };
        int adds = 0;
        QObject::connect(add, &QPushButton::clicked, [&] { ++adds; });

        struct Case {
            const char *what;
            std::function<void()> open;
            QString name;
        };
        const Case cases[] = {
            {"add sheet", [&] { click(add); }, QStringLiteral("Add ship")},
            {"delete confirmation", [&] { test::clickDelete(list->listView(), 0); }, QStringLiteral("Delete data")},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            c.open();
            settle();
            // Opening the add sheet is itself a click on the button, so the counter is cleared
            // after opening and before the click that must not arrive.
            adds = 0;
            QDialog *top = DialogHost::top();
            ASSERT_NE(top, nullptr);
            // Only the sheet is checked for its width and for leaving the button's spot free. The
            // confirmation is a plain dialog and skips this.
            if (top->property("bottomSheet").toBool()) {
                // The sheet keeps its width and leaves the button's place free.
                ASSERT_EQ(top->width(), 1170);
                ASSERT_FALSE(top->geometry().contains(centre));
            }
            // Builds a picture name per case and theme, for example
            // list_add_button_under_add_sheet_dark.
            snap(top, QStringLiteral("list_add_button_under_%1_%2")
                          .arg(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('_')),
                               mode == ThemeMode::Dark ? QStringLiteral("dark") : QStringLiteral("light")));
            // Grabs the whole window, so the pixel includes whatever is drawn over the button. A
            // grab of the button alone would not show the scrim.
            const QColor seen = window_->grab().toImage().pixelColor(centre);
            EXPECT_NEAR(seen.red(), dimmedOnce(bright.red()), 4) << seen.name().toStdString();
            EXPECT_NEAR(seen.green(), dimmedOnce(bright.green()), 4) << seen.name().toStdString();
            EXPECT_NEAR(seen.blue(), dimmedOnce(bright.blue()), 4) << seen.name().toStdString();
            // A click there lands on the scrim: the button hears nothing, nothing more opens.
            QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, centre);
            // The click goes to the window at the button's position, so Qt decides which widget
            // gets it. Sent to the button directly, it would prove nothing about what lies on top.
            settle();
            EXPECT_EQ(adds, 0);
            EXPECT_EQ(DialogHost::count(), 1);
            // The same dialog is still on top, so the click on the scrim neither closed it nor
            // opened another.
            EXPECT_EQ(DialogHost::top(), top);
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(top);
            ASSERT_NE(spoken, nullptr);
            EXPECT_EQ(spoken->role(), QAccessible::Dialog);
            EXPECT_EQ(spoken->text(QAccessible::Name), c.name);
            DialogHost::closeTop();
            settle();
        }
        // With the dialogs gone the button is bright and takes the click again.
        EXPECT_EQ(window_->grab().toImage().pixelColor(centre), bright);
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, centre);
        settle();
        // The counter stood at 0 after the last case, so 1 means that this click arrived, and
        // arrived once.
        EXPECT_EQ(adds, 1);
        // The last click opened the add sheet again. It has to go, and the page with it, before
        // the next theme opens a new list.
        DialogHost::closeAll();
        nav()->pop();
        settle();
    }
}

// ---------------------------------------------------------------------------
// Ballast tanks

TEST_F(TankListsTest, TheShipsTotalSkipsOtherShipsAndMissingWeights) {
    storeBallastShip("k1", kAurora, "Aurora");
    storeBallastTank("t1", 11, kAurora, "FPT", 100.0);
    // A large weight on another ship: if the filter by ship failed, the total would jump to
    // 1050.255.
    storeBallastTank("t2", 12, kBorealis, "Other", 900.0);
    storeBallastTank("t3", 13, kAurora, "APT", 50.255);
    // Stored without a weight, as the add sheet leaves it. It must be listed, show no value and
    // add nothing to the sum.
    storeBallastTank("t4", 14, kAurora, "Added by name");
    BallastShipListScreen *ships = openShips();
    // Goes through the ship list's own way of opening the tanks, so the ship id is handed over by
    // the page and not by the test.
    ships->openShipTanks(ships->controller()->ships().front());
    settle();
    auto *list = qobject_cast<BallastTankListScreen *>(nav()->currentPage());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), "Choose tank");
    EXPECT_EQ(titles(list), QStringList({"FPT", "APT", "Added by name"}));
    EXPECT_EQ(cardOf(list, "FPT").value.value_or(""), "100.0 MT");
    EXPECT_FALSE(cardOf(list, "Added by name").value.has_value());
    // The controller keeps the exact 100.0 + 50.255, and rounding happens only when the footer
    // text is made.
    EXPECT_DOUBLE_EQ(list->controller()->listTotalWeight(), 150.255) << "the sum is not rounded";
    // Two decimals of the exact sum: 150.255 is stored just below the half.
    EXPECT_EQ(footer(list), "150.25");
    EXPECT_EQ(list->controller()->selectedShipId(), kAurora);
}

TEST_F(TankListsTest, AShipWithoutTanksShowsZeroAndRefusesTheReport) {
    // The box is not empty, only this ship has nothing in it. The empty state and the refusal
    // therefore have to look at the ship's tanks and not at the size of the box.
    storeBallastTank("t2", 12, kBorealis, "Other", 900.0);  // another ship's tank
    BallastTankListScreen *list = openTanks(kAurora);
    EXPECT_TRUE(list->emptyState()->isVisible());
    EXPECT_EQ(list->emptyState()->titleLabel()->text(), "No tanks");
    EXPECT_EQ(list->emptyState()->subtitleLabel()->text(), "Add some one");
    EXPECT_EQ(footer(list), "0.00");
    click(list->reportButton());
    EXPECT_EQ(Toasts::last(), "You have no tanks! Add some one.");
    EXPECT_EQ(DialogHost::top(), nullptr);
}

TEST_F(TankListsTest, ANewTankIsListedAtOnceWithoutWeightAndLeavesTheTotal) {
    storeBallastTank("t1", 11, kAurora, "FPT", 100.0);
    BallastTankListScreen *list = openTanks(kAurora);
    // Sets the total to this ship's 100.0 before the tank is added, so that the footer check at
    // the end has a known starting value.
    list->controller()->recomputeTotalWeight(kAurora);
    click(list->addButton());
    auto *sheet = topSheet<BallastTankAddForm>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "Add tank");
    EXPECT_EQ(sheet->saveButton()->label(), "Save tank");
    EXPECT_EQ(sheet->nameField()->label(), "Name tank");
    click(sheet->saveButton());
    EXPECT_EQ(sheet->nameField()->errorText(), "Obligatory field");
    typeInto(sheet->nameField(), "   ");  // blanks are a name
    click(sheet->saveButton());
    EXPECT_EQ(DialogHost::top(), nullptr);
    ASSERT_EQ(titles(list).size(), 2);
    const BallastTank added = list->controller()->tanksOfShip(kAurora).back();
    // A tank name is stored exactly as typed, while a ship name loses the blanks around it.
    EXPECT_EQ(added.title, "   ");
    EXPECT_EQ(added.shipId, kAurora);
    // None of the four optionals may hold a value. The expression is true as soon as one is set,
    // even to 0.0.
    EXPECT_FALSE(added.totalWeight || added.sounding || added.selectInterp || added.unit);
    EXPECT_FALSE(cardOf(list, "   ").value.has_value());
    EXPECT_EQ(footer(list), "100.00");
}

TEST_F(TankListsTest, TwoQuickTapsOpenOneTankScreen) {
    storeBallastTank("t1", 11, kAurora, "FPT", 100.0);
    BallastTankListScreen *list = openTanks(kAurora);
    // Counting pages before the taps lets the test tell one opened screen from two, whatever lies
    // below them.
    const int depth = nav()->count();
    tapCard(list, "FPT");
    tapCard(list, "FPT");
    // The clock is held, so the delay cannot run out by itself, and both taps fall before the
    // screen opens.
    EXPECT_EQ(nav()->count(), depth) << "the tank opens 300 ms after the tap";
    (*clock_)->advance(300);
    settle();
    // One page more and not two: the second tap within the delay opens nothing of its own.
    EXPECT_EQ(nav()->count(), depth + 1);
    auto *screen = qobject_cast<BallastTankScreen *>(nav()->currentPage());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tank().title, "FPT");
}

// A screen reader or voice control choosing a row does what a tap does: the
// ship opens its tank list, the tank opens its screen after the same delay,
// and the ship's "Edit" and "Delete" are actions of its row.
TEST_F(TankListsTest, AScreenReadersPressOpensARowAsATapDoes) {
    storeBallastShip("k1", kAurora, "Aurora");
    storeBallastShip("k2", kBorealis, "Borealis");
    storeBallastTank("t1", 11, kBorealis, "FPT", 100.0);
    BallastShipListScreen *ships = openShips();
    RecordListView *view = ships->listView();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), ships->title());
    // Borealis is the second row, because Aurora has the smaller id. A row other than the first
    // also catches an interface that ignores the row number.
    const int row = test::rowOfTitle(view, "Borealis");
    QAccessibleInterface *item = test::accessibleRow(view, row);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name), "Borealis");
    // The spoken description has to be the one the model gives for this row, so a change to the
    // model's text reaches both.
    EXPECT_EQ(item->text(QAccessible::Description),
              view->model()->index(row, 0).data(Qt::AccessibleDescriptionRole).toString());
    EXPECT_EQ(item->parent(), list);
    EXPECT_EQ(list->indexOfChild(item), row);
    // Accessible rectangles are in screen coordinates, so the card's place in the viewport is
    // mapped to the screen before the comparison.
    EXPECT_EQ(item->rect(), QRect(view->viewport()->mapToGlobal(view->cardRect(row).topLeft()), view->cardRect(row).size()));
    // The way back: the point in the middle of the card has to lead to the same row, as when a
    // reader explores by touch or pointer.
    EXPECT_EQ(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
    EXPECT_EQ(test::rowActionNames(view, row),
              QStringList({QAccessibleActionInterface::pressAction(), "Edit", "Delete"}))
        << "press first: it is the default action";

    // Keyboard focus on the row shows in its states.
    view->setFocus(Qt::TabFocusReason);
    // Moves the current row from the keyboard side. The list itself holds the focus, and the row
    // has to report it as its own.
    view->setCurrentIndex(view->model()->index(row, 0));
    EXPECT_TRUE(item->state().focused);
    EXPECT_TRUE(item->state().focusable);
    EXPECT_EQ(list->focusChild(), item);

    // "Edit" opens the edit sheet, "Delete" asks first.
    ASSERT_TRUE(test::doRowAction(view, row, "Edit"));
    settle();
    auto *sheet = topSheet<BallastShipEditForm>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->nameField()->text(), "Borealis");
    DialogHost::closeTop();
    settle();
    // Runs the row's action by name. It has to end in the same confirmation as the visible delete
    // button and must not delete at once.
    ASSERT_TRUE(test::doRowAction(view, row, "Delete"));
    settle();
    auto *dialog = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ships->controller()->shipBox.length(), 2) << "nothing is deleted before the answer";
    click(dialog->noButton());
    settle();

    // Press opens the ship's tank list.
    const int depth = nav()->count();
    // With no action name the helper performs the default one, the press.
    ASSERT_TRUE(test::doRowAction(view, test::rowOfTitle(view, "Borealis")));
    settle();
    ASSERT_EQ(nav()->count(), depth + 1);
    auto *tanks = qobject_cast<BallastTankListScreen *>(nav()->currentPage());
    ASSERT_NE(tanks, nullptr);
    EXPECT_EQ(titles(tanks), QStringList{"FPT"});

    // A tank opens 300 ms after the press, as after a tap.
    ASSERT_TRUE(test::doRowAction(tanks->listView(), 0));
    settle();
    // Still the tank list: the press goes through the same 300 ms delay as a tap, and the held
    // clock has not moved.
    EXPECT_EQ(nav()->count(), depth + 1);
    (*clock_)->advance(300);
    settle();
    ASSERT_EQ(nav()->count(), depth + 2);
    auto *screen = qobject_cast<BallastTankScreen *>(nav()->currentPage());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tank().title, "FPT");
}

// The report dialog of a ship's tanks: what is missing is refused.
struct Refusal {
    // The flags say what is filled in, not what is missing: {"NoPort", true, true, false} sets
    // date and time and leaves the port empty. The name becomes part of the test's name.
    const char *name;
    bool date, time, port;
};

// Joins the page fixture with the parameter, so each refusal runs as its own test with fresh pages
// and records.
class BallastReportRefusalTest : public TankListsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BallastReportRefusalTest, DownloadIsRefusedWhileAFieldIsEmpty) {
    const Refusal r = GetParam();
    storeBallastShip("k1", kAurora, "Aurora");
    storeBallastTank("t1", 11, kAurora, "FPT", 100.0);
    BallastTankListScreen *list = openTanks(kAurora);
    click(list->reportButton());
    auto *dialog = qobject_cast<BallastTankReportDialog *>(DialogHost::top());
    ASSERT_NE(dialog, nullptr);
    BallastController *c = list->controller();
    // Date and time are set on the controller, since the pickers have their own test. The port is
    // typed, because its field is part of the dialog.
    if (r.date) c->reportDate.set(QDate(2024, 5, 1));
    if (r.time) c->reportTime.set(QTime(14, 5));
    if (r.port) typeInto(dialog->portField(), "Novorossiysk");
    // Counts how often a folder is asked for. The chooser answers with an empty path, so nothing
    // could be saved even if it were reached.
    int asked = 0;
    ScopedReportFolderChooser chooser([&] {
        ++asked;
        return QString();
    });
    click(dialog->downloadButton());
    EXPECT_EQ(Toasts::last(), "All fields must be filled in!");
    EXPECT_EQ(DialogHost::top(), dialog);
    // The check comes before the folder question, so a user with an empty field is not sent
    // through the chooser for nothing.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(dialog->portField()->errorText().isEmpty()) << "the dialog holds no form";
}

// Each field missing by itself and all of them together. The single cases show that no field is
// left out of the check.
INSTANTIATE_TEST_SUITE_P(EachMissing, BallastReportRefusalTest,
                         ::testing::Values(Refusal{"NoDate", false, true, true}, Refusal{"NoTime", true, false, true},
                                           Refusal{"NoPort", true, true, false},
                                           Refusal{"Nothing", false, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TankListsTest, BallastDownloadClosesTheDialogSavesAndKeepsItsChoices) {
    storeBallastShip("k1", kAurora, "Aurora");
    storeBallastTank("t1", 11, kAurora, "FPT", 100.0);
    BallastTankListScreen *list = openTanks(kAurora);
    click(list->reportButton());
    auto *dialog = qobject_cast<BallastTankReportDialog *>(DialogHost::top());
    ASSERT_NE(dialog, nullptr);
    // With nothing chosen the fields show their prompts, and the download check must not take
    // these for values.
    EXPECT_EQ(dialog->dateField()->text(), "Pick a date");
    EXPECT_EQ(dialog->timeField()->text(), "Pick a time");
    list->controller()->reportDate.set(QDate(2024, 5, 1));
    list->controller()->reportTime.set(QTime(14, 5));
    // The open dialog follows the controller: setting the date there changes the field's text
    // without opening the dialog again.
    EXPECT_EQ(dialog->dateField()->text(), "2024-05-01");
    typeInto(dialog->portField(), " ");  // a port of blanks is a port
    QTemporaryDir folder;
    // Answers the folder question for as long as it is in scope, so no real chooser opens.
    ScopedReportFolderChooser chooser([&] { return folder.path(); });
    click(dialog->downloadButton());
    settle();
    EXPECT_EQ(DialogHost::top(), nullptr);
    // The name holds the ship's title and the chosen date, not the clock's date of 2025-03-07.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ballast_Aurora_report_2024-05-01.pdf"});

    click(list->reportButton());
    dialog = qobject_cast<BallastTankReportDialog *>(DialogHost::top());
    ASSERT_NE(dialog, nullptr);
    // The choices are kept outside the dialog, so a new dialog shows them again after a finished
    // download.
    EXPECT_EQ(dialog->dateField()->text(), "2024-05-01");
    EXPECT_EQ(dialog->timeField()->text(), list->controller()->reportTimeLabelText());
    EXPECT_EQ(dialog->portField()->text(), " ");
}

// The report's own folder chooser (the real QFileDialog, drawn by Qt),
// cancelled with Escape or given a folder: afterwards the window is active,
// the report button has the focus again, and the keyboard goes on at once.
TEST_F(TankListsTest, AfterTheReportFolderChooserTheKeyboardGoesOn) {
    // A system dialog could not be driven by the test. With this attribute Qt draws its own
    // chooser, made of widgets that accept test input.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Clears the remembered folder so that the chooser starts without one, and again at the end so
    // that later tests do not inherit the temporary folder.
    forgetFileDialogFolder();
    auto forget = qScopeGuard([] { forgetFileDialogFolder(); });
    window_->activateWindow();
    // Focus checks mean something only in an active window, so the test stops here when the window
    // does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    storeBallastShip("k1", kAurora, "Aurora");
    storeBallastTank("t1", 11, kAurora, "FPT", 100.0);
    BallastTankListScreen *list = openTanks(kAurora);
    // Set once for both rounds, since the controller keeps the choices. Only the port is typed
    // again inside the loop.
    list->controller()->reportDate.set(QDate(2024, 5, 1));
    list->controller()->reportTime.set(QTime(14, 5));
    QTemporaryDir folder;
    // An empty answer stands for Escape and runs first, while the folder is still empty. The
    // second round can then expect exactly one file.
    for (const QString &answer : {QString(), folder.path()}) {
        SCOPED_TRACE(answer.isEmpty() ? "cancelled" : "chosen");
        QToolButton *report = list->reportButton();
        // The whole path is taken by keyboard, starting from the button that must have the focus
        // again in the end.
        report->setFocus();
        QTest::keyClick(report, Qt::Key_Space);
        auto *dialog = qobject_cast<BallastTankReportDialog *>(DialogHost::top());
        ASSERT_NE(dialog, nullptr);
        typeInto(dialog->portField(), "Novorossiysk");
        dialog->downloadButton()->setFocus();
        {
            // Has to exist before the key press, because the chooser is modal and would otherwise
            // wait for an answer that nobody gives.
            testing::FileDialogAnswer chooser(answer);
            QTest::keyClick(dialog->downloadButton(), Qt::Key_Space);
            settle();  // the chooser opens once the dialog has closed
            EXPECT_TRUE(chooser.answered());
            EXPECT_TRUE(chooser.sawModal());
        }
        EXPECT_EQ(DialogHost::top(), nullptr);
        // A cancelled chooser writes nothing; a chosen folder receives one report.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), answer.isEmpty() ? 0 : 1);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        EXPECT_EQ(QApplication::activeWindow(), window_.get());
        // Fatal on failure, because the keys that follow are sent to whichever widget has the
        // focus and would land elsewhere or on nothing.
        ASSERT_EQ(QApplication::focusWidget(), report);
        // Space opens the dialog again, Escape closes it, Tab moves on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_NE(qobject_cast<BallastTankReportDialog *>(DialogHost::top()), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(DialogHost::top(), nullptr);
        // Closing the dialog with Escape has to return the focus to the button as well, not only
        // the way through the chooser.
        EXPECT_EQ(QApplication::focusWidget(), report);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tab must find a next widget: the focus may neither stay on the button nor get lost.
        EXPECT_NE(QApplication::focusWidget(), report);
        EXPECT_NE(QApplication::focusWidget(), nullptr);
    }
}

TEST_F(TankListsTest, ThePickersStoreTheChoiceAndACancelKeepsIt) {
    storeBallastTank("t1", 11, kAurora, "FPT", 100.0);
    BallastTankListScreen *list = openTanks(kAurora);
    click(list->reportButton());
    auto *dialog = qobject_cast<BallastTankReportDialog *>(DialogHost::top());
    ASSERT_NE(dialog, nullptr);
    // The date field is not typed into; a click on its line edit opens the picker.
    click(dialog->dateField()->lineEdit());
    auto *picker = qobject_cast<ReportDatePickerDialog *>(DialogHost::top());
    ASSERT_NE(picker, nullptr);
    // With no date chosen the picker starts on the day of the held clock.
    EXPECT_EQ(picker->selectedDate(), QDate(2025, 3, 7)) << "today";
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2020, 1, 1));
    EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2100, 1, 1));
    picker->calendar()->setSelectedDate(QDate(2025, 3, 14));
    click(picker->okButton());
    // OK takes the date over to the dialog at once, without a further step.
    EXPECT_EQ(dialog->dateField()->text(), "2025-03-14");
    click(dialog->dateField()->lineEdit());
    picker = qobject_cast<ReportDatePickerDialog *>(DialogHost::top());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectedDate(), QDate(2025, 3, 14)) << "opens on the choice";
    // Moves to another day and then cancels, so a picker that stored each selection right away
    // would be caught.
    picker->calendar()->setSelectedDate(QDate(2025, 4, 1));
    click(picker->cancelButton());
    EXPECT_EQ(dialog->dateField()->text(), "2025-03-14");
}

// ---------------------------------------------------------------------------
// Oil tanks

TEST_F(TankListsTest, OilListShowsTheStoredTotalAtOnce) {
    storeOil("o1", 21, "HFO 1", 141.75);
    storeOil("o2", 22, "Added by name");
    storeOil("o3", 23, "MDO 2", 129.132);
    OilTankListScreen *list = openOil();
    EXPECT_EQ(list->title(), "Tanks");
    // 141.75 + 129.132 is 270.882, shown with two decimals. The page has its total on opening,
    // with no refresh called by the test.
    EXPECT_EQ(footer(list), "270.88");
    EXPECT_EQ(titles(list), QStringList({"HFO 1", "Added by name", "MDO 2"}));
    EXPECT_FALSE(cardOf(list, "Added by name").value.has_value());
    // The card shows the stored weight with all its decimals; only the footer is cut to two.
    EXPECT_EQ(cardOf(list, "MDO 2").value.value_or(""), "129.132 MT");
}

TEST_F(TankListsTest, AnEmptyOilBoxShowsZeroAndRefusesTheReport) {
    OilTankListScreen *list = openOil();
    EXPECT_EQ(list->emptyState()->titleLabel()->text(), "No tanks");
    EXPECT_EQ(list->emptyState()->subtitleLabel()->text(), "Add some one");
    EXPECT_EQ(footer(list), "0.00");
    click(list->reportButton());
    EXPECT_EQ(Toasts::last(), "You have no tanks! Add some one.");
    EXPECT_EQ(DialogHost::top(), nullptr);

    click(list->addButton());
    auto *sheet = topSheet<OilTankAddForm>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "Add tank");
    EXPECT_EQ(sheet->saveButton()->label(), "Save tank");
    typeInto(sheet->nameField(), "HFO 1");
    click(sheet->saveButton());
    EXPECT_EQ(titles(list), QStringList{"HFO 1"});
    // The new tank has a name but no weight, so the total does not move.
    EXPECT_EQ(footer(list), "0.00");
    click(list->reportButton());
    // The dialog opens now although the total is still 0.00: the refusal depends on there being a
    // tank, not on the weight.
    EXPECT_NE(qobject_cast<OilTankReportDialog *>(DialogHost::top()), nullptr);
}

TEST_F(TankListsTest, OilReportDateIsIsoWhateverTheLanguageAndRefusalsHold) {
    // Switches the interface to Russian before the page is built, so that its title is translated
    // while the date format must not change with the language.
    Translator::install(QStringLiteral("ru_RU"), AppTranslations::keys());
    storeOil("o1", 21, "HFO 1", 141.75);
    OilTankListScreen *list = openOil();
    EXPECT_EQ(list->title(), t("oil_calc_tanks"));
    click(list->reportButton());
    auto *dialog = qobject_cast<OilTankReportDialog *>(DialogHost::top());
    ASSERT_NE(dialog, nullptr);
    list->controller()->reportDate.set(QDate(2024, 5, 1));
    EXPECT_EQ(dialog->dateField()->text(), "2024-05-01");
    // Time and port are still empty here, so the first download is refused and the dialog stays
    // open for the second try.
    click(dialog->downloadButton());
    EXPECT_EQ(Toasts::last(), "All fields must be filled in!");
    list->controller()->reportTime.set(QTime(9, 30));
    typeInto(dialog->portField(), "Tuapse");
    QTemporaryDir folder;
    ScopedReportFolderChooser chooser([&] { return folder.path(); });
    click(dialog->downloadButton());
    settle();
    EXPECT_EQ(DialogHost::top(), nullptr);
    // The oil tanks belong to no ship, so the name has only the date, in the same ISO form under
    // Russian.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"oil_report_2024-05-01.pdf"});
}

TEST_F(TankListsTest, TheTankScreensActionsRefreshTheListTotal) {
    storeOil("o1", 21, "HFO 1", 100.0);
    // Kept because the tank screen is opened on a record, both times on this one.
    const Oil second = storeOil("o2", 22, "MDO 2", 50.0);
    OilTankListScreen *list = openOil();
    EXPECT_EQ(footer(list), "150.00");
    // Another run changed the box; the back action of a tank screen counts it.
    storeOil("o3", 23, "LO", 25.0);
    // Opened directly on top of the list, which stays below it and has to be the current page
    // again after the back action.
    auto *screen = nav()->open<OilTankScreen>(second);
    settle();
    ASSERT_NE(screen, nullptr);
    click(screen->appBar()->backButton());
    EXPECT_EQ(nav()->currentPage(), list);
    // 100 + 50 + 25: the back action sums the box again, so it counts even a tank that this screen
    // had nothing to do with.
    EXPECT_EQ(footer(list), "175.00");
    // Deleting a tank from its screen.
    screen = nav()->open<OilTankScreen>(second);
    settle();
    click(screen->deleteButton());
    auto *confirm = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_NE(confirm, nullptr);
    click(confirm->deleteButton());
    // Confirming closes two things, the question and the tank's screen, and leads back to the same
    // list page.
    EXPECT_EQ(nav()->currentPage(), list);
    EXPECT_EQ(DialogHost::top(), nullptr);
    EXPECT_EQ(Toasts::last(), "Your data has been successfully deleted!");
    // 175 less the 50 of the deleted tank. The footer and the cards have to change together.
    EXPECT_EQ(footer(list), "125.00");
    EXPECT_EQ(titles(list), QStringList({"HFO 1", "LO"}));
}

TEST_F(TankListsTest, TabGoesThroughTheBarTheCardsAndTheAddButton) {
    storeBallastShip("k1", kAurora, "Aurora");
    storeBallastTank("t1", 11, kAurora, "FPT", 100.0);
    storeBallastTank("t2", 12, kAurora, "APT");
    // The list is one stop, named by its page; the arrow keys walk its cards.
    BallastShipListScreen *ships = openShips();
    // Starts at the back button and collects the accessible names in tab order, so a stop that is
    // added, lost or moved changes the list.
    EXPECT_EQ(tabWalk(ships, ships->appBar()->backButton()), QStringList({"Back", "Choose ship", "Add ship"}));
    EXPECT_EQ(test::spokenRowsByArrows(ships->listView()), QStringList({"Aurora"}));
    BallastTankListScreen *tanks = openTanks(kAurora);
    // The tank pages have one stop more than the ship page, the report button in the bar.
    EXPECT_EQ(tabWalk(tanks, tanks->appBar()->backButton()),
              QStringList({"Back", "Download PDF Report", "Choose tank", "Add tank"}));
    // The arrow keys reach each card in the order shown, including APT, which has no weight.
    EXPECT_EQ(test::spokenRowsByArrows(tanks->listView()), QStringList({"FPT", "APT"}));
    storeOil("o1", 21, "HFO 1", 1.0);
    OilTankListScreen *oil = openOil();
    EXPECT_EQ(tabWalk(oil, oil->appBar()->backButton()),
              QStringList({"Back", "Download PDF Report", "Tanks", "Add tank"}));
    EXPECT_EQ(test::spokenRowsByArrows(oil->listView()), QStringList({"HFO 1"}));
}

}  // namespace
}  // namespace orrin
