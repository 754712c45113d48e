// The ship list and the port list: records by ascending id, only the
// ship's own ports, the empty states, the slide actions by mouse, keyboard
// and context menu, the delete confirmation and where a card leads.
#include "ship_port_pages_fixture.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/empty_state.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "data/box/box_database.h"
#include "data/box/frame.h"
#include "record_list_driver.h"
#include "modules/draft_survey/draft_survey_menu_screen.h"
#include "modules/draft_survey/draft_survey_port_list_screen.h"
#include "modules/draft_survey/draft_survey_ship_list_screen.h"
#include "modules/draft_survey/ship_edit_screen.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace orrin::test {
namespace {

// The success toast. Tests also check that it is absent after a cancelled or failed delete.
const QString kDeleted = QStringLiteral("Your data has been successfully deleted!");

// Titles in the order of the rows, so one comparison covers both the content and the sorting.
QStringList cardTitles(const RecordListPage *page) { return page->titles(); }

// Gives null when no dialog is open or another kind is on top.
DeleteConfirmDialog *topDeleteDialog() { return qobject_cast<DeleteConfirmDialog *>(DialogHost::top()); }

// Starts without records of its own; each test stores the ships and ports whose ids and keys it
// needs.
class ShipPortListsTest : public ShipPortPagesTest {
protected:
    DraftSurveyShipListScreen *openShips() {
        nav()->open<DraftSurveyShipListScreen>();
        return current<DraftSurveyShipListScreen>();
    }
    // Takes just the id. No ship record has to exist for it, which the test with id 3 uses to get
    // an empty list.
    DraftSurveyPortListScreen *openPorts(qint64 shipId) {
        nav()->open<DraftSurveyPortListScreen>(shipId);
        return current<DraftSurveyPortListScreen>();
    }
};

TEST_F(ShipPortListsTest, ShipListShowsTheEmptyStateThenShipsByAscendingId) {
    DraftSurveyShipListScreen *list = openShips();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), "Choose ship");
    EXPECT_TRUE(list->emptyState()->isVisibleTo(list));
    EXPECT_FALSE(list->listArea()->isVisibleTo(list));
    EXPECT_EQ(list->emptyState()->titleLabel()->text(), "No ships");
    EXPECT_EQ(list->emptyState()->subtitleLabel()->text(), "Add some one");

    // Key order and id order differ: the list follows the ids.
    storeShip(QStringLiteral("a"), 30, QStringLiteral("Thirty"));
    // There is no settle() between the store and this check, so the list must have changed by the
    // time the store returns.
    EXPECT_FALSE(list->emptyState()->isVisibleTo(list)) << "the list follows the box at once";
    storeShip(QStringLiteral("b"), 10, QStringLiteral("Ten"));
    storeShip(QStringLiteral("c"), 20, QStringLiteral("Twenty"));
    // By key the order would be Thirty, Ten, Twenty; by id it is 10, 20, 30.
    EXPECT_EQ(cardTitles(list), (QStringList{"Ten", "Twenty", "Thirty"}));
    EXPECT_TRUE(list->listArea()->isVisibleTo(list));
    const RecordRow &first = list->listModel()->row(0);
    EXPECT_EQ(first.date, "01-03-2025");
    // A ship's row carries no value next to its title and date.
    EXPECT_FALSE(first.value);
}

