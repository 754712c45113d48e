/*
 * Sends mails with sendMail to a TLS mail server running as a separate local process, then checks
 * what arrived. A test starts the server, builds an account from its port, sends, and reads the
 * numbered JSON file that the server leaves in the inbox folder for an accepted mail. That folder
 * is the only link back from the server to the test. The last test needs no server and looks at
 * the composed text directly.
 */
#include "io/smtp_mail.h"
#include "test_files.h"
#include "test_peers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace orrin;
using orrin::testing::PeerProcess;
using orrin::testing::TestPki;

namespace {

// This one mailbox is the login, the sender and the recipient, so the typed name is the only part
// of the sender that varies.
const QString kUser = QStringLiteral("support@keelbook.test");
const QString kPassword = QStringLiteral("s3cret-pass");

// Each test gets its own inbox folder, and as a fixture member it outlives the server held in the
// test's body.
class SmtpMailTest : public orrin::testing::PkiTest {
protected:

    // Starts the peer with either the trusted or the untrusted certificate and key. The arguments
    // are positional, with the optional flag last.
    std::unique_ptr<PeerProcess> startServer(bool trusted = true, bool refuseData = false) {
        QStringList args{trusted ? pki->serverCert() : pki->untrustedServerCert(),
                         trusted ? pki->serverKey() : pki->untrustedServerKey(), inbox.path(), kUser, kPassword};
        if (refuseData) args << QStringLiteral("--refuse-data");
        auto server = std::make_unique<PeerProcess>(QStringLiteral("smtp_tls_server.py"), args);
        // An ASSERT cannot be used in a function that returns a value, so the tests repeat the
        // check with ASSERT before they ask for the port.
        EXPECT_TRUE(server->ok()) << server->output().toStdString();
        return server;
    }
    MailAccount account(int port) const {
        MailAccount a;
        a.host = QStringLiteral("localhost");
        a.port = port;
        a.user = kUser;
        a.password = kPassword;
        // The account trusts the test authority whichever certificate the server was started with;
        // this is what makes the untrusted one fail.
        a.caFile = pki->caPem();
        a.timeoutSeconds = 20;
        return a;
    }
    static MailMessage message(const QString &name) {
        return {name, kUser, kUser, QStringLiteral("(Keelbook Solvan): Support"),
                QStringLiteral("Name: Ivan\nEmail Address: ivan@ship.test\nMessage: Ballast pump 2 is slow")};
    }
    // Files are numbered from 1 in the order of arrival. Content that is not JSON gives an empty
    // object, whose fields read as empty strings.
    QJsonObject received(int n = 1) const {
        return QJsonDocument::fromJson(orrin::testing::readAll(inbox.filePath(QString::number(n) + ".json"))).object();
    }
    int receivedCount() const { return int(QDir(inbox.path()).entryList({"*.json"}, QDir::Files).size()); }

