#pragma once
// The settings store: one JSON object in "keelbook_settings.json" in the
// documents folder, with a backup "keelbook_settings.bak" beside it that
// follows every write. SettingsService is the only way in.
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

namespace orrin {

class SettingsStore : public QObject {
    Q_OBJECT
public:
    static SettingsStore &instance();

    // Opens the store in `dir` (the documents folder when empty). Returns an
    // empty text on success, else what went wrong (which file, why).
    QString open(const QString &dir = QString());
    bool isOpen() const { return !path_.isEmpty(); }
    void close();

    QString filePath() const { return path_; }
    QString backupPath() const;

    QJsonValue value(const QString &key) const { return data_.value(key); }
    void setValue(const QString &key, const QJsonValue &value);
    const QJsonObject &data() const { return data_; }

    // Result of the last disk write (true when both files were written).
    bool lastWriteOk() const { return lastWriteOk_; }

signals:
    void changed(const QString &key);

private:
    void writeToDisk(bool includeBackup = true);
    QString path_;
    QJsonObject data_;
    bool lastWriteOk_ = true;
};

// Opens the default container in the documents folder (at start-up).
QString initSettingsStore(const QString &dir = QString());

class SettingsService {
public:
    // The value under `key`, or null (QJsonValue::Undefined) when none; the
    // caller checks its type and applies its own default.
    QJsonValue read(const QString &key) const;
    void write(const QString &key, const QJsonValue &value);
};

}  // namespace orrin