TEST_F(ShipPortListsTest, PortListShowsOnlyItsShipsPortsByAscendingId) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    storeShip(QStringLiteral("s2"), 2, QStringLiteral("Two"));
    storePort(QStringLiteral("p1"), 300, 1, QStringLiteral("Gdansk"));
    storePort(QStringLiteral("p2"), 100, 1, QStringLiteral("Antwerp"));
    storePort(QStringLiteral("p3"), 50, 2, QStringLiteral("Elsewhere"));
    storePort(QStringLiteral("p4"), 200, 1, QStringLiteral("Bremen"));

    DraftSurveyPortListScreen *ports = openPorts(1);
    ASSERT_NE(ports, nullptr);
    EXPECT_EQ(ports->title(), "Choose port");
    // Ship 1 has the ids 300, 100 and 200 under p1, p2 and p4, so sorting by id puts Gdansk last
    // although its key comes first.
    EXPECT_EQ(cardTitles(ports), (QStringList{"Antwerp", "Bremen", "Gdansk"}));
    // A port of ship 2 arrives while the list of ship 1 is open. The change reaches the box they
    // share but must not show here.
    storePort(QStringLiteral("p5"), 60, 2, QStringLiteral("Also elsewhere"));
    EXPECT_EQ(cardTitles(ports), (QStringList{"Antwerp", "Bremen", "Gdansk"}));
    nav()->pop();
    settle();

    DraftSurveyPortListScreen *other = openPorts(2);
    EXPECT_EQ(cardTitles(other), (QStringList{"Elsewhere", "Also elsewhere"}));
    nav()->pop();
    settle();

    // Ship 3 has neither a record nor ports, while the box itself holds five. The empty state
    // depends on the filtered rows, not on the box.
    DraftSurveyPortListScreen *none = openPorts(3);
    EXPECT_TRUE(none->emptyState()->isVisibleTo(none));
    EXPECT_EQ(none->emptyState()->titleLabel()->text(), "No ports");
    EXPECT_EQ(none->emptyState()->subtitleLabel()->text(), "Add some one");
}

TEST_F(ShipPortListsTest, ShipCardOpensItsPortsAndPortCardOpensTheSurveyMenu) {
    storeShip(QStringLiteral("s1"), 77, QStringLiteral("Orrin Star"));
    storePort(QStringLiteral("p1"), 88, 77, QStringLiteral("Rotterdam"));
    DraftSurveyShipListScreen *ships = openShips();
    tapRow(ships->listView(), 0);
    auto *ports = current<DraftSurveyPortListScreen>();
    ASSERT_NE(ports, nullptr);
    // The card hands on the ship's id 77, not its row 0 or its key "s1".
    EXPECT_EQ(ports->shipId(), 77);
    ASSERT_EQ(ports->rowCount(), 1);
    tapRow(ports->listView(), 0);
    auto *menu = current<DraftSurveyMenuScreen>();
    ASSERT_NE(menu, nullptr);
    // The ship id travels on through the port list, and the port adds its own id and name, so the
    // menu knows both.
    EXPECT_EQ(menu->shipId(), 77);
    EXPECT_EQ(menu->portId(), 88);
    EXPECT_EQ(menu->portName(), "Rotterdam");
}

TEST_F(ShipPortListsTest, DraggingTheCardRevealsEditAndDelete) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    DraftSurveyShipListScreen *list = openShips();
    RecordListView *view = list->listView();
    // A wide enough strip keeps the shares below well apart in pixels. With a width of 200 the
    // drags are 40, 150 and 280.
    ASSERT_GT(view->revealWidth(0), 100);
    const struct {
        double share;  // of the way to fully open, leftwards
        bool open;
    } cases[] = {{0.2, false}, {0.75, true}, {1.4, true}};
    for (const auto &c : cases) {
        // Each case begins with a closed card, or the second drag would start from where the first
        // one ended.
        view->closeActions();
        dragRow(view, 0, -int(view->revealWidth(0) * c.share));
        EXPECT_EQ(view->isOpen(0), c.open) << c.share;
        if (c.open) {
            // Once open, the card rests at the full width, also after too short a drag (0.75) or
            // too long a one (1.4).
            EXPECT_EQ(view->offsetOf(0), view->revealWidth(0));
            // The two action areas fill the uncovered strip without a gap or an overlap, with
            // "Delete" against the card's right edge.
            EXPECT_EQ(view->editRect(0).width() + view->deleteRect(0).width(), view->revealWidth(0));
            EXPECT_EQ(view->deleteRect(0).right(), view->cardRect(0).right());
        }
        // The release at the end of a drag must not count as a tap, which would open the ship's
        // ports.
        EXPECT_EQ(current<DraftSurveyShipListScreen>(), list) << "a drag is no tap";
    }
    // Dragging back to the right closes it; a tap on an open card closes it too.
    dragRow(view, 0, view->revealWidth(0));
    EXPECT_FALSE(view->isOpen(0));
    view->openActions(0);
    // The point is 20 pixels inside the top left corner, away from the actions on the right.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->cardRect(0).topLeft() + QPoint(20, 20));
    EXPECT_FALSE(view->isOpen(0));
    // On an open card a tap closes the slide and does nothing else; it does not lead to the port
    // list.
    EXPECT_EQ(current<DraftSurveyShipListScreen>(), list);
}

