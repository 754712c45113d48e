/*
 * Drives the update controller against a local HTTPS server process, from the version check
 * through the download to the start of the installer, and then the dialog that offers the update.
 * The fixture writes answers as files into a served directory, with small marker files beside them
 * that change how they are sent, and replaces the installer's start and the application's quit by
 * records. Network replies arrive in real time through the event loop, while the delays of the
 * controller are moved by a manual clock where a test needs them. Toasts, the progress overlay and
 * open dialogs are shared by the process, so tests clear them.
 */
#include "app/update_controller.h"
#include "app/theme/app_themes.h"
#include "contrast.h"
#include "app/ui/dialogs.h"
#include "app_test_support.h"
#include "app/ui/overlays.h"
#include "core/clock.h"
#include "test_files.h"
#include "test_peers.h"

#include <QApplication>
#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace orrin {
namespace {

using testing::PeerProcess;
using testing::TestPki;

// Runs the event loop until `done` holds (false after 15 s).
bool waitUntil(const std::function<bool()> &done) {
    // Measures real time, so it works also while a manual clock holds the controller's own delays
    // still.
    QElapsedTimer t;
    t.start();
    // The condition is tested before the first wait, so one that already holds returns at once.
    // qWait() runs the event loop, without which no network reply would be handled.
    while (!done()) {
        if (t.elapsed() > 15000) return false;
        QTest::qWait(10);
    }
    return true;
}

// The file that answers the version check, relative to the served directory: the request's path,
// "index" for the directory itself, and the query string kept as part of the file's name.
const QString kAnswerPath = QStringLiteral("api/v1/updates/latest/index?product=kb-solvan&platform=windows");

// Holds the server, its directory and the records of what the controller tried to start. A test
// starts the server, writes an answer, makes a controller and then waits for one of its signals.
class UpdateControllerTest : public testing::PkiTest {
protected:
    void SetUp() override {
        PkiTest::SetUp();
        // A fatal failure in the base class returns only from its own function, so this one has to
        // check for it before going on.
        if (HasFatalFailure()) return;
        // Toasts and the overlay outlive a single test. Left over from an earlier one, they would
        // be read as this controller's messages.
        Toasts::clearAll();
        ProgressOverlay::hide();
    }

    void startServer(bool trusted = true) {
        // Starts the server with either the trusted or the untrusted certificate and its key, and
        // with the directory that serve() writes to.
        server = std::make_unique<PeerProcess>(
            QStringLiteral("https_server.py"),
            QStringList{trusted ? pki->serverCert() : pki->untrustedServerCert(),
                        trusted ? pki->serverKey() : pki->untrustedServerKey(), root.path()});
        ASSERT_TRUE(server->ok()) << server->output().toStdString();
    }
    // Needs a running server, as the port is only known from its process. Call startServer()
    // first.
    QString origin() const { return QStringLiteral("https://localhost:%1").arg(server->port()); }
    void serve(const QString &relative, const QByteArray &body, int status = 200, bool noLength = false) {
        const QString file = root.filePath(relative);
        QDir().mkpath(QFileInfo(file).path());
        // Drops the markers an earlier case left on the same file. For that reason mark() has to
        // come after serve(), or its marker is deleted again.
        for (const char *suffix : {".status", ".nolength", ".redirect", ".pad", ".stall", ".gzip"})
            QFile::remove(file + suffix);
        testing::writeFile(file, body);
        // A status other than 200 is passed on as a file: for 404 it is setup.exe.status holding
        // the text 404, next to setup.exe.
        if (status != 200) testing::writeFile(file + ".status", QByteArray::number(status));
        if (noLength) testing::writeFile(file + ".nolength", "");
    }
    // Changes how the server sends `relative` (see https_server.py): "pad",
    // "stall", "redirect", "gzip", "nolength".
    void mark(const QString &relative, const char *how, const QByteArray &value = {}) {
        testing::writeFile(root.filePath(relative) + "." + how, value);
    }
    void answer(const QString &version, const QString &url = QString()) {
        const QString download = url.isEmpty() ? origin() + "/files/setup.exe" : url;
        // Both values go in with a single arg() call, so a percent sign inside the version or the
        // address is not taken for a placeholder. Neither is escaped for JSON, so they must not
        // contain quotes.
        serve(kAnswerPath, QStringLiteral(R"({"version": "%1", "download_url": "%2", "notes": "Tank tables"})")
                               .arg(version, download)
                               .toUtf8());
    }
    // A controller that asks this server, trusts the test authority and expects the test
    // publisher. Its callbacks refer to the fixture, so it must not outlive the test.
    std::unique_ptr<UpdateController> controller(const QString &running = QStringLiteral("1.2.3")) {
        UpdateSettings s;
        s.baseUrl = origin();
        s.publisher = TestPki::publisher();
        s.caFile = pki->caPem();
        auto c = std::make_unique<UpdateController>(s);
        c->setRunningVersion(running);
        // Stands in for starting the installer: it notes the program and its arguments and reports
        // success. Whether the file exists is looked up at this moment, because later checks could
        // not tell.
        c->setInstallerLauncher([this](const QString &program, const QStringList &args) {
            launched << program;
            launchArgs = args;
            launchedWhileFileThere = QFileInfo::exists(program);
            return true;
        });
        // Only counts. Really quitting would end the test's own event loop.
        c->setQuitAction([this] { ++quits; });
        return c;
    }
    // Starts listening only when it is called, so a signal already sent is missed and the wait
    // runs out after 15 seconds. Use it only for what arrives later through the event loop;
    // otherwise make a QSignalSpy before the call.
    static bool waitFor(QObject *o, const char *signal) {
        QSignalSpy spy(o, signal);
        return spy.wait(15000);
    }

