/*
 * Keeps one JSON object in memory and rewrites it whole to disk on each change, first the main
 * file and then the backup. Opening tries the main file, then the backup, and otherwise starts
 * with an empty object after trying to set an undecodable main file aside. All state sits in the
 * single SettingsStore; SettingsService only forwards to it. open() has to come before the first
 * write, since a store without a path writes nothing to disk.
 */
#include "data/settings_service.h"

#include "core/clock.h"
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStringDecoder>
#include <cstdio>
#include <optional>

namespace orrin {

namespace {

const char kContainer[] = "keelbook_settings";

// Gives none for bad UTF-8, bad JSON or a top-level array, so the caller can tell damage from a
// valid but empty object.
std::optional<QJsonObject> decodeObject(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError()) return std::nullopt;
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError) return std::nullopt;
    if (doc.isNull()) return QJsonObject();
    if (!doc.isObject()) return std::nullopt;
    return doc.object();
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
// part-way leaves the earlier file as it was.
bool writeAtomically(const QString &path, const QByteArray &bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace

SettingsStore &SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

QString SettingsStore::backupPath() const {
    if (path_.isEmpty()) return {};
    return QFileInfo(path_).absolutePath() + QLatin1Char('/') + QLatin1String(kContainer) + QStringLiteral(".bak");
}

QString SettingsStore::open(const QString &dirIn) {
    const QString dir = dirIn.isEmpty() ? documentsDir() : dirIn;
    // Cleared before anything can fail: after an error return the store counts as closed and holds
    // no values from an earlier folder.
    data_ = QJsonObject();
    path_.clear();
    if (!QDir().mkpath(dir)) return QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(dir));
    const QString path = QDir(dir).filePath(QLatin1String(kContainer) + QStringLiteral(".json"));
    QFile file(path);
    if (!file.exists()) {
        // A missing main file is created empty and then takes the same path as an empty one. If
        // only the backup is left, its values are therefore restored without the "Corrupted box"
        // message.
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("The settings file %1 cannot be created: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        file.close();
    }
    // A file that cannot be read (no permission, a folder in its place)
    // counts as one that cannot be decoded: the backup takes its place.
    QByteArray bytes;
    const bool readable = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
    if (readable) {
        bytes = file.readAll();
        file.close();
    }
    // Must be set before the steps below, because backupPath() and writeToDisk() both work from
    // path_.
    path_ = path;

    std::optional<QJsonObject> main;
    // A main file holding just {} decodes to an empty object and wins; the backup is consulted
    // only when the main file gives no object at all.
    if (readable && !bytes.isEmpty()) main = decodeObject(bytes);
    if (main) {
        data_ = *main;
        return {};
    }

    // Empty or undecodable: take the backup's object when it has one.
    QFile backup(backupPath());
    QByteArray backupBytes;
    if (backup.open(QIODevice::ReadOnly)) backupBytes = backup.readAll();
    backup.close();
    if (readable && bytes.isEmpty() && backupBytes.isEmpty()) {
        writeToDisk(false);  // a first run: the file gets {}
        return {};
    }
    if (!readable || !bytes.isEmpty()) std::fprintf(stderr, "Corrupted box, recovering backup file\n");
    if (!backupBytes.isEmpty()) {
        if (std::optional<QJsonObject> fromBackup = decodeObject(backupBytes)) {
            data_ = *fromBackup;
            // Writes the recovered object to both files, so the next start reads it from the main
            // file again.
            writeToDisk(true);
            return {};
        }
        std::fprintf(stderr, "Can not recover Corrupted box\n");
    }
    // Nothing readable: keep the undecodable main file aside, start empty,
    // and leave the backup as it is.
    if (!readable) {
        // Its bytes cannot be copied: the file itself moves aside, when it can.
        const QString aside = path_ + QStringLiteral(".unreadable-") +
                              Clock::instance().now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (QFile::rename(path_, aside))
            std::fprintf(stderr, "The unreadable settings were kept in %s\n", qPrintable(QDir::toNativeSeparators(aside)));
    } else if (!bytes.isEmpty()) {
        const QString aside = path_ + QStringLiteral(".corrupt-") +
                              Clock::instance().now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        writeAtomically(aside, bytes);
        std::fprintf(stderr, "The unreadable settings were kept in %s\n", qPrintable(QDir::toNativeSeparators(aside)));
    }
    writeToDisk(false);
    return {};
}

// Nothing needs flushing here, since setValue writes at once.
void SettingsStore::close() {
    path_.clear();
    data_ = QJsonObject();
}

void SettingsStore::setValue(const QString &key, const QJsonValue &value) {
    // Inserting an Undefined value removes the key, as QJsonObject defines it.
    data_.insert(key, value);
    // Slots connected directly run before the disk write: they already see the new value, while
    // lastWriteOk() still tells of the write before.
    emit changed(key);
    writeToDisk(true);
}

void SettingsStore::writeToDisk(bool includeBackup) {
    if (path_.isEmpty()) {
        lastWriteOk_ = false;
        return;
    }
    const QByteArray bytes = QJsonDocument(data_).toJson(QJsonDocument::Compact);
    bool ok = writeAtomically(path_, bytes);
    // The backup is touched only after the main file was replaced, so a failed main write leaves
    // the last good backup. Without includeBackup the result speaks for the main file alone.
    if (ok && includeBackup) ok = writeAtomically(backupPath(), bytes);
    lastWriteOk_ = ok;
    if (!ok) std::fprintf(stderr, "Settings could not be written to %s\n", qPrintable(path_));
}

QString initSettingsStore(const QString &dir) { return SettingsStore::instance().open(dir); }

QJsonValue SettingsService::read(const QString &key) const { return SettingsStore::instance().value(key); }

void SettingsService::write(const QString &key, const QJsonValue &value) { SettingsStore::instance().setValue(key, value); }

}  // namespace orrin
