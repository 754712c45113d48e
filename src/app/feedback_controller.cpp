/*
 * Builds the feedback mail from the form's text fields, sends it on a worker thread and comes back
 * with the outcome. sendFeedbackMail() raises isSending and hands the job to the watcher, whose
 * finished signal leads to finish(). That lowers the flag, shows a toast and emits sendFinished. A
 * sent mail empties the form; a failed one leaves it as typed, so the user can try again.
 */
#include "app/feedback_controller.h"

#include "app/build_settings.h"
#include "app/ui/overlays.h"

#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>

namespace orrin {

FeedbackController::FeedbackController() : account_(buildMailAccount()) {
    connect(&watcher_, &QFutureWatcher<MailResult>::finished, this, [this] { finish(watcher_.result()); });
}

MailMessage FeedbackController::composeFeedback(const QString &senderName, const QString &topic) const {
    MailMessage m;
    m.fromName = senderName;
    m.from = account_.user;
    m.to = account_.user;
    m.subject = QStringLiteral("(Keelbook Solvan): ") + topic;
    m.body = QStringLiteral("Name: ") + nameField.text().trimmed() + QStringLiteral("\nEmail Address: ") +
             emailField.text().trimmed() + QStringLiteral("\nMessage: ") + messageField.text().trimmed();
    return m;
}

bool FeedbackController::sendFeedbackMail(const QString &senderName, const QString &topic) {
    if (isSending.get()) return false;
    isSending.set(true);
    const MailMessage message = composeFeedback(senderName, topic);
    // The worker gets its own copies, so a setMailAccount() or an edit in the form during the send
    // cannot reach it.
    const MailAccount account = account_;
    watcher_.setFuture(QtConcurrent::run([account, message] { return sendMail(account, message); }));
    return true;
}

void FeedbackController::finish(const MailResult &result) {
    // Lowered before sendFinished is emitted, so a listener may start the next send at once.
    isSending.set(false);
    if (result.sent()) {
        Toasts::success(QStringLiteral("Your email has been sent successfully!"));
        nameField.clear();
        emailField.clear();
        selectedTopic.set(QString());
        messageField.clear();
    } else {
        // Refused or never delivered: either way the user must know the letter
        // did not go. The reason goes to the console (it never holds the password).
        std::fprintf(stderr, "Feedback mail not sent: %s\n", qPrintable(result.detail));
        Toasts::error(QStringLiteral("There was an error, the letter was not sent!"));
    }
    emit sendFinished(result.sent());
}

}  // namespace orrin