    // Declared before the server, so it is destroyed after it: the directory is not removed while
    // the process may still read from it.
    QTemporaryDir root;
    std::unique_ptr<PeerProcess> server;
    QStringList launched;
    QStringList launchArgs;
    bool launchedWhileFileThere = false;
    int quits = 0;
};

TEST_F(UpdateControllerTest, OnlyAStrictlyNewerVersionShowsTheButton) {
    startServer();
    struct Case {
        const char *running;
        const char *latest;
        bool shown;
    };
    // Numbers compare as numbers, so 1.2.10 is newer than 1.2.3 and beta.11 newer than beta.2. A
    // pre-release such as 1.2.3-rc.1 comes before its release, the "+7" changes nothing, and 1.3
    // is accepted with only two parts.
    const Case cases[] = {
        {"1.2.3", "1.2.4", true},      {"1.2.3", "1.2.10", true},   {"1.2.3", "1.3", true},
        {"1.2.3", "1.2.3", false},     {"1.2.3", "1.2.2", false},   {"1.2.3", "1.2.3-rc.1", false},
        {"1.2.3", "1.2.3+7", false},   {"1.0.0-beta.2", "1.0.0-beta.11", true},
    };
    for (const Case &c : cases) {
        answer(QString::fromUtf8(c.latest));
        auto update = controller(QString::fromUtf8(c.running));
        // Declared after the controller, so the bar and its button are destroyed first and the
        // button never outlives the controller it shows.
        QWidget bar;
        QWidget *button = buildUpdateButton(update.get(), &bar);
        update->checkForUpdate();
        ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished()))) << c.latest;
        EXPECT_EQ(update->updateAvailable.get(), c.shown) << c.running << " -> " << c.latest;
        // isHidden() and not isVisible(): the bar is never shown, so isVisible() would be false
        // for its button in every case.
        EXPECT_EQ(!button->isHidden(), c.shown) << c.latest;
        if (c.shown) {
            EXPECT_EQ(update->latestVersion, QString::fromUtf8(c.latest));
            EXPECT_EQ(update->releaseNotes, QStringLiteral("Tank tables"));
        }
    }
    // The request carries exactly the product and platform, in this order.
    const QString log = QString::fromUtf8(testing::readAll(root.filePath("requests.log")));
    EXPECT_TRUE(log.startsWith("/api/v1/updates/latest/?product=kb-solvan&platform=windows\n")) << log.toStdString();
}

