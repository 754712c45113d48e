/*
 * Drives the feedback page by typed keys and mouse clicks, lets it send real mail to a local SMTP
 * peer process, and reads back what arrived as numbered JSON files in a temporary folder. The
 * fixture opens the page afresh for each test. A test that expects mail starts the server first,
 * because that step also gives the controller its account; it then fills the form, sends, and
 * compares the received fields, the toast and the state of the form. The remaining tests cover
 * refused input, keyboard order, the message limit and optional pictures.
 */
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/feedback_controller.h"
#include "app/feedback_screen.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/overlays.h"
#include "app_test_support.h"
#include "test_files.h"
#include "tab_walk.h"
#include "test_peers.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace orrin {
namespace {

using testing::PeerProcess;
using testing::TestPki;

// Serves as login, sender and recipient at once: the server is started with this pair and the
// account is given the same one.
const QString kUser = QStringLiteral("support@keelbook.test");
const QString kPassword = QStringLiteral("mail-pass");

class FeedbackScreenTest : public testing::PkiTest {
protected:
    void SetUp() override {
        PkiTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        // Toasts are shared by the whole process; one left by an earlier test could otherwise
        // satisfy a check on the last toast.
        Toasts::clearAll();
        window = test::makeWindow();
        ASSERT_TRUE(Navigator::instance()->open<FeedbackScreen>());
        screen = qobject_cast<FeedbackScreen *>(Navigator::instance()->currentPage());
        ASSERT_NE(screen, nullptr);
    }
    // Takes the window down while the server and the inbox still exist; left to member order, both
    // would go before it.
    void TearDown() override { window.reset(); }

