/*
 * Grabs the window and paints its visible dialogs over it in order of nesting, after a short wait
 * that lets pending events and painting finish.
 */
#include "window_shot.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <algorithm>

namespace orrin::testing {

QImage windowWithDialogs(QWidget *window) {
    QCoreApplication::processEvents();
    QTest::qWait(30);
    QPixmap shot = window->grab();
    QPainter p(&shot);
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    // Dialogs opened from dialogs stand above them.
    auto depth = [](QWidget *w) {
        // Counts the windows above `w`: a dialog of the main window gets 1, a picker opened from
        // that dialog 2, so the picker is drawn later.
        int n = 0;
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) n += p->isWindow() ? 1 : 0;
        return n;
    };
    QList<QDialog *> dialogs;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible()) dialogs.append(d);
    for (QWidget *w : window->findChildren<QDialog *>())
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible() && d->isWindow() && !dialogs.contains(d))
            dialogs.append(d);
    std::stable_sort(dialogs.begin(), dialogs.end(), [&](QWidget *a, QWidget *b) { return depth(a) < depth(b); });
    // Turns the screen position into one inside the shot.
    for (QDialog *d : dialogs) p.drawPixmap(d->geometry().topLeft() - origin, d->grab());
    p.end();
    return shot.toImage();
}

}  // namespace orrin::testing
