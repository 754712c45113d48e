/*
 * Asks the update server for the latest version, keeps an offer that is newer than the running
 * one, and on request downloads, verifies and starts its installer. Both transfers work alike:
 * data is taken as it arrives under a size limit, an abort records its reason first, and the
 * finished handler drains the rest and decides the outcome. The check leaves its result in the
 * public offer fields and raises updateAvailable last. The download writes to a private temporary
 * folder, and once it has begun, failures end in failInstall, which makes a new attempt possible.
 */
#include "app/update_controller.h"

#include "app/translations/app_translations.h"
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

// Uses a unit only when it divides evenly, so a limit is never shown rounded: 2097152 gives "2
// MiB", 1572864 stays "1572864 bytes", and 2.5 GiB is written as "2560 MiB".
QString sizeText(qint64 bytes) {
    if (bytes >= 1024 * 1024 * 1024 && bytes % (1024 * 1024 * 1024) == 0)
        return QStringLiteral("%1 GiB").arg(bytes / (1024 * 1024 * 1024));
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
    return QStringLiteral("%1 bytes").arg(bytes);
}

// What ended `reply`: our own reason when we aborted it, else Qt's. Besides
// us only the transfer timeout cancels a reply.
QString failureText(const QNetworkReply *reply, const QString &ourReason, int timeoutMs) {
    // Our reason has to be looked at first, since our own abort also leaves OperationCanceledError
    // and would read as a timeout.
    if (!ourReason.isEmpty()) return ourReason;
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return QStringLiteral("the server sent nothing for %1 seconds").arg(timeoutMs / 1000.0);
    return reply->errorString();
}

// The length the answer states, or -1.
qint64 statedLength(const QNetworkReply *reply) {
    // A missing header gives an invalid value and so -1, which keeps "not stated" apart from a
    // stated length of 0.
    const QVariant v = reply->header(QNetworkRequest::ContentLengthHeader);
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return v.isValid() && ok ? n : -1;
}

}  // namespace

// The verifier is built from settings_, because the parameter has been moved from by then. Members
// are initialised in the order of their declaration, so settings_ must stay declared before
// verifier_.
UpdateController::UpdateController(UpdateSettings settings)
    : settings_(std::move(settings)),
      verifier_(platformSignatureVerifier(settings_.publisher, settings_.caFile)),
      launch_([](const QString &program, const QStringList &args) { return QProcess::startDetached(program, args); }),
      quit_([] { QCoreApplication::exit(0); }) {}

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

QString UpdateController::notesShown() const {
    if (releaseNotes.size() <= kMaxNotesShown) return releaseNotes;
    // The limit counts UTF-16 units. A cut between the two halves of a surrogate pair moves back
    // by one unit.
    qsizetype n = kMaxNotesShown;
    if (releaseNotes[n - 1].isHighSurrogate()) --n;  // never half a character
    return releaseNotes.left(n);
}

QNetworkAccessManager *UpdateController::network() {
    // Made with the first request: until the check fires, nothing of the
    // network stack (nor its TLS backend) is set up.
    if (!network_) network_ = new QNetworkAccessManager(this);
    return network_;
}

QNetworkRequest UpdateController::request(const QUrl &url, QNetworkRequest::RedirectPolicy redirects) const {
    QNetworkRequest r(url);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
    // The timeout measures silence, not total time: a slow download goes on as long as bytes keep
    // arriving.
    r.setTransferTimeout(transferTimeoutMs_);
    if (!settings_.caFile.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // The certificates of caFile are added to the default ones and do not replace them.
        ssl.addCaCertificates(QSslCertificate::fromPath(settings_.caFile));
        r.setSslConfiguration(ssl);
    }
    return r;
}