    // The account trusts the same CA in either case, so trusted = false makes the TLS check fail
    // on the certificate the server presents. With refuseData the connection is good and the
    // refusal comes from the server. A second call replaces the earlier server and account.
    void startServer(bool trusted = true, bool refuseData = false) {
        QStringList args{trusted ? pki->serverCert() : pki->untrustedServerCert(),
                         trusted ? pki->serverKey() : pki->untrustedServerKey(), inbox.path(), kUser, kPassword};
        if (refuseData) args << QStringLiteral("--refuse-data");
        server = std::make_unique<PeerProcess>(QStringLiteral("smtp_tls_server.py"), args);
        ASSERT_TRUE(server->ok()) << server->output().toStdString();
        MailAccount a;
        a.host = QStringLiteral("localhost");
        a.port = server->port();
        a.user = kUser;
        a.password = kPassword;
        a.caFile = pki->caPem();
        a.timeoutSeconds = 20;
        screen->controller()->setMailAccount(a);
    }
    // Sends each character as the event's text, which also works for Cyrillic, where no key code
    // is needed. Text is added to what the field already holds.
    static void type(AppInputField *field, const QString &text) {
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, field->editor(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    void fill(const QString &name, const QString &email, const QString &message, int topic) {
        type(screen->nameInput(), name);
        type(screen->emailInput(), email);
        type(screen->messageInput(), message);
        if (topic >= 0) {
            screen->topicBox()->setCurrentIndex(topic);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so it is emitted by hand. A topic of -1 leaves the box untouched.
            emit screen->topicBox()->activated(topic);
        }
    }
    // Returns whether the send ended within 30 seconds, not whether it succeeded: a refused mail
    // also gives true. The wait is longer than the account's 20 second timeout, so a send that
    // times out can still report its end.
    bool send() {
        QSignalSpy finished(screen->controller(), SIGNAL(sendFinished(bool)));
        QTest::mouseClick(screen->sendButton(), Qt::LeftButton);
        EXPECT_FALSE(screen->sendButton()->isEnabled());  // one send at a time
        const bool ended = finished.wait(30000);
        EXPECT_TRUE(screen->sendButton()->isEnabled());
        return ended;
    }
    QJsonObject received(int n = 1) const {
        return QJsonDocument::fromJson(testing::readAll(inbox.filePath(QString::number(n) + ".json"))).object();
    }
    int receivedCount() const { return int(QDir(inbox.path()).entryList({"*.json"}, QDir::Files).size()); }

    test::ScreenTestEnv env;
    std::unique_ptr<AppWindow> window;
    FeedbackScreen *screen = nullptr;
    QTemporaryDir inbox;
    // Declared after the inbox so that the process is destroyed before the folder it was given.
    std::unique_ptr<PeerProcess> server;
};

TEST_F(FeedbackScreenTest, SendsTheMailAndEmptiesTheForm) {
    startServer();
    // The padding shows where trimming applies: the body carries trimmed values, while the display
    // name keeps its two leading spaces.
    fill(QStringLiteral("  Ivan Petrov"), QStringLiteral(" ivan@ship.test "), QStringLiteral("  Pump 2 is slow\t"), 0);
    ASSERT_TRUE(send());
    EXPECT_EQ(Toasts::last(), QStringLiteral("Your email has been sent successfully!"));
    const QJsonObject m = received();
    EXPECT_EQ(m["subject"].toString(), QStringLiteral("(Keelbook Solvan): Support"));
    EXPECT_EQ(m["from_display_name"].toString(), QStringLiteral("  Ivan Petrov"));  // the name as typed
    EXPECT_EQ(m["from_address"].toString(), kUser);
    EXPECT_EQ(m["rcpt_tos"].toVariant().toStringList(), QStringList{kUser});
    EXPECT_EQ(m["body"].toString(),
              QStringLiteral("Name: Ivan Petrov\nEmail Address: ivan@ship.test\nMessage: Pump 2 is slow"));
    EXPECT_TRUE(screen->nameInput()->text().isEmpty());
    EXPECT_TRUE(screen->emailInput()->text().isEmpty());
    EXPECT_TRUE(screen->messageInput()->text().isEmpty());
    EXPECT_EQ(screen->topicBox()->currentIndex(), -1);
    EXPECT_TRUE(screen->controller()->selectedTopic.get().isEmpty());
    EXPECT_TRUE(screen->nameInput()->errorText().isEmpty());
}

TEST_F(FeedbackScreenTest, AThreeThousandCharacterNameIsSentInFoldedHeaderLines) {
    startServer();
    // The phrase has 38 characters, so 79 repeats give 3002 and the cut leaves exactly 3000; 78
    // repeats would give only 2964.
    const QString name = QStringLiteral("Master Mariner Ivan Petrovich Sidorov-").repeated(79).left(3000);
    ASSERT_EQ(name.size(), 3000);
    fill(name, QStringLiteral("ivan@ship.test"), QStringLiteral("Pump 2"), 1);
    ASSERT_TRUE(send());
    EXPECT_EQ(Toasts::last(), QStringLiteral("Your email has been sent successfully!"));
    const QJsonObject m = received();
    EXPECT_EQ(m["from_display_name"].toString(), name);
    EXPECT_EQ(m["from_address"].toString(), kUser);
    for (const QString &line : m["raw_headers"].toString().split(QStringLiteral("\r\n")))
        EXPECT_LE(line.size(), 78) << line.left(100).toStdString();
}

TEST_F(FeedbackScreenTest, WithoutATopicTheSubjectEndsAfterTheColon) {
    startServer();
    // Neither an address without an @ nor a message of spaces is refused. The spaces pass the
    // required check and are trimmed later, so the body ends right after "Message: ".
    fill(QStringLiteral("Иван"), QStringLiteral("word"), QStringLiteral("   "), -1);
    ASSERT_TRUE(send());
    const QJsonObject m = received();
    EXPECT_EQ(m["subject"].toString(), QStringLiteral("(Keelbook Solvan): "));
    EXPECT_EQ(m["from_display_name"].toString(), QStringLiteral("Иван"));
    EXPECT_EQ(m["body"].toString(), QStringLiteral("Name: Иван\nEmail Address: word\nMessage: "));
}

TEST_F(FeedbackScreenTest, EmptyFieldsAreRefusedAndNothingIsSent) {
    startServer();
    type(screen->emailInput(), QStringLiteral("a@b.test"));
    // Clicked directly, since send() expects the button to be disabled and would wait for an end
    // that never comes.
    QTest::mouseClick(screen->sendButton(), Qt::LeftButton);
    EXPECT_EQ(screen->nameInput()->errorText(), QStringLiteral("Required field"));
    EXPECT_TRUE(screen->emailInput()->errorText().isEmpty());
    EXPECT_EQ(screen->messageInput()->errorText(), QStringLiteral("Required field"));
    EXPECT_FALSE(screen->controller()->isSending.get());
    // Leaves time for a mail sent by mistake to reach the inbox before it is counted.
    QTest::qWait(200);
    EXPECT_EQ(receivedCount(), 0);
}

TEST_F(FeedbackScreenTest, ARefusedOrUntrustedSendShowsTheErrorAndKeepsTheForm) {
    for (bool trusted : {true, false}) {
        // The first round has a good certificate and a server that refuses the data; the second
        // has an untrusted certificate and no refusal.
        startServer(trusted, /*refuseData=*/trusted);
        Toasts::clearAll();
        // The failed first round keeps its text, and typing would append to it.
        screen->nameInput()->clear();
        screen->emailInput()->clear();
        screen->messageInput()->clear();
        fill(QStringLiteral("Ivan"), QStringLiteral("ivan@ship.test"), QStringLiteral("Hello"), 1);
        ASSERT_TRUE(send());
        EXPECT_EQ(Toasts::last(), QStringLiteral("There was an error, the letter was not sent!")) << trusted;
        EXPECT_EQ(Toasts::lastKind(), MessageKind::Error);
        EXPECT_EQ(screen->nameInput()->text(), QStringLiteral("Ivan"));
        EXPECT_EQ(screen->messageInput()->text(), QStringLiteral("Hello"));
        EXPECT_EQ(screen->controller()->selectedTopic.get(), QStringLiteral("Questions and suggestions"));
        EXPECT_EQ(receivedCount(), 0);
    }
}

TEST_F(FeedbackScreenTest, TabFollowsTheFormAndEveryControlIsNamed) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    screen->nameInput()->editor()->setFocus();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QStringList names{QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name)};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        names << QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{"Name", "Email", "Subject", "Message", "Send message"}));
    // The whole round through the page, the app bar included, with no stop without a name.
    EXPECT_EQ(testing::tabWalk(screen, screen->nameInput()->editor()),
              (QStringList{"Name", "Email", "Subject", "Message", "Send message", "Back"}));
}