TEST_F(UpdateControllerTest, FailedChecksShowNothing) {
    startServer();
    struct Case {
        const char *what;
        QByteArray body;
        int status;
    };
    // The cases with a bad status carry a complete answer with a newer version, so nothing but the
    // status can stop them. The line break in the last case is written as a JSON escape and only
    // becomes white space once parsed.
    const Case cases[] = {
        {"not found", R"({"version": "9.0.0", "download_url": "https://x/y", "notes": ""})", 404},
        {"server error", R"({"version": "9.0.0", "download_url": "https://x/y", "notes": ""})", 500},
        {"created, not ok", R"({"version": "9.0.0", "download_url": "https://x/y", "notes": ""})", 201},
        {"malformed json", R"({"version": "9.0.0", )", 200},
        {"json array", R"(["9.0.0"])", 200},
        {"version not text", R"({"version": 9, "download_url": "https://x/y", "notes": ""})", 200},
        {"version malformed", R"({"version": "v9", "download_url": "https://x/y", "notes": ""})", 200},
        {"leading zero in a number", R"({"version": "09.0.0", "download_url": "https://x/y", "notes": ""})", 200},
        {"leading zero in a pre-release number", R"({"version": "9.0.0-rc.01", "download_url": "https://x/y", "notes": ""})",
         200},
        {"white space before", R"({"version": " 9.0.0", "download_url": "https://x/y", "notes": ""})", 200},
        {"white space after", R"({"version": "9.0.0\n", "download_url": "https://x/y", "notes": ""})", 200},
    };
    for (const Case &c : cases) {
        serve(kAnswerPath, c.body, c.status);
        auto update = controller();
        update->checkForUpdate();
        ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished()))) << c.what;
        EXPECT_FALSE(update->updateAvailable.get()) << c.what;
        // A failed check must stay silent. No toast was shown since SetUp() cleared them, so one
        // seen here comes from one of these checks.
        EXPECT_TRUE(Toasts::last().isEmpty()) << c.what;
    }
}

// A newer version whose answer breaks a rule offers nothing: no button, no
// update texts, and no download of the installer it names.
TEST_F(UpdateControllerTest, AnAnswerLackingAnyPartOffersNothing) {
    startServer();
    // The named installer exists and is properly signed, so if it is not installed, the reason is
    // the incomplete answer and not the file.
    ASSERT_TRUE(pki->writeSignedProgram(root.filePath("files/setup.exe"), TestPki::Signer::Publisher));
    const QString setup = origin() + "/files/setup.exe";
    struct Case {
        const char *what;
        QString body;
    };
    const Case cases[] = {
        {"no notes", QStringLiteral(R"({"version": "9.0.0", "download_url": "%1"})").arg(setup)},
        {"notes not text", QStringLiteral(R"({"version": "9.0.0", "download_url": "%1", "notes": 7})").arg(setup)},
        {"notes null", QStringLiteral(R"({"version": "9.0.0", "download_url": "%1", "notes": null})").arg(setup)},
        {"no download address", QStringLiteral(R"({"version": "9.0.0", "notes": "Tank tables"})")},
        {"download address not text",
         QStringLiteral(R"({"version": "9.0.0", "download_url": ["%1"], "notes": "Tank tables"})").arg(setup)},
        {"neither", QStringLiteral(R"({"version": "9.0.0"})")},
    };
    for (const Case &c : cases) {
        serve(kAnswerPath, c.body.toUtf8());
        // The log is started anew for each case, so the search below sees only the requests of
        // this round.
        QFile::remove(root.filePath("requests.log"));
        Toasts::clearAll();
        // Holds the delay between the finished download and the start of the installer until the
        // test moves it on.
        ScopedManualClock clock;
        auto update = controller();
        QWidget bar;
        QWidget *button = buildUpdateButton(update.get(), &bar);
        update->checkForUpdate();
        ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished()))) << c.what;
        EXPECT_FALSE(update->updateAvailable.get()) << c.what;
        EXPECT_TRUE(button->isHidden()) << c.what;
        // The texts must be empty too and not merely unused: a partly read answer may leave
        // nothing behind that a dialog could show.
        EXPECT_EQ(update->latestVersion, QString()) << c.what;
        EXPECT_EQ(update->downloadUrl, QString()) << c.what;
        EXPECT_EQ(update->releaseNotes, QString()) << c.what;
        EXPECT_TRUE(Toasts::last().isEmpty()) << c.what;  // a failed check is for the console only

        // Even asked to, nothing is downloaded nor started.
        QSignalSpy done(update.get(), SIGNAL(installFinished(bool)));
        update->downloadAndInstallUpdate();
        // Waits for either outcome. Should the download go through against the rule, the
        // completion toast ends the wait, and the checks below report it at once instead of after
        // a timeout.
        ASSERT_TRUE(waitUntil([&] { return done.count() > 0 || Toasts::last().startsWith("Download is complete"); }))
            << c.what;
        // Moves past the install delay. An update that was wrongly accepted would be launched now
        // and be caught by the checks on the records.
        clock->advance(UpdateController::kInstallDelayMs);
        ASSERT_EQ(done.count(), 1) << c.what;
        EXPECT_FALSE(done.at(0).at(0).toBool()) << c.what;
        EXPECT_TRUE(Toasts::last().startsWith("Update error: ")) << c.what;
        const QString log = QString::fromUtf8(testing::readAll(root.filePath("requests.log")));
        EXPECT_FALSE(log.contains("/files/setup.exe")) << c.what << ": " << log.toStdString();
        // An empty path must not get this far: QDir takes it for the working directory, and that
        // would then be removed with all it holds.
        if (!update->installerPath().isEmpty()) QDir(QFileInfo(update->installerPath()).path()).removeRecursively();
    }
    EXPECT_TRUE(launched.isEmpty());
    EXPECT_EQ(quits, 0);
}

TEST_F(UpdateControllerTest, TheAnswerIsReadUpToOneMebibyte) {
    startServer();
    const QByteArray head = R"({"version": "9.0.0", "download_url": "https://localhost/setup.exe", "notes": ")";
    const QByteArray tail = R"("})";
    // Fills the notes so that the whole body has exactly the given size. The head is 78 bytes and
    // the tail 2, so a size of 1000 gets 920 letters.
    auto answerOfSize = [&](qint64 size) { return head + QByteArray(size - head.size() - tail.size(), 'n') + tail; };
    struct Case {
        const char *what;
        QByteArray body;
        qint64 padding;  // spaces streamed before the body
        bool noLength;
        bool shown;
    };
    const qint64 mib = UpdateController::kMaxAnswerBytes;
    // The limit itself is still accepted and one byte more is not. Each size is sent with and
    // without a length, because a stated length can be refused up front while a stream has to be
    // counted. Leading spaces are valid JSON, so only the amount of them can fail the last two.
    const Case cases[] = {
        {"exactly 1 MiB", answerOfSize(mib), 0, false, true},
        {"exactly 1 MiB, no length", answerOfSize(mib), 0, true, true},
        {"a byte more", answerOfSize(mib + 1), 0, false, false},
        {"a byte more, no length", answerOfSize(mib + 1), 0, true, false},
        {"300 MB stated", answerOfSize(1000), 300'000'000, false, false},
        {"300 MB streamed without a length", answerOfSize(1000), 300'000'000, true, false},
    };
    for (const Case &c : cases) {
        serve(kAnswerPath, c.body, 200, c.noLength);
        // After serve(), which would delete the marker.
        if (c.padding) mark(kAnswerPath, "pad", QByteArray::number(c.padding));
        auto update = controller();
        QElapsedTimer took;
        took.start();
        update->checkForUpdate();
        ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished()))) << c.what;
        EXPECT_EQ(update->updateAvailable.get(), c.shown) << c.what;
        EXPECT_LT(took.elapsed(), 10000) << c.what;  // never read to the end
        EXPECT_TRUE(Toasts::last().isEmpty()) << c.what;
    }
}

TEST_F(UpdateControllerTest, TheCheckFollowsRedirectsOnlyOnItsOrigin) {
    startServer();
    const QString other = QStringLiteral("https://127.0.0.1:%1").arg(server->port());  // same server, another origin
    // The redirect's target is a complete, newer answer. Whether it is offered therefore depends
    // only on whether the redirect was followed.
    serve("moved/index", R"({"version": "9.0.0", "download_url": "https://localhost/setup.exe", "notes": ""})");
    struct Case {
        const char *what;
        QString location;
        bool shown;
    };
    const Case cases[] = {
        {"same origin", origin() + "/moved/?product=kb-solvan&platform=windows", true},
        {"another host", other + "/moved/?product=kb-solvan&platform=windows", false},
        {"plain http", QStringLiteral("http://localhost:%1/moved/").arg(server->port()), false},
    };
    for (const Case &c : cases) {
        // The body at the first address is empty and no valid answer by itself, so an update can
        // only come from the redirect's target.
        serve(kAnswerPath, "");
        mark(kAnswerPath, "redirect", c.location.toUtf8());
        auto update = controller();
        update->checkForUpdate();
        ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished()))) << c.what;
        EXPECT_EQ(update->updateAvailable.get(), c.shown) << c.what;
    }
}

