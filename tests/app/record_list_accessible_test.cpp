// A record list as a screen reader meets it: the rows of a long list are
// reachable one by one, each offers what a tap and the card's slide actions
// do, and the interfaces made for it go with the rows and the view.
#include "app/controls/record_list_accessible.h"
#include "app/controls/record_list_model.h"
#include "app/controls/record_list_view.h"
#include "app_test_support.h"
#include "record_list_driver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

namespace orrin {
namespace {

// Model and view sit behind pointers so that a test can build them with its own row count and
// style, and can destroy the view early to see what goes with it.
class RecordListAccessibleTest : public ::testing::Test {
protected:
    // The view is shown and the events are run before a test looks at it, so that it has a real
    // 400 x 600 viewport to judge which rows are offscreen.
    void build(int count, const RecordListStyle &style) {
        model = std::make_unique<RecordListModel>();
        model->setRows(test::shipRows(count));
        view = std::make_unique<RecordListView>(model.get(), style);
        view->resize(400, 600);
        view->show();
        QApplication::processEvents();
    }
    // The view works on a raw pointer to the model, so it goes first. Resetting a view that a test
    // has already dropped does nothing.
    void TearDown() override {
        view.reset();
        model.reset();
    }
    static RecordListStyle sliding() {
        RecordListStyle s;
        s.slideActions = true;
        return s;
    }
    test::ScreenTestEnv env;
    std::unique_ptr<RecordListModel> model;
    std::unique_ptr<RecordListView> view;
};

TEST_F(RecordListAccessibleTest, TheLastOfTenThousandRowsIsReachedAloneAndOpensAsATap) {
    build(10000, sliding());
    // The count of live row interfaces is not tied to this view, so the tests compare against the
    // value found at the start rather than against zero.
    const int before = liveRecordRowInterfaces();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->childCount(), 10000);
    // Valid children run from 0 to 9999; an index equal to the count gives null.
    EXPECT_EQ(list->child(10000), nullptr);
    QAccessibleInterface *last = list->child(9999);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(liveRecordRowInterfaces(), before + 1) << "one row asked for, one interface made";
    EXPECT_EQ(list->child(9999), last) << "asked again, the same interface";
    EXPECT_EQ(liveRecordRowInterfaces(), before + 1);
    EXPECT_EQ(last->role(), QAccessible::ListItem);
    EXPECT_EQ(last->text(QAccessible::Name), "Ship 9999");
    EXPECT_EQ(last->text(QAccessible::Description), "Date 07-03-2025");
    EXPECT_EQ(list->indexOfChild(last), 9999);
    EXPECT_TRUE(last->state().offscreen) << "far below the viewport";
    // Asking for row 0 makes a second interface, which is why the count is not compared again
    // after this.
    EXPECT_FALSE(list->child(0)->state().offscreen);

    QSignalSpy opened(view.get(), &RecordListView::opened);
    ASSERT_TRUE(test::doRowAction(view.get(), 9999));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), 9999);
    EXPECT_EQ(view->currentIndex().row(), 9999) << "the pressed row becomes the current one, as after a tap";

    // Edit and Delete go to different rows, so a signal sent with the wrong row, or the two
    // actions swapped, would show.
    QSignalSpy edits(view.get(), &RecordListView::editRequested);
    QSignalSpy deletes(view.get(), &RecordListView::deleteRequested);
    ASSERT_TRUE(test::doRowAction(view.get(), 5000, "Edit"));
    ASSERT_TRUE(test::doRowAction(view.get(), 5001, "Delete"));
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.at(0).at(0).toInt(), 5000);
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes.at(0).at(0).toInt(), 5001);
    EXPECT_EQ(opened.size(), 1) << "an action is not an open";
}

TEST_F(RecordListAccessibleTest, AListWithoutSlideActionsOffersOnlyThePress) {
    build(3, RecordListStyle{});
    EXPECT_EQ(test::rowActionNames(view.get(), 1), QStringList{QAccessibleActionInterface::pressAction()});
    QSignalSpy edits(view.get(), &RecordListView::editRequested);
    QAccessibleInterface *row = test::accessibleRow(view.get(), 1);
    // The action is called directly although the row does not offer it: an unknown name must be
    // ignored. Events are run before counting, since a row's action may arrive through the event
    // queue.
    row->actionInterface()->doAction("Edit");
    QApplication::processEvents();
    EXPECT_EQ(edits.size(), 0);
}

TEST_F(RecordListAccessibleTest, AnOpenSlideClosesWhenItsRowIsPressed) {
    build(3, sliding());
    view->openActions(1);
    ASSERT_TRUE(view->isOpen(1));
    QSignalSpy opened(view.get(), &RecordListView::opened);
    ASSERT_TRUE(test::doRowAction(view.get(), 1));
    // One press does both things: it opens the record and closes the slide.
    EXPECT_EQ(opened.size(), 1);
    EXPECT_FALSE(view->isOpen(1));
}

TEST_F(RecordListAccessibleTest, RowInterfacesGoWithTheirRowsAndTheView) {
    build(50, sliding());
    const int before = liveRecordRowInterfaces();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view.get());
    for (int i = 0; i < 50; ++i) ASSERT_NE(list->child(i), nullptr);
    EXPECT_EQ(liveRecordRowInterfaces(), before + 50);

    // Rows change while a screen reader holds their interfaces: the held
    // ones go, a press queued on a row that has gone opens nothing, one
    // queued on a row that moved opens that same record at its new place.
    const QAccessible::Id held = QAccessible::uniqueId(list->child(10));
    // Both presses are made before the rows change but are delivered by the later processEvents.
    // Row 10 is erased in between, so its press is dropped; row 49 moves up to 48, so the single
    // signal carries 48 while the title there is still "Ship 49".
    QSignalSpy opened(view.get(), &RecordListView::opened);
    list->child(10)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    list->child(49)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto rows = test::shipRows(50);
    rows.erase(rows.begin() + 10);
    model->setRows(rows);
    QApplication::processEvents();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), 48);
    EXPECT_EQ(model->row(48).title, "Ship 49");
    // The interface is looked up by its id because a kept pointer would dangle once the interface
    // is deleted; an id that is no longer registered gives null.
    EXPECT_EQ(QAccessible::accessibleInterface(held), nullptr);
    // All fifty interfaces are gone, including those of rows 0 to 9, which neither moved nor
    // changed.
    EXPECT_EQ(liveRecordRowInterfaces(), before);
    // The list's own interface outlives the change and makes row interfaces afresh on request, now
    // reading the new rows: index 10 holds what was row 11.
    ASSERT_NE(list->child(10), nullptr);
    EXPECT_EQ(list->child(10)->text(QAccessible::Name), "Ship 11");
    EXPECT_EQ(list->child(48)->text(QAccessible::Name), "Ship 49");
    // Row 10 was asked for twice and row 48 once, yet two interfaces exist, as a repeated request
    // reuses the first.
    EXPECT_EQ(liveRecordRowInterfaces(), before + 2);

    // The list interface belongs to the view, so it must not be used after this reset.
    view.reset();
    EXPECT_EQ(liveRecordRowInterfaces(), before) << "the view takes its rows' interfaces with it";
}

}  // namespace
}  // namespace orrin