void UpdateController::checkForUpdate() {
    // A call during a download or a running check is dropped, and no checkFinished is emitted for
    // it.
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
    // Replaces whatever path the base address has, so a base ending in /app still leads to this
    // path at the root of the host.
    url.setPath(QStringLiteral("/api/v1/updates/latest/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("product"), settings_.product);
    query.addQueryItem(QStringLiteral("platform"), settings_.platform);
    url.setQuery(query);
    // Both must be reset before the request: readAnswer ignores data while an abort reason is set,
    // and old bytes would count towards the limit.
    answer_.clear();
    checkAbortReason_.clear();
    // Redirects stay on the update server's origin.
    checkReply_ = network()->get(request(url, QNetworkRequest::SameOriginRedirectPolicy));
    QNetworkReply *reply = checkReply_;
    reply->setReadBufferSize(kMaxAnswerBytes + 1);  // Qt holds no more than that for us either
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        // Refuses early by the stated length. An unstated length is -1 and passes here; readAnswer
        // then counts the real bytes. The reason is set before abort(), because abort() emits
        // finished and finishCheck reads it.
        if (statedLength(reply) > kMaxAnswerBytes && reply->isRunning()) {
            checkAbortReason_ = QStringLiteral("the answer is larger than %1").arg(sizeText(kMaxAnswerBytes));
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { readAnswer(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finishCheck(reply); });
}

// Keeps at most kMaxAnswerBytes of the answer; one byte more ends the check.
void UpdateController::readAnswer(QNetworkReply *reply) {
    if (reply != checkReply_ || !checkAbortReason_.isEmpty()) return;
    // Never asks for less than one byte, since a longer answer has already set the reason and
    // returned above. With 10 bytes left to the limit it reads up to 11, and the eleventh proves
    // the answer too large.
    answer_ += reply->read(kMaxAnswerBytes + 1 - answer_.size());
    if (answer_.size() > kMaxAnswerBytes) {
        checkAbortReason_ = QStringLiteral("the answer is larger than %1").arg(sizeText(kMaxAnswerBytes));
        if (reply->isRunning()) reply->abort();
    }
}

void UpdateController::finishCheck(QNetworkReply *reply) {
    reply->deleteLater();
    // Bytes may be left that no readyRead announced. They are read before checkReply_ is cleared,
    // because readAnswer turns away a reply that is not the current one.
    if (reply->error() == QNetworkReply::NoError) readAnswer(reply);
    checkReply_ = nullptr;
    auto fail = [this](const QString &why) {
        console(QStringLiteral("Failed to check for updates: ") + why);
        emit checkFinished();
    };
    if (!checkAbortReason_.isEmpty() || reply->error() != QNetworkReply::NoError)
        return fail(failureText(reply, checkAbortReason_, transferTimeoutMs_));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) return fail(QStringLiteral("the server answered %1").arg(status));
    // Another success status, such as 204, carries no offer: the check ends quietly, without a
    // failure line.
    if (status != 200) {
        emit checkFinished();
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(answer_, &parseError);
    answer_.clear();
    // Malformed JSON gives a null document, which is no object either, so this one test covers
    // both cases.
    if (!doc.isObject()) return fail(QStringLiteral("the answer is not a JSON object"));
    const QJsonObject answer = doc.object();
    if (!answer.value(QStringLiteral("version")).isString()) return fail(QStringLiteral("the answer has no version"));
    const auto latest = SemanticVersion::parse(answer.value(QStringLiteral("version")).toString());
    const auto running = SemanticVersion::parse(runningVersion());
    if (!latest || !running) return fail(QStringLiteral("the version does not parse"));
    console(QStringLiteral("Current version: %1, Latest version: %2").arg(running->toString(), latest->toString()));
    // Only a strictly newer version is offered; when both are 1.4.0 the comparison gives 0 and
    // nothing is set.
    if (compareVersions(*latest, *running) > 0) {
        // The whole answer is checked before anything of it is kept: one
        // that fails offers nothing. The texts come before the flag, so that
        // what the flag shows finds the whole offer.
        const QJsonValue url = answer.value(QStringLiteral("download_url"));
        if (!url.isString()) return fail(QStringLiteral("the answer has no download address"));
        const QJsonValue notes = answer.value(QStringLiteral("notes"));
        if (!notes.isString()) return fail(QStringLiteral("the answer has no notes"));
        latestVersion = answer.value(QStringLiteral("version")).toString();
        downloadUrl = url.toString();
        releaseNotes = notes.toString();
        updateAvailable.set(true);
    }
    emit checkFinished();
}

// isDownloading guards against a second start. It stays true through the installation and is reset
// only by failInstall, so each failing path from here on has to end there.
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
    // `dir` is destroyed when this function returns, while the download is still running. The
    // folder must survive that, and discardDownload removes it on failure.
    dir.setAutoRemove(false);
    installerDir_ = dir.path();
    installerPath_ = QDir(installerDir_).filePath(kInstallerName);
    download_ = std::make_unique<QFile>(installerPath_);
    if (!download_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The text is copied first, because discardDownload destroys the file object it comes
        // from.
        const QString why = download_->errorString();
        discardDownload();
        return failInstall(why);
    }
    downloaded_ = 0;
    downloadAbortReason_.clear();
    cancelled_ = false;
    // Distribution servers may send the download elsewhere, over https only;
    // the signature check guards what arrives.
    downloadReply_ = network()->get(request(url, QNetworkRequest::NoLessSafeRedirectPolicy));
    QNetworkReply *reply = downloadReply_;
    // Qt stops reading from the network while this buffer is full, so a large installer never
    // gathers in memory.
    reply->setReadBufferSize(kDownloadBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply == downloadReply_ && statedLength(reply) > installerLimit_)
            abortDownload(QStringLiteral("the installer is larger than %1").arg(sizeText(installerLimit_)));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { takeDownloadData(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finishDownload(reply); });
    ProgressOverlay::setCancelAction([this] { cancelDownload(); });
}

void UpdateController::cancelDownload() {
    if (!downloadReply_) return;
    // Set before the abort, which can lead straight through finishDownload to failInstall, where
    // the flag chooses the message.
    cancelled_ = true;
    abortDownload(QStringLiteral("the download was cancelled"));
}

// Writes what has arrived, unless it takes the download past the limit or
// past the length the server stated: then the download ends as a failure.
bool UpdateController::takeDownloadData(QNetworkReply *reply) {
    if (reply != downloadReply_ || !download_ || !downloadAbortReason_.isEmpty()) return false;
    const QByteArray data = reply->readAll();
    // The bytes are counted before they are written, so an excess piece never reaches the file.
    // With a limit of 100 and 90 written, a piece of 20 makes 110 and ends the download with the
    // file still at 90.
    downloaded_ += data.size();
    const qint64 stated = statedLength(reply);
    if (downloaded_ > installerLimit_) {
        abortDownload(QStringLiteral("the installer is larger than %1").arg(sizeText(installerLimit_)));
        return false;
    }
    if (stated >= 0 && downloaded_ > stated) {
        abortDownload(QStringLiteral("the server sent more than the %1 it announced").arg(sizeText(stated)));
        return false;
    }
    // A short write, for example on a full disk, ends the download with the file's own error text.
    if (download_->write(data) != data.size()) {
        abortDownload(download_->errorString());
        return false;
    }
    // The share of what was written, at every piece (Qt's own progress
    // signal is held back for a while and would miss a stalled start).
    if (!data.isEmpty()) onDownloadProgress(downloaded_, stated);
    return true;
}

void UpdateController::abortDownload(const QString &reason) {
    // The first reason wins. When this is called while finishDownload drains the reply, nothing is
    // running any more and only the reason is recorded, which finishDownload then reads.
    if (downloadAbortReason_.isEmpty()) downloadAbortReason_ = reason;
    if (downloadReply_ && downloadReply_->isRunning()) downloadReply_->abort();
}

void UpdateController::onDownloadProgress(qint64 received, qint64 total) {
    if (total <= 0) return;  // unknown (-1) or empty: no share to show
    // 1 MiB of 4 MiB gives a share of 0.25 and the text "Loading: 25%".
    const double share = double(received) / double(total);
    downloadProgress.set(share);
    const double percent = roundHalfAway(share * 100.0);
    ProgressOverlay::update(QStringLiteral("Loading: %1%").arg(qint64(percent)), share);
}

void UpdateController::finishDownload(QNetworkReply *reply) {
    reply->deleteLater();
    if (reply != downloadReply_) return;
    ProgressOverlay::setCancelAction({});
    // As in the check, the rest is drained before downloadReply_ is cleared, or takeDownloadData
    // would refuse it.
    if (reply->error() == QNetworkReply::NoError) takeDownloadData(reply);
    downloadReply_ = nullptr;
    // Writes are buffered, so a write error may surface only at this flush. The result is taken
    // before the file is closed.
    const bool written = download_ && download_->error() == QFileDevice::NoError && download_->flush();
    if (download_) download_->close();
    if (!downloadAbortReason_.isEmpty() || reply->error() != QNetworkReply::NoError) {
        const QString why = failureText(reply, downloadAbortReason_, transferTimeoutMs_);
        discardDownload();
        return failInstall(why);
    }
    if (!written) {
        const QString why = download_ ? download_->errorString() : QString();
        discardDownload();
        return failInstall(why);
    }
    download_.reset();
    // An empty text means the signature was accepted; any other text is the reason for refusing.
    // Without a verifier the installer is refused, so no file is started unchecked.
    const QString refused = verifier_ ? verifier_->verify(installerPath_) : QStringLiteral("no signature check");
    if (!refused.isEmpty()) {
        discardDownload();
        return failInstall(refused);
    }
    Toasts::success(QStringLiteral("Download is complete! Installation..."));
    // The delay leaves the toast readable. The overlay stays up meanwhile and isDownloading stays
    // true, so no other download can replace installerPath_ before it is started.
    Clock::instance().singleShot(kInstallDelayMs, this, [this] {
        ProgressOverlay::hide();
        if (!launch_ || !launch_(QDir::toNativeSeparators(installerPath_), {QStringLiteral("/SILENT")}))
            return failInstall(QStringLiteral("the installer could not be started"));
        // Emitted before quitting, so that listeners still hear of it.
        emit installFinished(true);
        if (quit_) quit_();
    });
}

void UpdateController::discardDownload() {
    // The file is closed before its folder goes, since Windows does not delete a file that is held
    // open. Callers may have released download_ already, as after a refused signature.
    if (download_) download_->close();
    download_.reset();
    if (!installerDir_.isEmpty()) QDir(installerDir_).removeRecursively();
}

void UpdateController::failInstall(const QString &reason) {
    ProgressOverlay::hide();
    // With the offer still standing, this brings the update button back and lets the user try
    // again.
    isDownloading.set(false);
    console(reason);
    // The user's own Cancel is no error.
    if (cancelled_) Toasts::info(t("update_cancelled"));
    else Toasts::info(QStringLiteral("Update error: ") + reason);
    // Cleared so that a later failure is not reported as a cancellation.
    cancelled_ = false;
    emit installFinished(false);
}

}  // namespace orrin
