#include "app/update_controller.h"

#include "app/ui/overlays.h"
#include "core/clock.h"
#include "core/rounding.h"
#include "core/semantic_version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <cstdio>

#ifndef ORRIN_VERSION
#define ORRIN_VERSION ""
#endif

namespace orrin {

namespace {

void console(const QString &line) { std::fprintf(stderr, "%s\n", qPrintable(line)); }

const QString kInstallerName = QStringLiteral("update_setup.exe");

}  // namespace

UpdateController::UpdateController(UpdateSettings settings)
    : settings_(std::move(settings)),
      verifier_(platformSignatureVerifier(settings_.publisher, settings_.caFile)),
      launch_([](const QString &program, const QStringList &args) { return QProcess::startDetached(program, args); }),
      quit_([] { QCoreApplication::exit(0); }),
      network_(new QNetworkAccessManager(this)) {}

UpdateController::~UpdateController() {
    if (download_) download_->close();
}

void UpdateController::onInit() {
    Clock::instance().singleShot(kCheckDelayMs, this, [this] { checkForUpdate(); });
}

QString UpdateController::runningVersion() const {
    if (!runningVersion_.isEmpty()) return runningVersion_;
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral(ORRIN_VERSION) : v;
}

void UpdateController::setSignatureVerifier(std::unique_ptr<CodeSignatureVerifier> verifier) {
    verifier_ = std::move(verifier);
}

QNetworkRequest UpdateController::request(const QUrl &url) const {
    QNetworkRequest r(url);
    if (!settings_.caFile.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(QSslCertificate::fromPath(settings_.caFile));
        r.setSslConfiguration(ssl);
    }
    return r;
}

void UpdateController::checkForUpdate() {
    if (isDownloading.get() || checkReply_) return;
    console(QStringLiteral("Checking for updates..."));
    auto fail = [this](const QString &why) {
        console(QStringLiteral("Failed to check for updates: ") + why);
        emit checkFinished();
    };
    if (!SemanticVersion::parse(runningVersion())) return fail(QStringLiteral("the running version does not parse"));
    QUrl url(settings_.baseUrl);
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty())
        return fail(QStringLiteral("the update server address is not an https address"));
    url.setPath(QStringLiteral("/api/v1/updates/latest/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("product"), settings_.product);
    query.addQueryItem(QStringLiteral("platform"), settings_.platform);
    url.setQuery(query);
    checkReply_ = network_->get(request(url));
    connect(checkReply_, &QNetworkReply::finished, this, [this, reply = checkReply_.data()] { finishCheck(reply); });
}

void UpdateController::finishCheck(QNetworkReply *reply) {
    reply->deleteLater();
    checkReply_ = nullptr;
    auto fail = [this](const QString &why) {
        console(QStringLiteral("Failed to check for updates: ") + why);
        emit checkFinished();
    };
    if (reply->error() != QNetworkReply::NoError) return fail(reply->errorString());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) return fail(QStringLiteral("the server answered %1").arg(status));
    if (status != 200) {
        emit checkFinished();
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (!doc.isObject()) return fail(QStringLiteral("the answer is not a JSON object"));
    const QJsonObject answer = doc.object();
    if (!answer.value(QStringLiteral("version")).isString()) return fail(QStringLiteral("the answer has no version"));
    const auto latest = SemanticVersion::parse(answer.value(QStringLiteral("version")).toString());
    const auto running = SemanticVersion::parse(runningVersion());
    if (!latest || !running) return fail(QStringLiteral("the version does not parse"));
    console(QStringLiteral("Current version: %1, Latest version: %2").arg(running->toString(), latest->toString()));
    if (compareVersions(*latest, *running) > 0) {
        updateAvailable.set(true);
        latestVersion = answer.value(QStringLiteral("version")).toString();
        const QJsonValue url = answer.value(QStringLiteral("download_url"));
        if (!url.isString()) return fail(QStringLiteral("the answer has no download address"));
        downloadUrl = url.toString();
        const QJsonValue notes = answer.value(QStringLiteral("notes"));
        if (!notes.isString()) return fail(QStringLiteral("the answer has no notes"));
        releaseNotes = notes.toString();
    }
    emit checkFinished();
}

void UpdateController::downloadAndInstallUpdate() {
    if (isDownloading.get()) return;
    isDownloading.set(true);
    downloadProgress.set(0.0);
    ProgressOverlay::show(QStringLiteral("Downloading the update..."), 0.0);

    const QUrl url(downloadUrl);
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty())
        return failInstall(QStringLiteral("the download address is not an https address"));
    // A folder of our own, readable by this user only, so that nobody can
    // swap the file between its check and its start.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/keelbook-update-XXXXXX"));
    if (!dir.isValid()) return failInstall(QStringLiteral("no temporary folder could be made"));
    dir.setAutoRemove(false);
    installerDir_ = dir.path();
    installerPath_ = QDir(installerDir_).filePath(kInstallerName);
    download_ = std::make_unique<QFile>(installerPath_);
    if (!download_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString why = download_->errorString();
        discardDownload();
        return failInstall(why);
    }
    downloadReply_ = network_->get(request(url));
    QNetworkReply *reply = downloadReply_;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (download_ && download_->write(reply->readAll()) < 0) reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &UpdateController::onDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finishDownload(reply); });
}

void UpdateController::onDownloadProgress(qint64 received, qint64 total) {
    if (total <= 0) return;  // unknown (-1) or empty: no share to show
    const double share = double(received) / double(total);
    downloadProgress.set(share);
    const double percent = roundHalfAway(share * 100.0);
    ProgressOverlay::update(QStringLiteral("Loading: %1%").arg(qint64(percent)), share);
}

void UpdateController::finishDownload(QNetworkReply *reply) {
    reply->deleteLater();
    downloadReply_ = nullptr;
    if (download_ && reply->error() == QNetworkReply::NoError) download_->write(reply->readAll());
    const bool written = download_ && download_->error() == QFileDevice::NoError && download_->flush();
    if (download_) download_->close();
    if (reply->error() != QNetworkReply::NoError) {
        const QString why = reply->errorString();
        discardDownload();
        return failInstall(why);
    }
    if (!written) {
        const QString why = download_ ? download_->errorString() : QString();
        discardDownload();
        return failInstall(why);
    }
    download_.reset();
    const QString refused = verifier_ ? verifier_->verify(installerPath_) : QStringLiteral("no signature check");
    if (!refused.isEmpty()) {
        discardDownload();
        return failInstall(refused);
    }
    Toasts::success(QStringLiteral("Download is complete! Installation..."));
    Clock::instance().singleShot(kInstallDelayMs, this, [this] {
        ProgressOverlay::hide();
        if (!launch_ || !launch_(QDir::toNativeSeparators(installerPath_), {QStringLiteral("/SILENT")}))
            return failInstall(QStringLiteral("the installer could not be started"));
        emit installFinished(true);
        if (quit_) quit_();
    });
}

void UpdateController::discardDownload() {
    if (download_) download_->close();
    download_.reset();
    if (!installerDir_.isEmpty()) QDir(installerDir_).removeRecursively();
}

void UpdateController::failInstall(const QString &reason) {
    ProgressOverlay::hide();
    isDownloading.set(false);
    console(reason);
    Toasts::info(QStringLiteral("Update error: ") + reason);
    emit installFinished(false);
}

}  // namespace orrin