TEST_F(UpdateControllerTest, AStalledCheckEndsSilently) {
    startServer();
    serve(kAnswerPath, R"({"version": "9.0.0", "download_url": "https://localhost/setup.exe", "notes": ""})");
    // The server stops after 10 bytes, in the middle of the JSON, and keeps the connection open.
    // Only the transfer timeout can end this check.
    mark(kAnswerPath, "stall", "10");
    auto update = controller();
    // Has to be set before the check starts. Half a second stays far below the 15 seconds that
    // waitFor() allows.
    update->setTransferTimeout(500);
    update->checkForUpdate();
    ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished())));
    EXPECT_FALSE(update->updateAvailable.get());
    EXPECT_TRUE(Toasts::last().isEmpty());
}

// A server that sends a tenth of the installer and then nothing: the
// overlay goes after the transfer timeout with the update error, or at the
// overlay's Cancel (clicked, pressed by a screen reader, Return or Enter
// on it, Escape) with "Update cancelled"; the update button is back.
TEST_F(UpdateControllerTest, AStalledDownloadEndsByItsTimeoutOrByCancel) {
    startServer();
    test::ScreenTestEnv env;
    // The overlay and its Cancel button are looked up in this window, which serves all the cases.
    auto window = test::makeWindow();
    const QString file = root.filePath("files/setup.exe");
    ASSERT_TRUE(pki->writeSignedProgram(file, TestPki::Signer::Publisher));
    // Read once and written again for each case, as serve() also clears the marker of the round
    // before.
    const QByteArray installer = testing::readAll(file);
    enum class Press { Nothing, Mouse, ScreenReader, Escape, Return, Enter };
    struct Case {
        const char *what;
        int timeoutMs;
        Press cancel;
        const char *reason;
    };
    // Only the first case has a short timeout, and its message names it: 1500 ms read as 1.5
    // seconds. The others keep the normal one, so that Cancel and not the timeout ends them.
    const Case cases[] = {
        {"nothing for the timeout", 1500, Press::Nothing, "Update error: the server sent nothing for 1.5 seconds"},
        {"Cancel clicked", UpdateController::kTransferTimeoutMs, Press::Mouse, "Update cancelled"},
        {"Cancel pressed by a screen reader", UpdateController::kTransferTimeoutMs, Press::ScreenReader,
         "Update cancelled"},
        {"Escape", UpdateController::kTransferTimeoutMs, Press::Escape, "Update cancelled"},
        {"Return on the focused Cancel", UpdateController::kTransferTimeoutMs, Press::Return, "Update cancelled"},
        {"Enter on the focused Cancel", UpdateController::kTransferTimeoutMs, Press::Enter, "Update cancelled"},
    };
    for (const Case &c : cases) {
        serve("files/setup.exe", installer);
        // The number is in bytes, so an installer of 5000 bytes stops after 500.
        mark("files/setup.exe", "stall", QByteArray::number(installer.size() / 10));
        Toasts::clearAll();
        auto update = controller();
        update->setTransferTimeout(c.timeoutMs);
        // Sets by hand what a successful check would have left, so the download runs without one.
        update->updateAvailable.set(true);
        update->downloadUrl = origin() + "/files/setup.exe";
        QWidget *button = buildUpdateButton(update.get(), window.get());
        QSignalSpy done(update.get(), SIGNAL(installFinished(bool)));
        update->downloadAndInstallUpdate();
        // Progress above zero means the first part has arrived. The server sends nothing more, so
        // the state stays put while it is checked.
        ASSERT_TRUE(waitUntil([&] { return update->downloadProgress.get() > 0.0; })) << c.what;
        // The tolerance covers the rounding of a tenth to whole bytes.
        EXPECT_NEAR(update->downloadProgress.get(), 0.1, 0.01) << c.what;
        EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Loading: 10%")) << Toasts::last().toStdString();
        EXPECT_TRUE(button->isHidden());
        auto *cancel = window->findChild<QPushButton *>("progressCancel");
        ASSERT_NE(cancel, nullptr) << c.what;
        EXPECT_TRUE(cancel->isVisible());
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        const QByteArray shots = qgetenv("ORRIN_SCREENSHOT_DIR");
        if (!shots.isEmpty()) window->grab().save(QString::fromLocal8Bit(shots) + "/update-progress-cancel.png");
        if (c.cancel == Press::Mouse) QTest::mouseClick(cancel, Qt::LeftButton);
        if (c.cancel == Press::Escape || c.cancel == Press::Return || c.cancel == Press::Enter) {
            window->activateWindow();
            // The test does not focus the button itself: the overlay must put the focus on Cancel
            // for Return and Enter to work at once.
            EXPECT_TRUE(cancel->hasFocus()) << c.what;
            const Qt::Key key = c.cancel == Press::Escape ? Qt::Key_Escape
                                : c.cancel == Press::Return ? Qt::Key_Return
                                                            : Qt::Key_Enter;
            // Sends the key to whatever holds the focus, as the keyboard would. Cancel is the
            // fallback when no widget has it.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : cancel, key);
        }
        // Goes through the accessibility interface, the way assistive software presses a button,
        // with no mouse or key event involved.
        if (c.cancel == Press::ScreenReader)
            QAccessible::queryAccessibleInterface(cancel)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        // Cancelling may finish inside the click or key press itself. Then the signal is already
        // counted, and waiting for another would only run out.
        ASSERT_TRUE(done.count() == 1 || done.wait(15000)) << c.what;
        EXPECT_FALSE(done.at(0).at(0).toBool());
        EXPECT_EQ(Toasts::last(), QString::fromUtf8(c.reason)) << c.what;
        EXPECT_EQ(Toasts::lastKind(), MessageKind::Info);
        EXPECT_FALSE(ProgressOverlay::isShowing()) << c.what;
        EXPECT_FALSE(update->isDownloading.get());
        EXPECT_FALSE(button->isHidden()) << c.what;  // the user can try again
        // The part that had been received must not stay on the disk.
        EXPECT_FALSE(QFileInfo::exists(update->installerPath())) << c.what;
        // The button belongs to the window, which outlives this round, while the controller does
        // not. Deleted here, it can neither refer to a controller that is gone nor pile up beside
        // the next one.
        delete button;
    }
    EXPECT_TRUE(launched.isEmpty());
}

