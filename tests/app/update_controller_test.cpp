#include "app/update_controller.h"
#include "app/theme/app_themes.h"
#include "contrast.h"
#include "app/ui/dialogs.h"
#include "app_test_support.h"
#include "app/ui/overlays.h"
#include "core/clock.h"
#include "test_files.h"
#include "test_peers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace orrin {
namespace {

using testing::PeerProcess;
using testing::TestPki;

// Runs the event loop until `done` holds (false after 15 s).
bool waitUntil(const std::function<bool()> &done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 15000) return false;
        QTest::qWait(10);
    }
    return true;
}

const QString kAnswerPath = QStringLiteral("api/v1/updates/latest/index?product=kb-solvan&platform=windows");

class UpdateControllerTest : public testing::PkiTest {
protected:
    void SetUp() override {
        PkiTest::SetUp();
        if (HasFatalFailure()) return;
        Toasts::clearAll();
        ProgressOverlay::hide();
    }

    void startServer(bool trusted = true) {
        server = std::make_unique<PeerProcess>(
            QStringLiteral("https_server.py"),
            QStringList{trusted ? pki->serverCert() : pki->untrustedServerCert(),
                        trusted ? pki->serverKey() : pki->untrustedServerKey(), root.path()});
        ASSERT_TRUE(server->ok()) << server->output().toStdString();
    }
    QString origin() const { return QStringLiteral("https://localhost:%1").arg(server->port()); }
    void serve(const QString &relative, const QByteArray &body, int status = 200, bool noLength = false) {
        const QString file = root.filePath(relative);
        QDir().mkpath(QFileInfo(file).path());
        testing::writeFile(file, body);
        if (status != 200) testing::writeFile(file + ".status", QByteArray::number(status));
        if (noLength) testing::writeFile(file + ".nolength", "");
    }
    void answer(const QString &version, const QString &url = QString()) {
        const QString download = url.isEmpty() ? origin() + "/files/setup.exe" : url;
        serve(kAnswerPath, QStringLiteral(R"({"version": "%1", "download_url": "%2", "notes": "Tank tables"})")
                               .arg(version, download)
                               .toUtf8());
    }
    std::unique_ptr<UpdateController> controller(const QString &running = QStringLiteral("1.2.3")) {
        UpdateSettings s;
        s.baseUrl = origin();
        s.publisher = TestPki::publisher();
        s.caFile = pki->caPem();
        auto c = std::make_unique<UpdateController>(s);
        c->setRunningVersion(running);
        c->setInstallerLauncher([this](const QString &program, const QStringList &args) {
            launched << program;
            launchArgs = args;
            launchedWhileFileThere = QFileInfo::exists(program);
            return true;
        });
        c->setQuitAction([this] { ++quits; });
        return c;
    }
    static bool waitFor(QObject *o, const char *signal) {
        QSignalSpy spy(o, signal);
        return spy.wait(15000);
    }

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
    const Case cases[] = {
        {"1.2.3", "1.2.4", true},      {"1.2.3", "1.2.10", true},   {"1.2.3", "1.3", true},
        {"1.2.3", "1.2.3", false},     {"1.2.3", "1.2.2", false},   {"1.2.3", "1.2.3-rc.1", false},
        {"1.2.3", "1.2.3+7", false},   {"1.0.0-beta.2", "1.0.0-beta.11", true},
    };
    for (const Case &c : cases) {
        answer(QString::fromUtf8(c.latest));
        auto update = controller(QString::fromUtf8(c.running));
        QWidget bar;
        QWidget *button = buildUpdateButton(update.get(), &bar);
        update->checkForUpdate();
        ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished()))) << c.latest;
        EXPECT_EQ(update->updateAvailable.get(), c.shown) << c.running << " -> " << c.latest;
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
    const Case cases[] = {
        {"not found", R"({"version": "9.0.0", "download_url": "https://x/y", "notes": ""})", 404},
        {"server error", R"({"version": "9.0.0", "download_url": "https://x/y", "notes": ""})", 500},
        {"created, not ok", R"({"version": "9.0.0", "download_url": "https://x/y", "notes": ""})", 201},
        {"malformed json", R"({"version": "9.0.0", )", 200},
        {"json array", R"(["9.0.0"])", 200},
        {"version not text", R"({"version": 9, "download_url": "https://x/y", "notes": ""})", 200},
        {"version malformed", R"({"version": "v9", "download_url": "https://x/y", "notes": ""})", 200},
    };
    for (const Case &c : cases) {
        QFile::remove(root.filePath(kAnswerPath + ".status"));
        serve(kAnswerPath, c.body, c.status);
        auto update = controller();
        update->checkForUpdate();
        ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished()))) << c.what;
        EXPECT_FALSE(update->updateAvailable.get()) << c.what;
        EXPECT_TRUE(Toasts::last().isEmpty()) << c.what;
    }
}

TEST_F(UpdateControllerTest, UntrustedServerAndPlainHttpAreRefused) {
    startServer(false);
    answer(QStringLiteral("9.0.0"));
    auto update = controller();
    update->checkForUpdate();
    ASSERT_TRUE(waitFor(update.get(), SIGNAL(checkFinished())));
    EXPECT_FALSE(update->updateAvailable.get());

    UpdateSettings plain;
    plain.baseUrl = QStringLiteral("http://localhost:%1").arg(server->port());
    UpdateController http(plain);
    QSignalSpy spy(&http, SIGNAL(checkFinished()));
    http.checkForUpdate();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(http.updateAvailable.get());
}

TEST_F(UpdateControllerTest, TheCheckRunsOnceFiveSecondsAfterStart) {
    startServer();
    answer(QStringLiteral("2.0.0"));
    ScopedManualClock clock;
    auto update = controller();
    update->onInit();
    clock->advance(UpdateController::kCheckDelayMs - 1);
    EXPECT_FALSE(update->checkRunning());
    clock->advance(1);
    EXPECT_TRUE(update->checkRunning());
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
    EXPECT_TRUE(update->isDownloading.get());
    EXPECT_TRUE(ProgressOverlay::isShowing());
    QSignalSpy done(update.get(), SIGNAL(installFinished(bool)));
    QSignalSpy progress(&update->downloadProgress, SIGNAL(changed()));
    ASSERT_TRUE(waitUntil([] { return Toasts::last() == QStringLiteral("Download is complete! Installation..."); }))
        << Toasts::last().toStdString();
    EXPECT_DOUBLE_EQ(update->downloadProgress.get(), 1.0);
    EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Loading: 100%"));
    const QFileInfo file(update->installerPath());
    EXPECT_EQ(file.fileName(), QStringLiteral("update_setup.exe"));
    EXPECT_EQ(QFileInfo(file.path()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup |
                                                      QFile::WriteGroup),
              QFileDevice::Permissions());
    EXPECT_TRUE(launched.isEmpty());  // only after the two seconds of the toast
    clock->advance(UpdateController::kInstallDelayMs);
    ASSERT_EQ(done.count(), 1);
    EXPECT_TRUE(done.at(0).at(0).toBool());
    ASSERT_EQ(launched.size(), 1);
    EXPECT_TRUE(launchedWhileFileThere);
    EXPECT_EQ(QDir::fromNativeSeparators(launched[0]), update->installerPath());
    EXPECT_EQ(launchArgs, QStringList{"/SILENT"});
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(ProgressOverlay::isShowing());
    QDir(file.path()).removeRecursively();
}

TEST_F(UpdateControllerTest, AnInstallerThatFailsItsCheckIsDeletedAndNeverStarted) {
    startServer();
    struct Case {
        const char *what;
        std::optional<TestPki::Signer> signer;
    };
    const Case cases[] = {{"unsigned", std::nullopt},
                          {"another publisher", TestPki::Signer::OtherPublisher},
                          {"untrusted authority", TestPki::Signer::PublisherFromOtherCa}};
    for (const Case &c : cases) {
        const QString file = root.filePath("files/setup.exe");
        ASSERT_TRUE(c.signer ? pki->writeSignedProgram(file, *c.signer) : pki->writeUnsignedProgram(file));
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
        EXPECT_FALSE(QFileInfo::exists(update->installerPath())) << c.what;
        EXPECT_FALSE(update->isDownloading.get());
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
        if (update->isDownloading.get()) {
            ASSERT_TRUE(waitFor(update.get(), SIGNAL(installFinished(bool)))) << c.what;
        }
        EXPECT_TRUE(Toasts::last().startsWith("Update error: ")) << c.what;
        EXPECT_FALSE(update->isDownloading.get());
    }
    EXPECT_TRUE(launched.isEmpty());
}

TEST_F(UpdateControllerTest, ProgressShowsAPercentageOnlyForAKnownLength) {
    UpdateController update;
    ProgressOverlay::show(QStringLiteral("Downloading the update..."), 0.0);
    update.onDownloadProgress(512, -1);
    EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Downloading the update..."));
    update.onDownloadProgress(0, 0);
    EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Downloading the update..."));
    update.onDownloadProgress(50, 100);
    EXPECT_EQ(ProgressOverlay::status(), QStringLiteral("Loading: 50%"));
    EXPECT_DOUBLE_EQ(update.downloadProgress.get(), 0.5);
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
    update.releaseNotes = QStringLiteral("<b>Oil tanks</b> and the stowage plan");
    for (int round = 0; round < 2; ++round) {
        showUpdateDialog(&update, window.get());
        ASSERT_EQ(DialogHost::count(), 1);
        QDialog *dialog = DialogHost::top();
        EXPECT_EQ(dialog->findChild<QLabel *>("updateVersion")->text(),
                  QStringLiteral("A new version is available: 1.4.0"));
        auto *notes = dialog->findChild<QLabel *>("updateNotes");
        EXPECT_EQ(notes->textFormat(), Qt::PlainText);  // server text is never markup
        const QByteArray dir = qgetenv("ORRIN_SCREENSHOT_DIR");
        if (!dir.isEmpty() && round == 0) {
            QTest::qWait(50);
            window->grab().save(QString::fromLocal8Bit(dir) + "/update-dialog.png");
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>("updateLater"), Qt::LeftButton);
        QTest::qWait(10);
        EXPECT_EQ(DialogHost::count(), 0);
    }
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
        const QImage img = dialog->grab().toImage();
        const int m = DialogHost::kShadow;
        EXPECT_EQ(img.pixelColor(m + 4, img.height() / 2), QColor(Qt::white));
        for (const char *name : {"dialogTitle", "updateVersion", "updateNotes"}) {
            auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
            ASSERT_TRUE(label) << name;
            const QImage text = img.copy(QRect(label->mapTo(dialog, QPoint(0, 0)), label->size()));
            EXPECT_GE(testing::strongestContrast(text, Qt::white), 12.0) << name;
        }
        DialogHost::closeAll();
    }
    AppThemes::instance().setMode(ThemeMode::Light);
}

}  // namespace
}  // namespace orrin