    QTemporaryDir inbox;
};

TEST_F(SmtpMailTest, DeliversFromAndToTheMailboxWithSubjectAndText) {
    auto server = startServer();
    ASSERT_TRUE(server->ok());
    const MailResult r = sendMail(account(server->port()), message(QStringLiteral("Ivan Petrov")));
    ASSERT_TRUE(r.sent()) << r.detail.toStdString();
    const QJsonObject m = received();
    EXPECT_EQ(m["mail_from"].toString(), kUser);
    // Comparing the whole list also catches an additional recipient.
    EXPECT_EQ(m["rcpt_tos"].toVariant().toStringList(), QStringList{kUser});
    EXPECT_EQ(m["from_display_name"].toString(), QStringLiteral("Ivan Petrov"));
    EXPECT_EQ(m["from_address"].toString(), kUser);
    EXPECT_EQ(m["to"].toString(), kUser);
    EXPECT_EQ(m["subject"].toString(), QStringLiteral("(Keelbook Solvan): Support"));
    EXPECT_EQ(m["body"].toString(),
              QStringLiteral("Name: Ivan\nEmail Address: ivan@ship.test\nMessage: Ballast pump 2 is slow"));
    EXPECT_EQ(m["login"].toString(), kUser);
}

TEST_F(SmtpMailTest, DisplayNamesArriveAsTypedAndCannotAddHeaders) {
    auto server = startServer();
    ASSERT_TRUE(server->ok());
    struct Case {
        QString typed;
        QString shown;
    };
    // Line breaks and the NUL are dropped and the rest is kept, so "Eve", a line break and "Bcc:
    // ..." arrive as one name beginning "EveBcc:". Outer spaces survive. The length 8 counts the
    // NUL in "Nul\0Name" (3 + 1 + 4); without it the text would end after "Nul". The row with runs
    // of spaces also has 3000 characters: 3 + 749 * 4 + 1.
    const Case cases[] = {
        {QStringLiteral("Иван Петров"), QStringLiteral("Иван Петров")},
        {QStringLiteral("  Captain \"Old\" Salt\\ "), QStringLiteral("  Captain \"Old\" Salt\\ ")},
        {QStringLiteral("Eve\r\nBcc: victim@else.test\r\nX-Injected: yes"),
         QStringLiteral("EveBcc: victim@else.testX-Injected: yes")},
        {QString::fromUtf8("Nul\0Name", 8), QStringLiteral("NulName")},
        {QString(60, QChar(0x0416)), QString(60, QChar(0x0416))},  // long enough to need several encoded words
        // 3000 ASCII characters: without a space (encoded words), with spaces
        // (a quoted string folded at them), with runs of spaces at the ends.
        {QStringLiteral("Abcdefghij").repeated(300), QStringLiteral("Abcdefghij").repeated(300)},
        {QStringLiteral("Ivan Petrov ").repeated(250), QStringLiteral("Ivan Petrov ").repeated(250)},
        {"   " + QStringLiteral("Ab  ").repeated(749) + " ", "   " + QStringLiteral("Ab  ").repeated(749) + " "},
        {QString(3000, QChar(0x0416)), QString(3000, QChar(0x0416))},
        // Text that looks like an encoded word, long enough for several.
        {QStringLiteral("=?utf-8?q?") + QStringLiteral("Long_").repeated(40) + QStringLiteral("?="),
         QStringLiteral("=?utf-8?q?") + QStringLiteral("Long_").repeated(40) + QStringLiteral("?=")},
    };
    int n = 0;
    for (const Case &c : cases) {
        const MailResult r = sendMail(account(server->port()), message(c.typed));
        ASSERT_TRUE(r.sent()) << r.detail.toStdString();
        // One server takes all the mails, so the counter must advance once per delivery. The
        // ASSERT above ends the test at a failed one, before numbers and rows get out of step.
        const QJsonObject m = received(++n);
        EXPECT_EQ(m["from_display_name"].toString(), c.shown);
        // A strict reader takes every From header as it is written.
        EXPECT_EQ(m["strict_error"].toString().toStdString(), "") << c.typed.left(100).toStdString();
        // Every header line as received fits 78 characters: each can be folded.
        for (const QString &line : m["raw_headers"].toString().split(QStringLiteral("\r\n")))
            EXPECT_LE(line.size(), 78) << line.left(100).toStdString();
        const QStringList headers = m["header_names"].toVariant().toStringList();
        // Header names ignore case, so "bcc" would be just as wrong.
        EXPECT_FALSE(headers.contains(QStringLiteral("Bcc"), Qt::CaseInsensitive));
        EXPECT_FALSE(headers.contains(QStringLiteral("X-Injected"), Qt::CaseInsensitive));
        EXPECT_EQ(m["rcpt_tos"].toVariant().toStringList(), QStringList{kUser});
    }
}

// Names typed to look like encoded words reach every reader as typed:
// never decoded (inside a quoted string lenient readers would decode them,
// and strict ones refuse the header), never adding a header.
TEST_F(SmtpMailTest, EncodedWordLookAlikesArriveAsTyped) {
    auto server = startServer();
    ASSERT_TRUE(server->ok());
    // The look-alikes come whole, in the middle of a name, inside quotes, with another charset and
    // cut short. Two side by side are a case of their own: a reader that decodes them also drops
    // the space between them.
    const QString cases[] = {
        QStringLiteral("=?utf-8?q?Evil=0D=0ABcc:_x@y?="),
        QStringLiteral("=?UTF-8?B?RXZpbA0KQmNjOiB4QHk=?="),
        QStringLiteral("Ivan =?utf-8?q?Petrov?= Jr"),
        QStringLiteral("\"=?utf-8?q?Quoted?=\" Salt"),
        QStringLiteral("=?utf-8?q?Evil?= =?utf-8?q?Twins?="),
        QStringLiteral("Half =? an encoded word"),
        QStringLiteral("=?koi8-r?b?98HT?= Vasya"),
    };
    int n = 0;
    for (const QString &typed : cases) {
        const MailResult r = sendMail(account(server->port()), message(typed));
        ASSERT_TRUE(r.sent()) << typed.toStdString() << ": " << r.detail.toStdString();
        const QJsonObject m = received(++n);
        EXPECT_EQ(m["strict_error"].toString().toStdString(), "") << typed.toStdString();
        // Both the strict and the lenient reading must give the typed text. They are compared as
        // std::string, which gtest prints legibly when they differ.
        EXPECT_EQ(m["strict_from_display_name"].toString().toStdString(), typed.toStdString());
        EXPECT_EQ(m["from_display_name"].toString().toStdString(), typed.toStdString());
        EXPECT_EQ(m["from_address"].toString().toStdString(), kUser.toStdString()) << typed.toStdString();
        const QStringList headers = m["header_names"].toVariant().toStringList();
        EXPECT_FALSE(headers.contains(QStringLiteral("Bcc"), Qt::CaseInsensitive)) << typed.toStdString();
        EXPECT_EQ(m["rcpt_tos"].toVariant().toStringList(), QStringList{kUser});
    }
}

TEST_F(SmtpMailTest, RefusedDataAndWrongPasswordAreRefusals) {
    // The second argument has the server turn down the message itself, after the connection has
    // been made.
    auto server = startServer(true, true);
    ASSERT_TRUE(server->ok());
    const MailResult refused = sendMail(account(server->port()), message(QStringLiteral("Ivan")));
    // Refused, not ConnectionFailed: the server was reached and said no.
    EXPECT_EQ(refused.outcome, MailOutcome::Refused) << refused.detail.toStdString();

    MailAccount wrong = account(server->port());
    wrong.password = QStringLiteral("not-it");
    const MailResult denied = sendMail(wrong, message(QStringLiteral("Ivan")));
    EXPECT_FALSE(denied.sent());
    // The detail may not repeat the password that was tried.
    EXPECT_FALSE(denied.detail.contains(QStringLiteral("not-it")));
    // Covers both attempts, since they went to the same server and inbox.
    EXPECT_EQ(receivedCount(), 0);
}

TEST_F(SmtpMailTest, UntrustedCertificateOrNoServerSendsNothing) {
    auto server = startServer(false);
    ASSERT_TRUE(server->ok());
    const MailResult r = sendMail(account(server->port()), message(QStringLiteral("Ivan")));
    // A certificate that does not verify counts as a failed connection, so the outcome is the same
    // as with no server at all.
    EXPECT_EQ(r.outcome, MailOutcome::ConnectionFailed) << r.detail.toStdString();
    EXPECT_EQ(receivedCount(), 0);

    // The port has to be read before reset(), which leaves the pointer null. The second attempt
    // then goes to a port whose server is gone.
    const int freePort = server->port();
    server.reset();
    const MailResult none = sendMail(account(freePort), message(QStringLiteral("Ivan")));
    EXPECT_EQ(none.outcome, MailOutcome::ConnectionFailed);
}

// The fixed UTC time makes the Date line predictable to the character.
TEST(SmtpComposeTest, HeadersAreCleanAsciiAndTheBodyIsBase64) {
    const QByteArray text = composeMail({QStringLiteral("Пётр\r\nX: y"), QStringLiteral("a@b.test"),
                                         QStringLiteral("a@b.test"), QStringLiteral("(Keelbook Solvan): "),
                                         QStringLiteral("Name: x")},
                                        QDateTime(QDate(2026, 12, 31), QTime(9, 5), Qt::UTC));
    // The headers end at the first empty line. The cut also takes off the line break of the last
    // header.
    const QByteArray headers = text.left(text.indexOf("\r\n\r\n"));
    // This refuses raw UTF-8 bytes from the Cyrillic name as well as tabs, so folded lines can
    // only continue with a space.
    for (char c : headers) EXPECT_TRUE((c >= 0x20 && c < 0x7f) || c == '\r' || c == '\n');
    EXPECT_TRUE(headers.startsWith("Date: Thu, 31 Dec 2026 09:05:00 +0000\r\n"));
    // The space at the end of the subject is kept. The closing line break in the pattern is found
    // only if another header follows.
    EXPECT_TRUE(headers.contains("\r\nSubject: (Keelbook Solvan): \r\n"));
    EXPECT_FALSE(headers.contains("\r\nX:"));
    // Once the line breaks are removed nothing is left of this name, and the result is empty,
    // without even a pair of quotes.
    EXPECT_EQ(encodeDisplayName(QStringLiteral("\r\n")), QByteArray());
}

}  // namespace
