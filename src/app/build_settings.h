#pragma once
// Settings of the build, never of the repository: the update server and the
// installer's expected publisher, and the feedback mail account. CMake cache
// variables supply them; for the mail account the environment at run time
// (ORRIN_MAIL_HOST, ORRIN_MAIL_PORT, ORRIN_MAIL_USER, ORRIN_MAIL_PASSWORD)
// takes precedence, so a build can ship without the password.
#include "io/smtp_mail.h"

#include <QString>

namespace orrin {

struct UpdateSettings {
    QString baseUrl;    // an https origin, e.g. "https://updates.example.com"
    QString product = QStringLiteral("kb-solvan");
    QString platform = QStringLiteral("windows");
    QString publisher;  // common name the installer's signature must carry
    QString caFile;     // extra trust anchors for the server and the signature (tests)
};

UpdateSettings buildUpdateSettings();
MailAccount buildMailAccount();

}  // namespace orrin