TEST_F(UpdateControllerTest, ADownloadPastItsLimitIsAnUpdateError) {
    startServer();
    // Three million equal bytes shrink to a few thousand when compressed. The answer is thus far
    // below the limit on the wire and far above it once unpacked.
    QByteArray zeros(3'000'000, '\0');
    QByteArray gzipped;
    {
        // gzip's own framing around zlib's deflate data.
        QProcess gzip;
        gzip.start("gzip", {"-c"});
        ASSERT_TRUE(gzip.waitForStarted());
        gzip.write(zeros);
        // Tells gzip that its input has ended. Without it the program would wait for more and not
        // finish.
        gzip.closeWriteChannel();
        ASSERT_TRUE(gzip.waitForFinished());
        gzipped = gzip.readAllStandardOutput();
    }
    struct Case {
        const char *what;
        QByteArray body;
        bool noLength;
        bool gzip;
    };
    // 200 * 1024 is 204800 bytes against a limit of 65536. The same body is sent with and without
    // a length, to cover both the refusal by header and the one by counting.
    const Case cases[] = {
        {"a stated length past the limit", QByteArray(200 * 1024, 'x'), false, false},
        {"no length, more bytes than the limit", QByteArray(200 * 1024, 'x'), true, false},
        {"a small compressed answer that unpacks past the limit", gzipped, false, true},
    };
    for (const Case &c : cases) {
        serve("files/big.exe", c.body, 200, c.noLength);
        if (c.gzip) mark("files/big.exe", "gzip");
        auto update = controller();
        // A small limit keeps the test quick. It must be set before the download, and the expected
        // message spells it out: 64 * 1024 = 65536.
        update->setInstallerLimit(64 * 1024);
        update->updateAvailable.set(true);
        update->downloadUrl = origin() + "/files/big.exe";
        update->downloadAndInstallUpdate();
        ASSERT_TRUE(waitFor(update.get(), SIGNAL(installFinished(bool)))) << c.what;
        EXPECT_EQ(Toasts::last(), QStringLiteral("Update error: the installer is larger than 65536 bytes")) << c.what;
        EXPECT_FALSE(update->isDownloading.get());
        EXPECT_FALSE(QFileInfo::exists(update->installerPath())) << c.what;
    }
    EXPECT_TRUE(launched.isEmpty());
}

TEST_F(UpdateControllerTest, TheInstallerMayComeFromAnotherHttpsHostButNotOverHttp) {
    startServer();
    ASSERT_TRUE(pki->writeSignedProgram(root.filePath("files/setup.exe"), TestPki::Signer::Publisher));
    struct Case {
        const char *what;
        QString location;
        bool started;
    };
    // Unlike the version check, the download may be redirected to another host as long as it stays
    // on https. Both targets name the same signed file, so only the protocol tells the cases
    // apart.
    const Case cases[] = {
        {"another https host", QStringLiteral("https://127.0.0.1:%1/files/setup.exe").arg(server->port()), true},
        {"down to http", QStringLiteral("http://127.0.0.1:%1/files/setup.exe").arg(server->port()), false},
    };
    for (const Case &c : cases) {
        serve("mirror/setup.exe", "");
        // Placed after serve(), which removes old markers. The file itself is empty, so the
        // installer can only come from the redirect's target.
        mark("mirror/setup.exe", "redirect", c.location.toUtf8());
        Toasts::clearAll();
        ScopedManualClock clock;
        auto update = controller();
        update->updateAvailable.set(true);
        update->downloadUrl = origin() + "/mirror/setup.exe";
        QSignalSpy done(update.get(), SIGNAL(installFinished(bool)));
        update->downloadAndInstallUpdate();
        ASSERT_TRUE(waitUntil([&] { return done.count() > 0 || Toasts::last().startsWith("Download is complete"); }))
            << c.what;
        // Starts the accepted installer. In the refused case the end has already been signalled,
        // and the count of one below shows that the delay adds no second signal.
        clock->advance(UpdateController::kInstallDelayMs);
        ASSERT_EQ(done.count(), 1) << c.what;
        EXPECT_EQ(done.at(0).at(0).toBool(), c.started) << c.what << ": " << Toasts::last().toStdString();
        if (!c.started) {
            EXPECT_TRUE(Toasts::last().startsWith("Update error: ")) << c.what;
        }
        QDir(QFileInfo(update->installerPath()).path()).removeRecursively();
    }
    // Counted over both rounds: only the https redirect led to a start.
    EXPECT_EQ(launched.size(), 1);
}

TEST_F(UpdateControllerTest, UntrustedServerAndPlainHttpAreRefused) {
    startServer(false);
    // A valid answer with a much newer version, so the certificate is the only thing left that can
    // stop the update.
    answer(QStringLiteral("9.0.0"));
    auto update = controller();
    update->checkForUpdate();
    ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished())));
    EXPECT_FALSE(update->updateAvailable.get());

    UpdateSettings plain;
    plain.baseUrl = QStringLiteral("http://localhost:%1").arg(server->port());
    UpdateController http(plain);
    // A plain http address is refused inside the call itself. The spy therefore has to exist
    // beforehand, and the count is checked without running the event loop.
    QSignalSpy spy(&http, SIGNAL(checkFinished()));
    http.checkForUpdate();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(http.updateAvailable.get());
}

TEST_F(UpdateControllerTest, TheCheckRunsOnceFiveSecondsAfterStart) {
    startServer();
    answer(QStringLiteral("2.0.0"));
    // In place before onInit(), so that the delay started there runs on this clock and no real
    // seconds pass.
    ScopedManualClock clock;
    auto update = controller();
    update->onInit();
    // One millisecond short of the delay nothing may be running yet; the next step of 1 completes
    // it exactly. This pins the moment from both sides.
    clock->advance(UpdateController::kCheckDelayMs - 1);
    EXPECT_FALSE(update->checkRunning());
    clock->advance(1);
    EXPECT_TRUE(update->checkRunning());
    // The request itself goes over the real network stack, so this wait is in real time again.
    ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished())));
    EXPECT_TRUE(update->updateAvailable.get());
}

