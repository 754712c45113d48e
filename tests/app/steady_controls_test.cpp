// What stays in place under the pointer: an open drop-down's rows keep their
// text where it is whether highlighted or not, a form drop-down keeps its
// width whatever it shows, and a record list shows no hover but where the
// pointer is and marks a dragged card's place while it is dragged.
#include "app/controls/app_combo_box.h"
#include "app/forms/form_choice_box.h"
#include "app/theme/app_themes.h"
#include "app_test_support.h"
#include "app/controls/record_list_model.h"
#include "app/controls/record_list_view.h"
#include "app/theme/app_colors.h"
#include "modules/stowage_plan/log_book_item_dialog.h"
#include "modules/stowage_plan/log_book_items_controller.h"
#include "app/ui/dialogs.h"
#include "contrast.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace orrin {
namespace {

class SteadyControlsTest : public ::testing::Test {
protected:
    void TearDown() override { AppThemes::instance().setMode(ThemeMode::Light); }
    test::ScreenTestEnv env;
};

// A place given in the widget's own units, in the pixels of its picture
// (twice as many at a scale of 2).
QPoint px(const QImage &img, QPoint p) { return p * img.devicePixelRatio(); }
QRect px(const QImage &img, const QRect &r) {
    const qreal k = img.devicePixelRatio();
    return QRect(r.topLeft() * k, r.size() * k);
}

// The leftmost pixel of `row` in `img` that stands out from the row's own
// background (the pixel at its left end), in the widget's units; -1 when none.
int firstInkX(const QImage &img, const QRect &logicalRow) {
    const QRect row = px(img, logicalRow);
    const QColor background = img.pixelColor(row.left() + 1, row.center().y());
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top() + 2; y < row.bottom() - 1; ++y)
            if (testing::contrastRatio(img.pixelColor(x, y), background) > 1.6) return int(x / img.devicePixelRatio());
    return -1;
}

const QStringList kHolds{"CH 1", "CH 2", "CH 3", "CH 4"};

TEST_F(SteadyControlsTest, AnOpenDropDownKeepsEachRowsTextInPlaceWhenItIsHighlighted) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        QWidget host;
        auto *lay = new QVBoxLayout(&host);
        auto *box = new FormChoiceBox(QStringLiteral("Make a choice"), &host);
        lay->addWidget(box);
        AppComboBox *combo = box->comboBox();
        combo->addItems(kHolds);
        combo->setCurrentIndex(1);
        host.resize(360, 140);
        host.show();
        QApplication::processEvents();
        combo->showPopup();
        QApplication::processEvents();
        QAbstractItemView *list = combo->view();
        ASSERT_TRUE(list->isVisible());
        auto inkOfRow = [&](int row) {
            const QImage img = list->viewport()->grab().toImage();
            const QRect r = list->visualRect(list->model()->index(row, 0));
            return firstInkX(img, r);
        };
        // Row 1 is the current row and highlighted; row 0 is neither.
        if (!qEnvironmentVariableIsEmpty("ORRIN_SCREENSHOT_DIR"))
            list->grab().save(qEnvironmentVariable("ORRIN_SCREENSHOT_DIR") +
                              (mode == ThemeMode::Dark ? "/drop-down-list-dark.png" : "/drop-down-list-light.png"));
        const int highlighted = inkOfRow(1);
        const int plain = inkOfRow(0);
        ASSERT_GE(highlighted, 0);
        ASSERT_GE(plain, 0);
        EXPECT_NEAR(highlighted, plain, 1);
        // The highlight moves to row 0: its text stays where it was.
        list->setCurrentIndex(list->model()->index(0, 0));
        QApplication::processEvents();
        EXPECT_NEAR(inkOfRow(0), plain, 1);
        EXPECT_NEAR(inkOfRow(1), plain, 1);
        combo->hidePopup();
    }
}

// The add dialog of a stowage entry: its parameter drop-down (and so the
// dialog) keeps its width whatever parameter it shows, short or long, and
// after its list was opened.
TEST_F(SteadyControlsTest, TheParameterDropDownKeepsItsWidthAcrossItsChoices) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        auto window = test::makeWindow(1280, 800);
        LogBookItemsController controller(QStringLiteral("steadyPort"));
        LogBookItemDialog *dialog = showAddItemDialog(&controller, window.get());
        ASSERT_NE(dialog, nullptr);
        QApplication::processEvents();
        FormChoiceBox *field = dialog->choiceField();
        ASSERT_NE(field, nullptr);
        AppComboBox *combo = field->comboBox();
        const int comboWidth = combo->width();
        const int dialogWidth = dialog->width();
        for (int i = 1; i < combo->count(); ++i) {
            SCOPED_TRACE(combo->itemText(i).toStdString());
            combo->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_EQ(combo->width(), comboWidth);
            EXPECT_EQ(dialog->width(), dialogWidth);
            combo->showPopup();
            QApplication::processEvents();
            combo->hidePopup();
            QApplication::processEvents();
            EXPECT_EQ(combo->width(), comboWidth);
            EXPECT_EQ(dialog->width(), dialogWidth);
        }
        DialogHost::closeAll();
        QApplication::processEvents();
    }
}

