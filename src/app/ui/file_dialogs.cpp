/*
 * Runs the file and folder choosers through one helper, which notes the focus widget and its
 * window, blocks in QFileDialog::exec() and then gives activation and focus back. The two public
 * functions differ only in file mode and name filter. A cancelled chooser yields an empty string.
 */
#include "app/ui/file_dialogs.h"

#include "app/ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

namespace orrin {

namespace {

QWidget *applicationWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("appWindow") && w->isVisible()) return w;
    return nullptr;
}

// Activates `window` and puts the focus back on `opener`, or into the top
// dialog when the opener is gone or hidden.
void giveFocusBack(QWidget *window, QWidget *opener) {
    if (window) {
        window->raise();
        window->activateWindow();
    }
    // The window test keeps the focus out of other windows; with a null `window` it fails here and
    // below, so nothing gets the focus.
    if (opener && opener->isVisible() && opener->isEnabled() && opener->window() == window) {
        opener->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QDialog *top = DialogHost::top(); top && top->isVisible() && top->window() == window) {
        QWidget *f = top->focusWidget();
        if (f && f != top && f->isVisible() && f->isEnabled()) {
            f->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The focus chain is a ring, so coming back to `top` ends the search.
        for (QWidget *w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain())
            if (top->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
    }
}

QString runFileDialog(QFileDialog::FileMode mode, const QString &startFolder, const QString &nameFilter,
                      QWidget *from) {
    // Guarded pointers, since exec() runs an event loop in which the opener or its window may be
    // deleted.
    QPointer<QWidget> opener = QApplication::focusWidget();
    if (!opener || (from && opener->window() != from->window())) opener = from;
    QWidget *anchor = from ? from : opener.data();
    QPointer<QWidget> window = anchor ? anchor->window() : QApplication::activeWindow();
    if (!window) window = applicationWindow();

    QString picked;
    {
        // The inner block destroys the dialog before giveFocusBack() runs, so it can't hold the
        // focus any more.
        QFileDialog dialog(window, QString(), startFolder, nameFilter);
        dialog.setFileMode(mode);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (mode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            picked = dialog.selectedFiles().constFirst();
    }
    giveFocusBack(window, opener);
    return picked;
}

}  // namespace

QString chooseExistingFolder(const QString &startFolder, QWidget *from) {
    return runFileDialog(QFileDialog::Directory, startFolder, QString(), from);
}

QString chooseFileToOpen(const QString &startFolder, const QString &nameFilter, QWidget *from) {
    return runFileDialog(QFileDialog::ExistingFile, startFolder, nameFilter, from);
}

}  // namespace orrin