TEST_F(UpdateControllerTest, ASignedInstallerIsDownloadedPrivatelyStartedSilentlyAndTheAppQuits) {
    startServer();
    ASSERT_TRUE(pki->writeSignedProgram(root.filePath("files/setup.exe"), TestPki::Signer::Publisher));
    answer(QStringLiteral("2.0.0"));
    ScopedManualClock clock;
    auto update = controller();
    update->checkForUpdate();
    ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished())));
    ASSERT_TRUE(update->updateAvailable.get());

    update->downloadAndInstallUpdate();
    // True as soon as the call returns, before any data came in, so the interface can react
    // without waiting for the server.
    EXPECT_TRUE(update->isDownloading.get());
    EXPECT_TRUE(ProgressOverlay::isShowing());
    QSignalSpy done(update.get(), SIGNAL(installFinished(bool)));
    QSignalSpy progress(&update->downloadProgress, SIGNAL(changed()));
    // The manual clock keeps the install delay from ending, so everything checked up to the
    // advance below sees the state between the download and the start.
    ASSERT_TRUE(waitUntil([] { return Toasts::last() == QStringLiteral("Download is complete! Installation..."); }))
        << Toasts::last().toStdString();
    EXPECT_DOUBLE_EQ(update->downloadProgress.get(), 1.0);
    EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Loading: 100%"));
    const QFileInfo file(update->installerPath());
    EXPECT_EQ(file.fileName(), QStringLiteral("update_setup.exe"));
    // Masks out the read and write rights of group and others on the download directory and
    // expects none of them set. A mode of 0700 passes, 0755 fails because of its two read bits.
    EXPECT_EQ(QFileInfo(file.path()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup |
                                                      QFile::WriteGroup),
              QFileDevice::Permissions());
    EXPECT_TRUE(launched.isEmpty());  // only after the two seconds of the toast
    clock->advance(UpdateController::kInstallDelayMs);
    ASSERT_EQ(done.count(), 1);
    EXPECT_TRUE(done.at(0).at(0).toBool());
    ASSERT_EQ(launched.size(), 1);
    EXPECT_TRUE(launchedWhileFileThere);
    // The launcher may get the path with the platform's own separators, so it is turned back to
    // forward slashes before comparing.
    EXPECT_EQ(QDir::fromNativeSeparators(launched[0]), update->installerPath());
    EXPECT_EQ(launchArgs, QStringList{"/SILENT"});
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(ProgressOverlay::isShowing());
    // A started installer still needs its file, so success leaves it in place and the test removes
    // the directory itself.
    QDir(file.path()).removeRecursively();
}

TEST_F(UpdateControllerTest, AnInstallerThatFailsItsCheckIsDeletedAndNeverStarted) {
    startServer();
    struct Case {
        const char *what;
        std::optional<TestPki::Signer> signer;
        QString subject;  // else a certificate made with this subject
        std::optional<TestPki::Signer> nested;  // a signature nested in the signer's
    };
    // Covers a missing signature, a wrong signer and wrong authorities, and names that only look
    // right: the publisher's name inside the OU field, where the escaped slash keeps it part of
    // that value, and as a second CN after another one.
    const Case cases[] = {
        {"unsigned", std::nullopt, {}, {}},
        {"the publisher's name from an untrusted authority over the publisher's nested signature",
         TestPki::Signer::PublisherFromOtherCa, {}, TestPki::Signer::Publisher},
        {"another publisher", TestPki::Signer::OtherPublisher, {}, {}},
        {"untrusted authority", TestPki::Signer::PublisherFromOtherCa, {}, {}},
        {"the publisher's name hidden in OU", std::nullopt, "/CN=Other Publisher/OU=\\/CN=" + TestPki::publisher(), {}},
        {"a second CN with the publisher's name", std::nullopt, "/CN=Other Publisher/CN=" + TestPki::publisher(), {}},
    };
    for (const Case &c : cases) {
        const QString file = root.filePath("files/setup.exe");
        // The first condition that holds picks how the file is made: a nested signature, then a
        // plain signer, then no subject for an unsigned file, and otherwise a certificate with
        // that subject. A case with `nested` must also have a `signer`, as that is dereferenced.
        ASSERT_TRUE(c.nested              ? pki->writeDualSignedProgram(file, *c.signer, c.nested)
                    : c.signer            ? pki->writeSignedProgram(file, *c.signer)
                    : c.subject.isEmpty() ? pki->writeUnsignedProgram(file)
                                          : pki->writeProgramSignedAs(file, c.subject))
            << c.what;
        answer(QStringLiteral("2.0.0"));
        auto update = controller();
        update->checkForUpdate();
        ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished())));
        QWidget bar;
        QWidget *button = buildUpdateButton(update.get(), &bar);
        update->downloadAndInstallUpdate();
        EXPECT_TRUE(button->isHidden());
        ASSERT_TRUE(waitFor(update.get(), SIGNAL(installFinished(bool)))) << c.what;
        EXPECT_TRUE(Toasts::last().startsWith("Update error: ")) << c.what;
        EXPECT_EQ(Toasts::lastKind(), MessageKind::Info);
        // The path is still known after the failure, but the refused file must be gone from it.
        EXPECT_FALSE(QFileInfo::exists(update->installerPath())) << c.what;
        EXPECT_FALSE(update->isDownloading.get());
        // The offer itself stays, which is why the button comes back and the download can be tried
        // again.
        EXPECT_TRUE(update->updateAvailable.get());
        EXPECT_FALSE(button->isHidden());  // the user can try again
        EXPECT_FALSE(ProgressOverlay::isShowing());
    }
    EXPECT_TRUE(launched.isEmpty());
    EXPECT_EQ(quits, 0);
}

