#pragma once
// The state of the feedback page and the sending of its mail. The mail goes
// from the support mailbox, with the typed name as display name, to the
// support mailbox; it is sent off the user-interface thread, one at a time,
// with a time limit, and its outcome shows in a toast.
#include "app/controls/text_field_controller.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "io/smtp_mail.h"

#include <QFutureWatcher>
#include <QStringList>
#include <functional>

namespace orrin {

class FeedbackController : public Controller {
    Q_OBJECT
public:
    FeedbackController();

    TextFieldController nameField;
    TextFieldController emailField;
    TextFieldController messageField;
    Observable<QString> selectedTopic{QString()};
    ObservableBool isSending{false};
    const QStringList topics{QStringLiteral("Support"), QStringLiteral("Questions and suggestions"),
                             QStringLiteral("Collaboration"), QStringLiteral("Advertisement")};

    // The mail of the form as it stands.
    MailMessage composeFeedback(const QString &senderName, const QString &topic) const;
    // Sends it; false when a send is already running.
    bool sendFeedbackMail(const QString &senderName, const QString &topic);

    // The account used (default: the build's settings).
    void setMailAccount(const MailAccount &account) { account_ = account; }
    const MailAccount &mailAccount() const { return account_; }

signals:
    void sendFinished(bool sent);

private:
    void finish(const MailResult &result);
    MailAccount account_;
    QFutureWatcher<MailResult> watcher_;
};

}  // namespace orrin
