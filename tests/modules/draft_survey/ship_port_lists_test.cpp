// The ship list and the port list: records by ascending id, only the
// ship's own ports, the empty states, the slide actions by mouse, keyboard
// and context menu, the delete confirmation and where a card leads.
#include "ship_port_pages_fixture.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/empty_state.h"
#include "app/controls/list_item_card.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "data/box/box_database.h"
#include "app/controls/slide_action_card.h"
#include "modules/draft_survey/draft_survey_menu_screen.h"
#include "modules/draft_survey/draft_survey_port_list_screen.h"
#include "modules/draft_survey/draft_survey_ship_list_screen.h"
#include "modules/draft_survey/ship_edit_screen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace orrin::test {
namespace {

const QString kDeleted = QStringLiteral("Your data has been successfully deleted!");

QStringList cardTitles(const RecordListPage *page) {
    QStringList out;
    for (SlideActionCard *c : page->cards()) out << static_cast<ListItemCard *>(c->card())->title();
    return out;
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses the card in its middle, moves it `dx` sideways in steps, releases.
void drag(SlideActionCard *card, int dx) {
    QWidget *w = card->card();
    const QPoint start(w->width() / 2, w->height() / 2);
    sendMouse(w, QEvent::MouseButtonPress, start, Qt::LeftButton);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        // The card moves under the pointer: positions are mapped from where it is now.
        const QPoint global = card->mapToGlobal(QPoint(card->width() / 2 + dx * i / steps, start.y()));
        QMouseEvent e(QEvent::MouseMove, QPointF(w->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    const QPoint end = card->mapToGlobal(QPoint(card->width() / 2 + dx, start.y()));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(w->mapFromGlobal(end)), QPointF(end), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

DeleteConfirmDialog *topDeleteDialog() { return qobject_cast<DeleteConfirmDialog *>(DialogHost::top()); }

class ShipPortListsTest : public ShipPortPagesTest {
protected:
    DraftSurveyShipListScreen *openShips() {
        nav()->open<DraftSurveyShipListScreen>();
        return current<DraftSurveyShipListScreen>();
    }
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
    EXPECT_FALSE(list->emptyState()->isVisibleTo(list)) << "the list follows the box at once";
    storeShip(QStringLiteral("b"), 10, QStringLiteral("Ten"));
    storeShip(QStringLiteral("c"), 20, QStringLiteral("Twenty"));
    EXPECT_EQ(cardTitles(list), (QStringList{"Ten", "Twenty", "Thirty"}));
    EXPECT_TRUE(list->listArea()->isVisibleTo(list));
    auto *first = static_cast<ListItemCard *>(list->cards()[0]->card());
    EXPECT_EQ(first->createdText(), "01-03-2025");
    EXPECT_FALSE(first->hasValueLine());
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
    EXPECT_EQ(cardTitles(ports), (QStringList{"Antwerp", "Bremen", "Gdansk"}));
    storePort(QStringLiteral("p5"), 60, 2, QStringLiteral("Also elsewhere"));
    EXPECT_EQ(cardTitles(ports), (QStringList{"Antwerp", "Bremen", "Gdansk"}));
    nav()->pop();
    settle();

    DraftSurveyPortListScreen *other = openPorts(2);
    EXPECT_EQ(cardTitles(other), (QStringList{"Elsewhere", "Also elsewhere"}));
    nav()->pop();
    settle();

    DraftSurveyPortListScreen *none = openPorts(3);
    EXPECT_TRUE(none->emptyState()->isVisibleTo(none));
    EXPECT_EQ(none->emptyState()->titleLabel()->text(), "No ports");
    EXPECT_EQ(none->emptyState()->subtitleLabel()->text(), "Add some one");
}

TEST_F(ShipPortListsTest, ShipCardOpensItsPortsAndPortCardOpensTheSurveyMenu) {
    storeShip(QStringLiteral("s1"), 77, QStringLiteral("Orrin Star"));
    storePort(QStringLiteral("p1"), 88, 77, QStringLiteral("Rotterdam"));
    DraftSurveyShipListScreen *ships = openShips();
    QTest::mouseClick(ships->cards()[0]->card(), Qt::LeftButton);
    auto *ports = current<DraftSurveyPortListScreen>();
    ASSERT_NE(ports, nullptr);
    EXPECT_EQ(ports->shipId(), 77);
    ASSERT_EQ(ports->cards().size(), 1);
    QTest::mouseClick(ports->cards()[0]->card(), Qt::LeftButton);
    auto *menu = current<DraftSurveyMenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shipId(), 77);
    EXPECT_EQ(menu->portId(), 88);
    EXPECT_EQ(menu->portName(), "Rotterdam");
}

TEST_F(ShipPortListsTest, DraggingTheCardRevealsEditAndDelete) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    DraftSurveyShipListScreen *list = openShips();
    SlideActionCard *card = list->cards()[0];
    ASSERT_GT(card->revealWidth(), 100);
    const struct {
        double share;  // of the way to fully open, leftwards
        bool open;
    } cases[] = {{0.2, false}, {0.75, true}, {1.4, true}};
    for (const auto &c : cases) {
        card->close();
        drag(card, -int(card->revealWidth() * c.share));
        EXPECT_EQ(card->isOpen(), c.open) << c.share;
        if (c.open) {
            EXPECT_EQ(card->offset(), card->revealWidth());
            EXPECT_TRUE(card->editButton()->isVisibleTo(card));
            EXPECT_EQ(card->editButton()->width() + card->deleteButton()->width(), card->revealWidth());
        }
        EXPECT_EQ(current<DraftSurveyShipListScreen>(), list) << "a drag is no tap";
    }
    // Dragging back to the right closes it; a tap on an open card closes it too.
    drag(card, card->revealWidth());
    EXPECT_FALSE(card->isOpen());
    card->open();
    QTest::mouseClick(card->card(), Qt::LeftButton);
    EXPECT_FALSE(card->isOpen());
    EXPECT_EQ(current<DraftSurveyShipListScreen>(), list);
}

TEST_F(ShipPortListsTest, ActionsAreReachableByKeyboardAndContextMenu) {
    const Ship s = storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    DraftSurveyShipListScreen *list = openShips();
    SlideActionCard *card = list->cards()[0];
    window_->activateWindow();
    card->card()->setFocus();

    QTest::keyClick(card->card(), Qt::Key_Left);
    EXPECT_TRUE(card->isOpen());
    EXPECT_TRUE(card->editButton()->hasFocus());
    QTest::keyClick(card->editButton(), Qt::Key_Escape);
    EXPECT_FALSE(card->isOpen());

    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(10, 10), card->card()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(card->card(), &menuEvent);
    auto *menu = card->findChild<QMenu *>(QStringLiteral("slideActionsMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (QAction *a : menu->actions()) names << a->text();
    EXPECT_EQ(names, (QStringList{"Edit", "Delete"}));
    menu->actions()[0]->trigger();
    menu->close();
    settle();
    auto *edit = current<DraftSurveyShipEditScreen>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->shipKey(), "s1");
}

TEST_F(ShipPortListsTest, DeletingAShipAsksFirstAndKeepsItsPorts) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    storeShip(QStringLiteral("s2"), 2, QStringLiteral("Two"));
    storePort(QStringLiteral("p1"), 10, 1, QStringLiteral("Port of one"));
    DraftSurveyShipListScreen *list = openShips();

    list->cards()[0]->open();
    QTest::mouseClick(list->cards()[0]->deleteButton(), Qt::LeftButton);
    ASSERT_NE(topDeleteDialog(), nullptr);
    QTest::mouseClick(topDeleteDialog()->noButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(recordBox<Ship>().length(), 2);
    EXPECT_NE(Toasts::last(), kDeleted);

    list->cards()[0]->open();
    QTest::mouseClick(list->cards()[0]->deleteButton(), Qt::LeftButton);
    QTest::mouseClick(topDeleteDialog()->deleteButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(cardTitles(list), QStringList{"Two"});
    EXPECT_FALSE(recordBox<Ship>().containsKey(BoxKey(QStringLiteral("s1"))));
    EXPECT_EQ(recordBox<Port>().length(), 1);
    EXPECT_EQ(Toasts::last(), kDeleted);
}

TEST_F(ShipPortListsTest, AFailedDeleteIsNotReportedAsDone) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    storePort(QStringLiteral("p1"), 10, 1, QStringLiteral("Quay"));
    const struct {
        const char *box;
        bool ports;
    } cases[] = {{"shipBox", false}, {"portBox", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        Toasts::clearAll();
        RecordListPage *page = c.ports ? static_cast<RecordListPage *>(openPorts(1))
                                            : static_cast<RecordListPage *>(openShips());
        ASSERT_EQ(page->cards().size(), 1);
        // The box file goes away under the list: the delete cannot be written.
        openedBox(QString::fromLatin1(c.box)).value()->close();
        page->cards()[0]->open();
        QTest::mouseClick(page->cards()[0]->deleteButton(), Qt::LeftButton);
        QTest::mouseClick(topDeleteDialog()->deleteButton(), Qt::LeftButton);
        settle();
        EXPECT_NE(Toasts::last(), kDeleted);
        EXPECT_EQ(Toasts::lastKind(), MessageKind::Error);
        nav()->pop();
        settle();
    }
}

TEST_F(ShipPortListsTest, DeletingAPortLeavesTheShip) {
    storeShip(QStringLiteral("s1"), 1, QStringLiteral("One"));
    storePort(QStringLiteral("p1"), 10, 1, QStringLiteral("Quay"));
    storePort(QStringLiteral("p2"), 20, 1, QStringLiteral("Pier"));
    openShips();
    DraftSurveyPortListScreen *ports = openPorts(1);
    ports->cards()[0]->open();
    QTest::mouseClick(ports->cards()[0]->deleteButton(), Qt::LeftButton);
    QTest::mouseClick(topDeleteDialog()->deleteButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(cardTitles(ports), QStringList{"Pier"});
    EXPECT_FALSE(recordBox<Port>().containsKey(BoxKey(QStringLiteral("p1"))));
    EXPECT_EQ(recordBox<Ship>().length(), 1);
    EXPECT_EQ(Toasts::last(), kDeleted);
    nav()->pop();
    settle();
    EXPECT_EQ(cardTitles(current<DraftSurveyShipListScreen>()), QStringList{"One"});
}

}  // namespace
}  // namespace orrin::test
