/*
 * Sends wheel events to a widget and its parents by hand, and reaches a control's actions, name
 * and value through its QAccessibleInterface, giving an empty result or false where there is no
 * such interface.
 */
#include "user_input.h"

#include <QAccessible>
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace orrin::testing {

QWidget *turnWheel(QWidget *w, int notches) {
    const QPoint global = w->mapToGlobal(w->rect().center());
    // Qt counts 120 per notch and takes negative as towards the user: 2 notches give -240.
    const QPoint delta(0, -120 * notches);
    for (QWidget *at = w; at; at = at->parentWidget()) {
        const QPointF local = at->mapFromGlobal(global);
        QWheelEvent event(local, QPointF(global), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        // Starts out accepted, so a widget passes the wheel on only by ignoring the event.
        event.setAccepted(true);
        QApplication::sendEvent(at, &event);
        if (event.isAccepted()) return at;
        // A dialog's parent is another window, which the wheel must not reach.
        if (at->isWindow()) break;
    }
    return nullptr;
}

QStringList accessibleActions(QWidget *w) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    if (!a || !a->actionInterface()) return {};
    return a->actionInterface()->actionNames();
}

bool runAccessibleAction(QWidget *w, const QString &action) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    if (!a || !a->actionInterface() || !a->actionInterface()->actionNames().contains(action)) return false;
    a->actionInterface()->doAction(action);
    // Lets events the action posted run before the caller checks the result.
    QApplication::processEvents();
    return true;
}

QString accessibleNameOf(QWidget *w) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

QString accessibleValueOf(QWidget *w) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Value) : QString();
}

}  // namespace orrin::testing
