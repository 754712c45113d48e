/*
 * Presses Tab or Shift+Tab for real and follows the window's focus widget, so the result is the
 * order Qt gives at run time. tabStops() gathers the widgets and tabWalk() turns them into spoken
 * names.
 */
#include "tab_walk.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace orrin::testing {

namespace {
// A widget with a focus proxy is passed over, since focus given to it lands on the proxy.
bool isTabStop(QWidget *w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window()) && w->isEnabled() && !w->focusProxy();
}

bool inside(QWidget *root, QWidget *w) { return w && (w == root || root->isAncestorOf(w)); }
}  // namespace

QString spokenName(QWidget *w) {
    if (!w) return QString();
    if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w)) {
        const QString n = a->text(QAccessible::Name);
        if (!n.isEmpty()) return n;
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    return w->accessibleName();
}

QList<QWidget *> tabStops(QWidget *root, QWidget *start, bool backwards, int maxSteps) {
    QList<QWidget *> out;
    QWidget *window = root->window();
    if (!window->isVisible()) window->show();
    QApplication::setActiveWindow(window);
    if (!start) {
        // The focus chain is a ring, so coming back to the window means that no stop was found.
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if (inside(root, w) && isTabStop(w)) {
                start = w;
                break;
            }
    }
    if (!start) return out;
    start->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // Read back rather than assumed to be `start`, which may refuse focus or hand it on.
    QWidget *current = window->focusWidget();
    if (!inside(root, current)) return out;
    out.append(current);
    for (int i = 0; i < maxSteps; ++i) {
        QTest::keyClick(current, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        QWidget *next = window->focusWidget();
        // Leaving `root`, closing the ring at the first stop or not moving ends the walk, with
        // nothing added.
        if (!inside(root, next) || next == out.first() || next == current) break;
        // If C leads back to B, the list reads A, B, C, B.
        if (out.contains(next)) {  // a trap: record where it closes and stop
            out.append(next);
            break;
        }
        out.append(next);
        current = next;
    }
    return out;
}

QStringList tabWalk(QWidget *root, QWidget *start, bool backwards, int maxSteps) {
    QStringList names;
    for (QWidget *w : tabStops(root, start, backwards, maxSteps)) names.append(spokenName(w));
    return names;
}

}  // namespace orrin::testing
