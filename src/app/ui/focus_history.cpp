/*
 * Listens to the application's focus changes from startup and keeps up to eight distinct widgets,
 * which focusBefore() searches from the newest when the focus is already inside the asking widget.
 */
#include "app/ui/focus_history.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace orrin {

namespace {

QList<QPointer<QWidget>> &focusHistory() {
    static QList<QPointer<QWidget>> h;
    return h;
}

// Notes every widget that gets the focus (through the application's own
// signal: no filter on every event).
void noteFocus(QWidget *, QWidget *now) {
    if (!now) return;
    QList<QPointer<QWidget>> &list = focusHistory();
    // Dropping deleted widgets and the earlier place of `now` first leaves the eight places to
    // live, distinct widgets.
    list.removeAll(QPointer<QWidget>());
    list.removeAll(QPointer<QWidget>(now));
    list.append(now);
    while (list.size() > 8) list.removeFirst();
}

void watchFocus() {
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QApplication::focusChanged, app, &noteFocus);
}
Q_COREAPP_STARTUP_FUNCTION(watchFocus)

}  // namespace

QWidget *focusBefore(QWidget *inside) {
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !inside->isAncestorOf(focus)) return focus;
    const QList<QPointer<QWidget>> &list = focusHistory();
    // With A, then B noted and B inside, the answer is A.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && !inside->isAncestorOf(*it) && *it != inside) return *it;
    return nullptr;
}

}  // namespace orrin
