// The built keelbook-orrin at its home screen: what it has not loaded yet.
// Each of these is resident memory for the whole run once loaded, and none is
// needed before the user sends a mail, opens a picture of another format,
// the update check fires or some code asks whether the internet is reachable.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

#ifdef Q_OS_LINUX
TEST(StartUpLibrariesTest, AtTheHomeScreenNoMailLibraryImagePluginTlsOrNetworkInformationIsLoaded) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("ORRIN_STARTUP_PROBE"), QStringLiteral("1"));
    QProcess app;
    app.setReadChannel(QProcess::StandardError);
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(ORRIN_EXECUTABLE), {});
    ASSERT_TRUE(app.waitForStarted(10000));
    QByteArray err;
    QDeadlineTimer deadline(30000);
    while (!err.contains("home-frame") && !deadline.hasExpired() && app.state() == QProcess::Running) {
        app.waitForReadyRead(200);
        err += app.readAllStandardError();
    }
    ASSERT_TRUE(err.contains("home-frame")) << err.toStdString();
    // What the ready home screen starts soon after its first frame counts too.
    QDeadlineTimer settle(1500);
    while (!settle.hasExpired() && app.state() == QProcess::Running) app.waitForReadyRead(100);
    ASSERT_EQ(app.state(), QProcess::Running);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    app.kill();
    app.waitForFinished(5000);
    ASSERT_TRUE(mapped.contains("libQt6Widgets")) << "not the application's map";
    EXPECT_FALSE(mapped.contains("libcurl")) << "the mail library is loaded";
    EXPECT_FALSE(mapped.contains("/imageformats/")) << "an image plugin is loaded";
    EXPECT_FALSE(mapped.contains("/tls/")) << "a TLS backend is loaded";
    EXPECT_FALSE(mapped.contains("/networkinformation/")) << "a network information plugin is loaded";
    EXPECT_FALSE(mapped.contains("libgio-2.0")) << "GIO is loaded";
    EXPECT_FALSE(mapped.contains("libgobject-2.0")) << "GObject is loaded";
}
#endif

}  // namespace
