#pragma once
// One plain-text mail sent over SMTP with TLS from the first byte (smtps,
// port 465), through libcurl: the server's certificate and host name are
// always verified, and mail is never sent without TLS. Blocking: call it
// off the user-interface thread.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace orrin {

struct MailAccount {
    QString host;
    int port = 465;
    QString user;      // the login, also the mailbox the mail comes from and goes to
    QString password;
    QString caFile;    // extra trust anchors (PEM); the system's store when empty
    int timeoutSeconds = 60;
};

struct MailMessage {
    QString fromName;  // display name; control characters are dropped
    QString from;      // address
    QString to;        // address
    QString subject;
    QString body;      // lines separated by "\n"
};

enum class MailOutcome { Sent, Refused, ConnectionFailed };

struct MailResult {
    MailOutcome outcome = MailOutcome::ConnectionFailed;
    QString detail;  // libcurl's description of a failure; never holds the password
    bool sent() const { return outcome == MailOutcome::Sent; }
};

// The display name as a header may carry it: CR, LF, NUL and every other
// control character removed; a quoted string when it is ASCII and holds no
// "=?", else UTF-8 encoded words (RFC 2047). Empty for a name that is empty once cleaned.
QByteArray encodeDisplayName(const QString &name);
// A header text: as it is when printable ASCII, else encoded words.
QByteArray encodeHeaderText(const QString &text);
// The whole message (headers and base64 body), lines ending in CR LF.
QByteArray composeMail(const MailMessage &message, const QDateTime &date);

MailResult sendMail(const MailAccount &account, const MailMessage &message);

}  // namespace orrin
