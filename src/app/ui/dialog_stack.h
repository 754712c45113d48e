#pragma once
// The dialogs the host holds open, in opening order (the top one last), and
// what it knows of each.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace orrin::dialog_host {

struct Entry {
    // Held as a QObject: a dialog that is being destroyed is only a QWidget
    // by the time it says so, and must not be seen as a QDialog then.
    QPointer<QObject> dialog;
    QPointer<QWidget> opener;  // had the focus when the dialog opened
    QPointer<QWidget> over;    // centred over this (nullptr: the window)
    QSize base;                // its size when opened
};

QList<Entry> &stack();
// Drops the entries of dialogs that are gone.
void prune();
// Drops the entry of `d`, if any.
void remove(const QObject *d);
QDialog *dialogAt(const Entry &e);
Entry *entryOf(const QObject *d);

// The application window, the one named "appWindow".
QWidget *mainWindow();

bool isSheet(const QWidget *d);
// A dialog drawn inside a window (not a window of its own).
bool isHosted(const QWidget *d);

}  // namespace orrin::dialog_host
