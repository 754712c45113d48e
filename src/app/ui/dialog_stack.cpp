/*
 * Keeps one application-wide list of open dialogs and finds entries by object address; the guarded
 * pointers turn null when a dialog is destroyed, and such entries stay listed until prune() or
 * remove() drops them.
 */
#include "app/ui/dialog_stack.h"

#include <QApplication>
#include <algorithm>

namespace orrin::dialog_host {

QList<Entry> &stack() {
    static QList<Entry> s;
    return s;
}

void prune() {
    stack().erase(std::remove_if(stack().begin(), stack().end(), [](const Entry &e) { return !e.dialog; }),
                  stack().end());
}

void remove(const QObject *d) {
    stack().erase(std::remove_if(stack().begin(), stack().end(),
                                 [d](const Entry &e) { return !e.dialog || e.dialog.data() == d; }),
                  stack().end());
}

QDialog *dialogAt(const Entry &e) { return static_cast<QDialog *>(e.dialog.data()); }

// The result points into the list itself: an append or removal may invalidate it, so use it before
// the stack changes.
Entry *entryOf(const QObject *d) {
    for (Entry &e : stack())
        if (e.dialog.data() == d) return &e;
    return nullptr;
}

QWidget *mainWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("appWindow")) return w;
    return nullptr;
}

bool isSheet(const QWidget *d) { return d->property("bottomSheet").toBool(); }
bool isHosted(const QWidget *d) { return d->property("orrinSurface").toBool() && !d->isWindow(); }

}  // namespace orrin::dialog_host