TEST_F(ShipPortListsTest, ActionsAreReachableByKeyboardAndContextMenu) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    storeShip(QStringLiteral("s2"), 2, QStringLiteral("Two"));
    DraftSurveyShipListScreen *list = openShips();
    RecordListView *view = list->listView();
    // Key presses go to the focus widget, which exists only in an active window.
    window_->activateWindow();
    view->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(view->currentIndex().row(), 0);

    // Down moves to the next card, Left slides it open with "Edit" focused.
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    // The helper sends each key to whichever widget has the focus at that moment. This matters
    // once the card is open, when the focus has moved from the list to an action button.
    key(Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().row(), 1);
    key(Qt::Key_Left);
    EXPECT_TRUE(view->isOpen(1));
    EXPECT_EQ(view->focusedAction(), RecordListView::Action::Edit);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Edit") << "a screen reader hears the action";
    // The focused button lies exactly over the "Edit" area of the card, so a screen reader's
    // highlight matches what is seen.
    EXPECT_EQ(QApplication::focusWidget()->geometry(), view->editRect(1));
    key(Qt::Key_Right);
    EXPECT_EQ(view->focusedAction(), RecordListView::Action::Delete);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Delete");
    key(Qt::Key_Right);  // past "Delete": the card closes
    EXPECT_FALSE(view->isOpen(1));
    // The focus returns to the list when the slide closes; left on a hidden button it would make
    // the next arrow key go nowhere.
    EXPECT_EQ(QApplication::focusWidget(), view);
    key(Qt::Key_Left);
    key(Qt::Key_Escape);
    EXPECT_FALSE(view->isOpen(1));
    EXPECT_EQ(QApplication::focusWidget(), view);
    // "Delete" from the keyboard asks first.
    key(Qt::Key_Left);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    ASSERT_NE(topDeleteDialog(), nullptr);
    QTest::mouseClick(topDeleteDialog()->noButton(), Qt::LeftButton);
    settle();
    // Declining leaves both ships, so the keyboard way asks just as the mouse does.
    EXPECT_EQ(recordBox<Ship>().length(), 2);
    // A screen reader's press on "Edit" of the open card opens the ship's edit page.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Up);
    view->openActions(0);
    ASSERT_TRUE(view->editButton()->isVisible());
    // Presses through the accessibility interface, without a mouse or key event, as assistive
    // technology does.
    QAccessible::queryAccessibleInterface(view->editButton())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(200);  // a pressed button clicks once its press has shown
    settle();
    ASSERT_NE(current<DraftSurveyShipEditScreen>(), nullptr);
    EXPECT_EQ(current<DraftSurveyShipEditScreen>()->shipKey(), "s1");
    EXPECT_FALSE(view->isOpen(0)) << "an action closes the slide";
    nav()->pop();
    settle();
    view->setFocus();

    // The Keyboard reason stands for the menu key rather than a right click, so the menu has to go
    // by the current card and not by what lies under the pointer.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(10, 10), view->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(view, &menuEvent);
    // sendEvent handles the event before it returns, so the menu already exists as a named child
    // of the list.
    auto *menu = view->findChild<QMenu *>(QStringLiteral("slideActionsMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (QAction *a : menu->actions()) names << a->text();
    EXPECT_EQ(names, (QStringList{"Edit", "Delete"}));
    // Runs "Edit" directly. The current card is still row 0, so the page that opens belongs to
    // "s1".
    menu->actions()[0]->trigger();
    menu->close();
    settle();
    auto *edit = current<DraftSurveyShipEditScreen>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->shipKey(), "s1");
}

TEST_F(ShipPortListsTest, EnterOpensTheCurrentCardAndTabPassesTheListAsOneStop) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    storeShip(QStringLiteral("s2"), 2, QStringLiteral("Two"));
    storeShip(QStringLiteral("s3"), 3, QStringLiteral("Three"));
    DraftSurveyShipListScreen *list = openShips();
    RecordListView *view = list->listView();
    window_->activateWindow();
    // Starts one stop before the list, so that the list has to be entered by Tab and is not given
    // the focus directly.
    list->appBar()->backButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view);
    // One Tab leaves the list although it has three cards. Moving between cards is left to the
    // arrow keys, Home and End.
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list->addButton()) << "Tab leaves the list for the add button";
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(view->currentIndex().row(), 2);
    QTest::keyClick(view, Qt::Key_Return);
    auto *ports = current<DraftSurveyPortListScreen>();
    ASSERT_NE(ports, nullptr);
    // The current card is the last of the three, so Return has to open the ship with id 3 and not
    // the first one.
    EXPECT_EQ(ports->shipId(), 3);
}

