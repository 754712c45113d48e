#pragma once
// The update check: 5 s after the home page is first built the update
// server is asked once for the latest version; a newer one shows the update
// button. "Update and restart" downloads the installer into a private
// temporary folder, has its publisher signature checked, starts it with
// "/SILENT" and quits. Failures of the check go to the console only; those
// of the download and start show "Update error: " + the reason, and a
// download the user cancels ends with "Update cancelled".
#include "app/build_settings.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "io/code_signature.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QFile;
class QNetworkAccessManager;

class QWidget;

namespace orrin {

class UpdateController : public Controller {
    Q_OBJECT
public:
    static constexpr int kCheckDelayMs = 5000;
    static constexpr int kInstallDelayMs = 2000;
    // Either request fails when no byte arrives for this long.
    static constexpr int kTransferTimeoutMs = 30000;
    // The check's answer is read up to this size; a larger one fails the check.
    static constexpr qint64 kMaxAnswerBytes = 1024 * 1024;
    // The installer may be this large at most.
    static constexpr qint64 kMaxInstallerBytes = qint64(1024) * 1024 * 1024;
    // What the download holds in memory before it is written.
    static constexpr qint64 kDownloadBufferBytes = 4 * 1024 * 1024;
    // The dialog shows at most this many characters of the release notes.
    static constexpr qsizetype kMaxNotesShown = 20000;

    explicit UpdateController(UpdateSettings settings = buildUpdateSettings());
    ~UpdateController() override;

    ObservableBool updateAvailable{false};
    ObservableBool isDownloading{false};
    ObservableDouble downloadProgress{0.0};
    QString latestVersion;
    QString downloadUrl;
    QString releaseNotes;

    // Schedules the one check, kCheckDelayMs later (on the clock).
    void onInit() override;

    void checkForUpdate();
    void downloadAndInstallUpdate();
    void onDownloadProgress(qint64 received, qint64 total);
    // Ends a running download at the user's wish ("Update cancelled"); the
    // progress overlay's Cancel button and Escape call it.
    void cancelDownload();
    // The start of `releaseNotes` that the dialog shows.
    QString notesShown() const;

    // The running version (the package's version text).
    QString runningVersion() const;
    void setRunningVersion(const QString &v) { runningVersion_ = v; }

    // Replaces the signature check (default: the platform's, for the
    // configured publisher).
    void setSignatureVerifier(std::unique_ptr<CodeSignatureVerifier> verifier);
    // Starts the verified installer detached; false when it could not start.
    using InstallerLauncher = std::function<bool(const QString &program, const QStringList &arguments)>;
    void setInstallerLauncher(InstallerLauncher launcher) { launch_ = std::move(launcher); }
    // Ends the application once the installer runs.
    void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }
    // Other limits than kTransferTimeoutMs and kMaxInstallerBytes (tests).
    void setTransferTimeout(int ms) { transferTimeoutMs_ = ms; }
    void setInstallerLimit(qint64 bytes) { installerLimit_ = bytes; }

    // Where the last download went (empty before one).
    QString installerPath() const { return installerPath_; }
    bool checkRunning() const { return checkReply_ != nullptr; }

signals:
    // The check ended, whatever its outcome (tests wait for it).
    void checkFinished();
    // The download and start ended: `started` is false after a failure.
    void installFinished(bool started);

private:
    QNetworkRequest request(const QUrl &url, QNetworkRequest::RedirectPolicy redirects) const;
    void readAnswer(QNetworkReply *reply);
    void finishCheck(QNetworkReply *reply);
    bool takeDownloadData(QNetworkReply *reply);
    void abortDownload(const QString &reason);
    void finishDownload(QNetworkReply *reply);
    void failInstall(const QString &reason);
    void discardDownload();
    QNetworkAccessManager *network();

    UpdateSettings settings_;
    QString runningVersion_;
    std::unique_ptr<CodeSignatureVerifier> verifier_;
    InstallerLauncher launch_;
    std::function<void()> quit_;
    QNetworkAccessManager *network_ = nullptr;
    int transferTimeoutMs_ = kTransferTimeoutMs;
    qint64 installerLimit_ = kMaxInstallerBytes;
    QPointer<QNetworkReply> checkReply_;
    QByteArray answer_;
    QString checkAbortReason_;
    QPointer<QNetworkReply> downloadReply_;
    qint64 downloaded_ = 0;
    QString downloadAbortReason_;
    bool cancelled_ = false;
    std::unique_ptr<QFile> download_;
    QString installerDir_;
    QString installerPath_;
};

// The app-bar button: shown while a newer version is known and no download
// runs; opens the update dialog.
QWidget *buildUpdateButton(UpdateController *controller, QWidget *parent = nullptr);
void showUpdateDialog(UpdateController *controller, QWidget *context = nullptr);

}  // namespace orrin