// A list of four stowage entries that moves its cards where a drag drops them.
struct EntryList {
    QWidget page;
    RecordListModel model;
    RecordListView *view;
    std::vector<RecordRow> rows;

    EntryList() {
        RecordListStyle style;
        style.kind = RecordCardKind::Entry;
        style.minHeight = 0;
        style.gapBelow = 12;
        style.slideActions = true;
        style.reorderable = true;
        page.setObjectName(QStringLiteral("page"));
        page.setAttribute(Qt::WA_StyledBackground);
        page.setStyleSheet(QStringLiteral("QWidget#page { background: %1; }").arg(AppThemes::current().background.name()));
        auto *lay = new QVBoxLayout(&page);
        lay->setContentsMargins(16, 16, 16, 0);
        view = new RecordListView(&model, style, &page);
        lay->addWidget(view);
        for (int i = 0; i < 4; ++i) {
            RecordRow row;
            row.key = QString::number(i);
            row.title = QStringLiteral("1%1.5").arg(i);
            row.subtitle = QStringLiteral("Draft F, m");
            rows.push_back(row);
        }
        model.setRows(rows);
        QObject::connect(view, &RecordListView::moveRequested, view, [this](int from, int to) {
            RecordRow moved = rows[std::size_t(from)];
            rows.erase(rows.begin() + from);
            rows.insert(rows.begin() + (to > from ? to - 1 : to), moved);
            model.setRows(rows);
        });
        page.resize(420, 640);
        page.show();
        QApplication::processEvents();
    }

    // The pointer at `at`, as the window system reports it: a hover move, then a mouse move.
    void movePointer(QPoint at, Qt::MouseButtons buttons) {
        QWidget *w = view->viewport();
        QHoverEvent hover(QEvent::HoverMove, QPointF(at), QPointF(w->mapToGlobal(at)), QPointF(at));
        QApplication::sendEvent(w, &hover);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    void press(QPoint at) {
        QWidget *w = view->viewport();
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void release(QPoint at) {
        QWidget *w = view->viewport();
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Presses the handle of `row` and moves it to `end` in steps, over the cards between.
    void dragTo(int row, QPoint end) {
        const QPoint start = view->handleRect(row).center();
        movePointer(start, Qt::NoButton);
        press(start);
        for (int i = 1; i <= 8; ++i) movePointer(start + (end - start) * i / 8, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The colour inside a card, left of its texts.
    QColor insideCard(const QImage &img, int row) const {
        const QRect card = view->cardRect(row);
        return img.pixelColor(px(img, QPoint(card.left() + 6, card.center().y())));
    }
};

const QColor &plainCard() { return AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight; }

// Dragging the last card to the top: the cards move under the still
// pointer, and the hover look stays with the card under it (none of the
// cards the drag passed keeps it).
TEST_F(SteadyControlsTest, AfterADragOnlyTheCardUnderThePointerShowsTheHover) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        EntryList list;
        const QPoint end(list.view->handleRect(3).center().x(), list.view->cardRect(0).top() + 4);
        list.dragTo(3, end);
        list.release(end);
        QApplication::processEvents();
        ASSERT_EQ(list.model.row(0).title, QStringLiteral("13.5"));
        const QImage img = list.view->viewport()->grab().toImage();
        for (int row = 1; row < 4; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(list.insideCard(img, row).name().toStdString(), plainCard().name().toStdString());
        }
    }
}

// While a card is dragged by its handle its place shows live: the card
// under the pointer, and a line where it would land, 3:1 on the page.
TEST_F(SteadyControlsTest, ADraggedCardShowsUnderThePointerAndWhereItWouldLand) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        EntryList list;
        const QRect last = list.view->cardRect(3);
        const QPoint end(list.view->handleRect(0).center().x(), last.bottom() + 6 + last.height() / 2 + 16);
        ASSERT_LT(end.y() + last.height() / 2, list.view->viewport()->height());
        list.dragTo(0, end);
        ASSERT_EQ(list.view->dropPosition(), 4);
        const QImage img = list.view->viewport()->grab().toImage();
        if (!qEnvironmentVariableIsEmpty("ORRIN_SCREENSHOT_DIR"))
            img.save(qEnvironmentVariable("ORRIN_SCREENSHOT_DIR") +
                     (mode == ThemeMode::Dark ? "/entry-drag-dark.png" : "/entry-drag-light.png"));
        // The card, under the pointer.
        EXPECT_EQ(img.pixelColor(px(img, QPoint(last.left() + 6, end.y()))).name().toStdString(),
                  plainCard().name().toStdString());
        // The line in the gap below the last card.
        const QImage line = img.copy(px(img, QRect(last.left() + 20, last.bottom() + 3, 40, 6)));
        EXPECT_GE(testing::strongestContrast(line, AppThemes::current().background), 3.0);
        list.release(end);
        QApplication::processEvents();
        EXPECT_EQ(list.model.row(3).title, QStringLiteral("10.5"));
    }
}

}  // namespace
}  // namespace orrin
