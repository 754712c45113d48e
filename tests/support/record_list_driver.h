#pragma once
// Drives a record list (RecordListView) as a user does: the mouse on its
// viewport at the place of a card or of a slide action, the keys on the view.
#include "app/controls/record_list_model.h"
#include "app/controls/record_list_view.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <vector>

namespace orrin::test {

// `count` rows "Ship 0", "Ship 1", ... keyed by their number, all of one date.
inline std::vector<RecordRow> shipRows(int count) {
    std::vector<RecordRow> rows;
    rows.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        RecordRow r;
        r.key = QString::number(i);
        r.title = QStringLiteral("Ship %1").arg(i);
        r.date = QStringLiteral("07-03-2025");
        rows.push_back(r);
    }
    return rows;
}

// The row whose card shows `title` (-1: none).
inline int rowOfTitle(const RecordListView *view, const QString &title) {
    return view->recordModel()->titles().indexOf(title);
}

// The middle of a row's card, scrolled into view first.
inline QPoint cardCentre(RecordListView *view, int row) {
    view->scrollTo(view->model()->index(row, 0));
    QApplication::processEvents();
    return view->cardRect(row).center();
}

inline void tapRow(RecordListView *view, int row) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cardCentre(view, row));
}

inline void sendViewportMouse(RecordListView *view, QEvent::Type type, QPoint at, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
    QWidget *w = view->viewport();
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses a card in its middle, moves `dx` sideways in steps, releases.
inline void dragRow(RecordListView *view, int row, int dx) {
    const QPoint start = cardCentre(view, row);
    sendViewportMouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i)
        sendViewportMouse(view, QEvent::MouseMove, start + QPoint(dx * i / steps, 0), Qt::NoButton, Qt::LeftButton);
    sendViewportMouse(view, QEvent::MouseButtonRelease, start + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
}

// Slides a card open by dragging it all the way, then clicks one of its actions.
inline void clickAction(RecordListView *view, int row, RecordListView::Action action) {
    if (!view->isOpen(row)) dragRow(view, row, -view->revealWidth(row) - 10);
    const QRect r = action == RecordListView::Action::Edit ? view->editRect(row) : view->deleteRect(row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}
inline void clickEdit(RecordListView *view, int row) { clickAction(view, row, RecordListView::Action::Edit); }
inline void clickDelete(RecordListView *view, int row) { clickAction(view, row, RecordListView::Action::Delete); }

// What a screen reader says as the arrow keys walk the list from its first
// card down to its last: the name of the focused row at each step.
inline QStringList spokenRowsByArrows(RecordListView *view) {
    QStringList out;
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Home);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; list && i <= view->model()->rowCount(); ++i) {
        QAccessibleInterface *row = list->focusChild();
        const QString name = row ? row->text(QAccessible::Name) : QString();
        if (!out.isEmpty() && out.last() == name) break;
        out << name;
        QTest::keyClick(view, Qt::Key_Down);
    }
    return out;
}

// The interface a screen reader gets for `row` of the list.
inline QAccessibleInterface *accessibleRow(RecordListView *view, int row) {
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    return list ? list->child(row) : nullptr;
}

// The names of the actions a screen reader offers on `row`.
inline QStringList rowActionNames(RecordListView *view, int row) {
    QAccessibleInterface *item = accessibleRow(view, row);
    return item && item->actionInterface() ? item->actionInterface()->actionNames() : QStringList();
}

// Runs the action `name` ("Press" by default) of `row` as a screen reader or
// voice control does, then lets it take effect. False when the row offers no
// such action.
inline bool doRowAction(RecordListView *view, int row, const QString &name = QAccessibleActionInterface::pressAction()) {
    QAccessibleInterface *item = accessibleRow(view, row);
    if (!item || !item->actionInterface() || !item->actionInterface()->actionNames().contains(name)) return false;
    item->actionInterface()->doAction(name);
    QApplication::processEvents();
    QApplication::processEvents();
    return true;
}

// Presses a card's drag handle, moves it to `y` (viewport) and releases.
inline void dragHandle(RecordListView *view, int row, int y, int *dropSeen = nullptr) {
    const QPoint start = view->handleRect(row).center();
    sendViewportMouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    const QPoint end(start.x(), y);
    for (int i = 1; i <= 4; ++i)
        sendViewportMouse(view, QEvent::MouseMove, start + (end - start) * i / 4, Qt::NoButton, Qt::LeftButton);
    if (dropSeen) *dropSeen = view->dropPosition();
    sendViewportMouse(view, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

}  // namespace orrin::test