TEST_F(UpdateControllerTest, DownloadFailuresAndPlainHttpAddressesAreUpdateErrors) {
    startServer();
    struct Case {
        const char *what;
        QString url;
    };
    const Case cases[] = {{"missing file", origin() + "/files/none.exe"},
                          {"plain http", QStringLiteral("http://localhost:%1/files/setup.exe").arg(server->port())},
                          {"empty address", QStringLiteral("")}};
    for (const Case &c : cases) {
        auto update = controller();
        update->updateAvailable.set(true);
        update->downloadUrl = c.url;
        update->downloadAndInstallUpdate();
        // An address refused at once has sent its signal before the call returned, and waitFor()
        // would miss it. So the test waits only while a download is really running.
        if (update->isDownloading.get()) {
            ASSERT_TRUE(waitFor(update.get(), SIGNAL(installFinished(bool)))) << c.what;
        }
        EXPECT_TRUE(Toasts::last().startsWith("Update error: ")) << c.what;
        EXPECT_FALSE(update->isDownloading.get());
    }
    EXPECT_TRUE(launched.isEmpty());
}

TEST_F(UpdateControllerTest, ProgressShowsAPercentageOnlyForAKnownLength) {
    // Needs no server: the progress handler is called directly with the numbers a network reply
    // would pass.
    UpdateController update;
    ProgressOverlay::show(QStringLiteral("Downloading the update..."), 0.0);
    // Qt passes -1 as the total when the length is unknown. No share can be worked out, so the
    // text from show() has to stay.
    update.onDownloadProgress(512, -1);
    EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Downloading the update..."));
    // A total of zero must not be divided by, so it is treated like an unknown length.
    update.onDownloadProgress(0, 0);
    EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Downloading the update..."));
    update.onDownloadProgress(50, 100);
    EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Loading: 50%"));
    EXPECT_DOUBLE_EQ(update.downloadProgress.get(), 0.5);
    // One third is 33.3 and is shown as 33, two thirds are 66.7 and shown as 67: the percentage is
    // rounded and not cut off.
    update.onDownloadProgress(1, 3);
    EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Loading: 33%"));
    update.onDownloadProgress(2, 3);
    EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Loading: 67%"));
    ProgressOverlay::hide();
}

TEST_F(UpdateControllerTest, WithoutALengthNoShareIsShownBeforeTheEnd) {
    startServer();
    ASSERT_TRUE(pki->writeSignedProgram(root.filePath("files/setup.exe"), TestPki::Signer::Publisher));
    testing::writeFile(root.filePath("files/setup.exe.nolength"), "");
    ScopedManualClock clock;
    auto update = controller();
    update->updateAvailable.set(true);
    update->downloadUrl = origin() + "/files/setup.exe";
    QList<double> shares;
    // Collects each value the progress takes, since looking only at the end would miss a wrong
    // share shown in between.
    QObject::connect(&update->downloadProgress, &ObservableBase::changed, update.get(),
                     [&] { shares << update->downloadProgress.get(); });
    update->downloadAndInstallUpdate();
    ASSERT_TRUE(waitUntil([] { return Toasts::last() == QStringLiteral("Download is complete! Installation..."); }));
    // Only the finished reply knows its length: no share before it.
    for (double share : shares) EXPECT_DOUBLE_EQ(share, 1.0);
    clock->advance(UpdateController::kInstallDelayMs);
    EXPECT_EQ(launched.size(), 1);
    QDir(QFileInfo(update->installerPath()).path()).removeRecursively();
}

}  // namespace
}  // namespace orrin

namespace orrin {
namespace {

TEST(UpdateDialogTest, LaterClosesAndTheDialogOpensAgain) {
    test::ScreenTestEnv env;
    auto window = test::makeWindow();
    UpdateController update;
    update.latestVersion = QStringLiteral("1.4.0");
    // The tags are there on purpose: they must appear as typed and not turn the words bold.
    update.releaseNotes = QStringLiteral("<b>Oil tanks</b> and the stowage plan");
    // Two rounds, to show that Later leaves nothing behind that would stop the dialog from opening
    // again.
    for (int round = 0; round < 2; ++round) {
        showUpdateDialog(&update, window.get());
        ASSERT_EQ(DialogHost::count(), 1);
        QDialog *dialog = DialogHost::top();
        EXPECT_EQ(dialog->findChild<QLabel *>("updateVersion")->text(),
                  QStringLiteral("A new version is available: 1.4.0"));
        auto *notes = dialog->findChild<QLabel *>("updateNotes");
        EXPECT_EQ(notes->textFormat(), Qt::PlainText);  // server text is never markup
        // It opens on its action, not on the scrolling notes; Tab reaches Later.
        auto *install = dialog->findChild<QPushButton *>("updateInstall");
        // QWidget::focusWidget() names the child that has or would get the focus, so this holds
        // even when the window is not active.
        EXPECT_EQ(dialog->focusWidget(), install);
        const QByteArray dir = qgetenv("ORRIN_SCREENSHOT_DIR");
        if (!dir.isEmpty() && round == 0) {
            QTest::qWait(50);
            window->grab().save(QString::fromLocal8Bit(dir) + "/update-dialog.png");
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>("updateLater"), Qt::LeftButton);
        // Lets the event loop run so that the closing can complete before the dialogs are counted.
        QTest::qWait(10);
        EXPECT_EQ(DialogHost::count(), 0);
    }
    // Later only closes the dialog; in neither round may it have started a download.
    EXPECT_FALSE(update.isDownloading.get());
}

}  // namespace
}  // namespace orrin

