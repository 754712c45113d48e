#pragma once
// Answers the next file dialog (a real QFileDialog, drawn by Qt: set
// Qt::AA_DontUseNativeDialogs) as a user does: Escape, or a path put into its
// name field and Return. It records what it saw of the dialog; a dialog
// still open after five seconds is rejected, so that a fault fails the test
// instead of hanging it. Arm it before the call that opens the dialog.
#include <QString>
#include <QTimer>

namespace orrin::testing {

class FileDialogAnswer {
public:
    // An empty `path` cancels with Escape.
    explicit FileDialogAnswer(QString path = QString());
    bool answered() const { return answered_; }
    bool sawModal() const { return sawModal_; }

private:
    void tick();

    QString path_;
    bool answered_ = false;
    bool sawModal_ = false;
    int ticks_ = 0;
    QTimer poll_;  // stops with the answer
};

}  // namespace orrin::testing