TEST_F(ShipPortListsTest, DeletingAShipAsksFirstAndKeepsItsPorts) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    storeShip(QStringLiteral("s2"), 2, QStringLiteral("Two"));
    storePort(QStringLiteral("p1"), 10, 1, QStringLiteral("Port of one"));
    DraftSurveyShipListScreen *list = openShips();

    // The first round answers "no": the dialog closes, both ships stay and no success is
    // announced.
    clickDelete(list->listView(), 0);
    ASSERT_NE(topDeleteDialog(), nullptr);
    QTest::mouseClick(topDeleteDialog()->noButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(recordBox<Ship>().length(), 2);
    EXPECT_NE(Toasts::last(), kDeleted);

    // The second round confirms the same row, which still holds ship "s1" because nothing was
    // removed before.
    clickDelete(list->listView(), 0);
    QTest::mouseClick(topDeleteDialog()->deleteButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(cardTitles(list), QStringList{"Two"});
    EXPECT_FALSE(recordBox<Ship>().containsKey(BoxKey(QStringLiteral("s1"))));
    // The port of ship 1 stays in its box after the ship is gone; deleting does not cascade.
    EXPECT_EQ(recordBox<Port>().length(), 1);
    EXPECT_EQ(Toasts::last(), kDeleted);
}

TEST_F(ShipPortListsTest, AFailedDeleteIsNotReportedAsDone) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    storePort(QStringLiteral("p1"), 10, 1, QStringLiteral("Quay"));
    // Both lists share the delete path, so each is tried against its own box. The port case needs
    // no ship box, which the first case has left closed.
    const struct {
        const char *box;
        bool ports;
    } cases[] = {{"shipBox", false}, {"portBox", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        // Clears the toasts of the case before, so that its error cannot pass for the one expected
        // here.
        Toasts::clearAll();
        // The casts give both branches one type, as the two screens have only the base class
        // RecordListPage in common.
        RecordListPage *page = c.ports ? static_cast<RecordListPage *>(openPorts(1))
                                            : static_cast<RecordListPage *>(openShips());
        ASSERT_EQ(page->rowCount(), 1);
        // The box file goes away under the list: the delete cannot be written.
        openedBox(QString::fromLatin1(c.box)).value()->close();
        clickDelete(page->listView(), 0);
        QTest::mouseClick(topDeleteDialog()->deleteButton(), Qt::LeftButton);
        settle();
        EXPECT_NE(Toasts::last(), kDeleted);
        // Silence is not enough: the user has to be told that the delete failed.
        EXPECT_EQ(Toasts::lastKind(), MessageKind::Error);
        nav()->pop();
        settle();
    }
}

TEST_F(ShipPortListsTest, DeletingAPortLeavesTheShip) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    storePort(QStringLiteral("p1"), 10, 1, QStringLiteral("Quay"));
    storePort(QStringLiteral("p2"), 20, 1, QStringLiteral("Pier"));
    // Opens the ship list underneath, so that it is there to be checked after the pop at the end.
    openShips();
    DraftSurveyPortListScreen *ports = openPorts(1);
    clickDelete(ports->listView(), 0);
    QTest::mouseClick(topDeleteDialog()->deleteButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(cardTitles(ports), QStringList{"Pier"});
    EXPECT_FALSE(recordBox<Port>().containsKey(BoxKey(QStringLiteral("p1"))));
    EXPECT_EQ(recordBox<Ship>().length(), 1);
    EXPECT_EQ(Toasts::last(), kDeleted);
    nav()->pop();
    settle();
    // The ship list comes back with its card unchanged after a port was deleted above it.
    EXPECT_EQ(cardTitles(current<DraftSurveyShipListScreen>()), QStringList{"One"});
}

// A user's years of ships: 10,000 records in "shipBox", written as an earlier
// run would have left them.
void seedShipBox(int count) {
    // The path has to be read while the box is still open; the next line closes all of them.
    const QString path = openedBox(QStringLiteral("shipBox")).value()->filePath();
    // The boxes are closed before the file is replaced, so that no open box works on the old
    // content.
    closeAllRecordBoxes();
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        Ship s;
        // Ids rise with i, and the zero-padded keys sort the same way, so record i is expected at
        // row i.
        s.id = 1000000 + i;
        s.title = QStringLiteral("Ship %1").arg(i, 5, 10, QLatin1Char('0'));
        s.lightShip = 4500.0;
        s.created = QStringLiteral("01-03-2025");
        // Each record becomes one encoded frame and the file is simply these frames in a row. This
        // avoids ten thousand separate puts.
        bytes += encodeFrame(BoxKey(QStringLiteral("k%1").arg(i, 5, 10, QLatin1Char('0'))), BoxValue::record(s)).value();
    }
    QFile f(path);
    // ASSERT macros return from the function they stand in, which is why this helper returns void.
    // Truncate drops whatever the file held before.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    // Closing flushes the bytes, so the storage registered next reads the complete file.
    f.close();
    ASSERT_EQ(registerStorage(), QString());
}

