/*
 * Turns the build's macros into update and mail settings; only the mail fields can be overridden
 * from the environment at run time.
 */
#include "app/build_settings.h"

#include <QByteArray>

#ifndef ORRIN_UPDATE_BASE_URL
// A macro the build leaves undefined becomes an empty string, so the functions below compile
// either way.
#define ORRIN_UPDATE_BASE_URL ""
#endif
#ifndef ORRIN_UPDATE_PUBLISHER
#define ORRIN_UPDATE_PUBLISHER ""
#endif
#ifndef ORRIN_MAIL_HOST
#define ORRIN_MAIL_HOST ""
#endif
#ifndef ORRIN_MAIL_USER
#define ORRIN_MAIL_USER ""
#endif
#ifndef ORRIN_MAIL_PASSWORD
#define ORRIN_MAIL_PASSWORD ""
#endif

namespace orrin {

namespace {
QString fromEnvironment(const char *name, const char *built) {
    const QByteArray v = qgetenv(name);
    // A variable set to nothing counts as unset, so it cannot blank out the built-in value.
    return v.isEmpty() ? QString::fromUtf8(built) : QString::fromUtf8(v);
}
}  // namespace

UpdateSettings buildUpdateSettings() {
    UpdateSettings s;
    s.baseUrl = QString::fromUtf8(ORRIN_UPDATE_BASE_URL);
    s.publisher = QString::fromUtf8(ORRIN_UPDATE_PUBLISHER);
    return s;
}

MailAccount buildMailAccount() {
    MailAccount a;
    a.host = fromEnvironment("ORRIN_MAIL_HOST", ORRIN_MAIL_HOST);
    a.user = fromEnvironment("ORRIN_MAIL_USER", ORRIN_MAIL_USER);
    a.password = fromEnvironment("ORRIN_MAIL_PASSWORD", ORRIN_MAIL_PASSWORD);
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("ORRIN_MAIL_PORT", &ok);
    // Text, 0 or 70000 leaves the port that MailAccount starts with; 2525 replaces it.
    if (ok && port > 0 && port < 65536) a.port = port;
    return a;
}

}  // namespace orrin