TEST_F(FeedbackScreenTest, TheMessageStopsAtItsLimit) {
    type(screen->messageInput(), QString(530, QChar(u'x')));
    EXPECT_EQ(screen->messageInput()->text().size(), FeedbackScreen::kMessageLimit);
}

// The message counts its characters against the limit under the field, and
// says so when text went past it; a sent form counts from 0 again.
TEST_F(FeedbackScreenTest, TheMessageShowsItsCountAndSaysWhenTextIsRefused) {
    AppInputField *message = screen->messageInput();
    ASSERT_TRUE(message->counterLabel());
    EXPECT_TRUE(message->counterLabel()->isVisible());
    EXPECT_EQ(message->counterLabel()->text(), "0/520");
    type(message, QString(120, QChar(u'm')));
    EXPECT_EQ(message->counterLabel()->text(), "120/520");
    EXPECT_FALSE(message->limitNote()->isVisible());
    // 120 typed and 450 pasted make 570, so 400 characters fit and 50 are refused.
    QApplication::clipboard()->setText(QString(450, QChar(u'p')));
    QTest::keyClick(message->editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(message->text().size(), 520);
    EXPECT_EQ(message->counterLabel()->text(), "520/520");
    EXPECT_TRUE(message->limitNote()->isVisible()) << "the refused text is not cut off silently";
    EXPECT_TRUE(message->limitNote()->text().contains("520"));
    QTest::keyClick(message->editor(), Qt::Key_Backspace);
    EXPECT_EQ(message->counterLabel()->text(), "519/520");
    EXPECT_FALSE(message->limitNote()->isVisible());
    // Cleared through the controller, not by typing, so the counter must follow changes from that
    // side too.
    screen->controller()->messageField.clear();
    EXPECT_EQ(message->counterLabel()->text(), "0/520");
}

TEST_F(FeedbackScreenTest, Screenshots) {
    const QByteArray dir = qgetenv("ORRIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set ORRIN_SCREENSHOT_DIR to keep pictures";
    fill(QStringLiteral("Ivan"), QStringLiteral("ivan@ship.test"), QStringLiteral("Ballast pump 2 is slow"), 0);
    for (bool dark : {false, true}) {
        AppThemes::instance().setSystemDark(dark);
        QTest::qWait(50);
        window->grab().save(QString::fromLocal8Bit(dir) + (dark ? "/feedback-dark.png" : "/feedback-light.png"));
    }
    // The theme object outlives this test, so dark mode would carry over into the next one.
    AppThemes::instance().setSystemDark(false);
}

}  // namespace
}  // namespace orrin
