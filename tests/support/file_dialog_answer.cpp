/*
 * Polls for an active modal file dialog and answers it with key presses; the timer can fire while
 * the dialog's own event loop holds up the caller.
 */
#include "file_dialog_answer.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace orrin::testing {

FileDialogAnswer::FileDialogAnswer(QString path) : path_(std::move(path)) {
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { tick(); });
    poll_.start(20);
}

void FileDialogAnswer::tick() {
    auto *fd = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    // 250 ticks of 20 ms make the five seconds.
    if (++ticks_ > 250) {
        poll_.stop();
        if (fd) fd->reject();
        return;
    }
    // Once answered, a dialog that stays open is tried again on ticks divisible by 25, half a
    // second apart.
    if (!fd || !fd->isVisible() || (answered_ && ticks_ % 25)) return;  // answered: again after a while
    sawModal_ = fd->isModal();
    if (path_.isEmpty()) {
        QTest::keyClick(fd->focusWidget() ? fd->focusWidget() : fd, Qt::Key_Escape);
    } else {
        auto *name = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) return;
        name->setFocus();
        name->setText(path_);  // whole: typed, the completer would pick as it goes
        QTest::keyClick(name, Qt::Key_Return);
    }
    answered_ = true;
}

}  // namespace orrin::testing