TEST_F(ShipPortListsTest, TenThousandShipsOpenQuicklyAndAChangeTouchesOneRow) {
    seedShipBox(10000);
    // Started after the seeding, so it measures the opening of the page and its first settling,
    // not the writing of the file.
    QElapsedTimer timer;
    timer.start();
    DraftSurveyShipListScreen *list = openShips();
    settle();
    const qint64 openMs = timer.elapsed();
    ASSERT_EQ(list->rowCount(), 10000);
    // Widgets, style sheets and all, for the rows of a whole widget tree
    // each took tens of seconds; the painted list takes well under one.
    EXPECT_LT(openMs, 3000);
    // The limit is far below the number of rows: a single widget per card would already give ten
    // thousand.
    EXPECT_LT(list->findChildren<QWidget *>().size(), 60) << "no widgets per card";
    RecordListView *view = list->listView();
    EXPECT_EQ(view->recordModel()->row(9999).title, "Ship 09999");

    RecordListModel *model = list->listModel();
    // The spies are attached after the list has loaded, so its first filling is not counted.
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    // The sum of all five kinds of model signal since the spies were attached. It has to go up by
    // exactly one per change, from 1 to 3, so a reset or an extra update is noticed at once.
    auto quiet = [&] {
        return removed.count() + inserted.count() + changed.count() + moved.count() + reset.count();
    };

    // One delete, by the slide action in the middle of the list.
    clickDelete(view, 5000);
    ASSERT_NE(topDeleteDialog(), nullptr);
    QTest::mouseClick(topDeleteDialog()->deleteButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(removed.count(), 1);
    // The arguments of rowsRemoved are parent, first and last; equal numbers at 1 and 2 mean a
    // single row.
    EXPECT_EQ(removed[0][1].toInt(), 5000);
    EXPECT_EQ(removed[0][2].toInt(), 5000);
    EXPECT_EQ(quiet(), 1) << "only the removal, no reset";
    EXPECT_EQ(list->rowCount(), 9999);
    // The rows below move up by one, so row 5000 now shows the ship that was at 5001.
    EXPECT_EQ(view->recordModel()->row(5000).title, "Ship 05001");
    EXPECT_FALSE(recordBox<Ship>().containsKey(BoxKey(QStringLiteral("k05000"))));

    // One add: one row inserted where its id sorts.
    storeShip(QStringLiteral("new"), 1005000, QStringLiteral("Ship 05000 again"));
    ASSERT_EQ(inserted.count(), 1);
    // Id 1005000 sorts after 1004999 at row 4999 and before 1005001, so the new ship takes the
    // place of the deleted one.
    EXPECT_EQ(inserted[0][1].toInt(), 5000);
    EXPECT_EQ(quiet(), 2);
    // One rename: that row's data.
    storeShip(QStringLiteral("k00007"), 1000007, QStringLiteral("Renamed"));
    // Storing under the existing key "k00007" with the same id replaces the record and keeps its
    // place, so the row is updated and neither removed nor inserted.
    ASSERT_EQ(changed.count(), 1);
    // The arguments of dataChanged are the first and last index touched; both on row 7 means that
    // no other row is repainted.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 7);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 7);
    EXPECT_EQ(quiet(), 3);
    EXPECT_EQ(view->recordModel()->row(7).title, "Renamed");
}

}  // namespace
}  // namespace orrin::test