namespace orrin {
namespace {

// The update dialog is a white panel with black texts in both themes.
TEST(UpdateDialogTest, WhiteWithReadableTextsInBothThemes) {
    test::ScreenTestEnv env;
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        auto window = test::makeWindow();
        UpdateController update;
        update.latestVersion = QStringLiteral("1.4.0");
        update.releaseNotes = QStringLiteral("Oil tanks and the stowage plan");
        showUpdateDialog(&update, window.get());
        QDialog *dialog = DialogHost::top();
        ASSERT_TRUE(dialog);
        QTest::qWait(20);
        // In logical pixels, also at a scale factor above 1.
        const QImage img = dialog->grab().toImage().scaled(dialog->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (const QByteArray dir = qgetenv("ORRIN_SCREENSHOT_DIR"); !dir.isEmpty())
            window->grab().save(QString::fromLocal8Bit(dir) +
                                (mode == ThemeMode::Dark ? "/update-dialog-dark.png" : "/update-dialog-light.png"));
        // The dialog's picture includes a margin of this width around the panel, so the panel's
        // left edge lies that far in.
        const int m = DialogHost::kShadow;
        EXPECT_EQ(img.pixelColor(m + 4, img.height() / 2), QColor(Qt::white));
        for (const char *name : {"dialogTitle", "updateVersion", "updateNotes"}) {
            auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
            ASSERT_TRUE(label) << name;
            const QImage text = img.copy(QRect(label->mapTo(dialog, QPoint(0, 0)), label->size()));
            // Black on white gives 21, so 12 asks for nearly black texts, well beyond the 4.5
            // needed for reading. The light texts of a dark theme would fail at once.
            EXPECT_GE(testing::strongestContrast(text, Qt::white), 12.0) << name;
            // On white, also where the notes scroll.
            EXPECT_EQ(text.pixelColor(1, 1), QColor(Qt::white)) << name;
        }
        DialogHost::closeAll();
    }
    // These tests have no fixture that restores the theme, so the shared setting is put back here.
    AppThemes::instance().setMode(ThemeMode::Light);
}

TEST(UpdateDialogTest, LongNotesShowOnlyTheirStart) {
    test::ScreenTestEnv env;
    auto window = test::makeWindow();
    const QString smile = QString::fromUtf8("\xF0\x9F\x99\x82");  // two UTF-16 units
    struct Case {
        const char *what;
        QString notes;
        qsizetype shown;
    };
    // The limit is 20000 UTF-16 units. The first text has 22 * 48000 = 1056000. Pairs alone can be
    // cut at 20000, but behind one leading letter each pair starts at an odd position, so a cut at
    // 20000 would split one and the text ends at 19999.
    const Case cases[] = {
        {"a mebibyte of text", QStringLiteral("Tank tables and trim. ").repeated(48000), 20000},
        {"pairs of UTF-16 units", smile.repeated(15000), 20000},
        {"a pair across the limit", "a" + smile.repeated(15000), 19999},
        {"short notes whole", QStringLiteral("Oil tanks"), 9},
    };
    for (const Case &c : cases) {
        UpdateController update;
        update.latestVersion = QStringLiteral("1.4.0");
        update.releaseNotes = c.notes;
        // The time covers making, laying out and showing the dialog, which is where a very long
        // text would make itself felt.
        QElapsedTimer took;
        took.start();
        showUpdateDialog(&update, window.get());
        ASSERT_EQ(DialogHost::count(), 1) << c.what;
        QDialog *dialog = DialogHost::top();
        QTest::qWait(20);
        EXPECT_LT(took.elapsed(), 5000) << c.what;
        const QString text = dialog->findChild<QLabel *>("updateNotes")->text();
        EXPECT_EQ(text.size(), c.shown) << c.what;
        // The shown text is an exact start of the notes: nothing is added at the cut, not even
        // dots.
        EXPECT_EQ(text, c.notes.left(c.shown)) << c.what;
        auto *later = dialog->findChild<QPushButton *>("updateLater");
        EXPECT_LE(dialog->height(), window->height() * 3 / 4) << c.what;  // the notes scroll, the buttons stay in view
        QTest::mouseClick(later, Qt::LeftButton);
        QTest::qWait(10);
        EXPECT_EQ(DialogHost::count(), 0) << c.what;
    }
}

}  // namespace
}  // namespace orrin

namespace orrin {
namespace {

// A toast that comes while the update dialog is up keeps off its title, in a
// window short enough that the two would meet (the dialog's scrolling notes
// are not a body whose top ends the title).
TEST(UpdateDialogTest, AToastKeepsOffTheDialogsTitle) {
    test::ScreenTestEnv env;
    // Smaller than the default window, so that a toast and the dialog's title compete for the same
    // space.
    auto window = test::makeWindow(600, 380);
    UpdateController update;
    update.latestVersion = QStringLiteral("1.4.0");
    update.releaseNotes = QStringLiteral("Oil tanks and the stowage plan");
    showUpdateDialog(&update, window.get());
    QDialog *dialog = DialogHost::top();
    ASSERT_TRUE(dialog);
    // Shown after the dialog, since the toast has to find its place with the dialog already open.
    Toasts::show(MessageKind::Error, QStringLiteral("Update error: the server did not answer"));
    QTest::qWait(20);
    auto *toast = window->findChild<QWidget *>(QStringLiteral("toast"));
    auto *title = dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"));
    ASSERT_TRUE(toast && title);
    // Toast and title have different parents, so both are mapped to the window before they can be
    // compared.
    const QRect toastAt(toast->mapTo(window.get(), QPoint(0, 0)), toast->size());
    const QRect titleAt(title->mapTo(window.get(), QPoint(0, 0)), title->size());
    EXPECT_FALSE(toastAt.intersects(titleAt)) << "toast at y " << toastAt.y() << ", title at y " << titleAt.y();
    // Toasts and dialogs are shared by the process, so both are cleared while their window still
    // exists.
    Toasts::clearAll();
    DialogHost::closeAll();
}

}  // namespace
}  // namespace orrin
