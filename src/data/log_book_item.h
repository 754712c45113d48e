#pragma once
// One entry of a stowage plan port's list, kept in the settings store as JSON.
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orrin {

struct LogBookItem {
    long long id = 0;
    long long portId = 0;
    QString select;
    QString desc;
    QDateTime created;
    int createdMicros = 0;  // sub-millisecond part of `created` (0 to 999)

    bool operator==(const LogBookItem &o) const {
        return id == o.id && portId == o.portId && select == o.select && desc == o.desc && created == o.created &&
               created.timeSpec() == o.created.timeSpec() && createdMicros == o.createdMicros;
    }
    bool operator!=(const LogBookItem &o) const { return !(*this == o); }

    QJsonObject toJson() const;
    // Refuses (nullopt) a member that is missing or of the wrong type.
    static std::optional<LogBookItem> fromJson(const QJsonObject &o);
};

size_t qHash(const LogBookItem &item, size_t seed = 0);

// The settings key of a stowage port's list: its box key + "-sp-list".
QString logBookListKey(const QString &portKey);
QList<LogBookItem> readLogBookList(const QString &portKey);
void writeLogBookList(const QString &portKey, const QList<LogBookItem> &items);

// The stored list of a port read whole or not at all: Absent when nothing is
// stored under its key, Unreadable (and no entry) when the value is not an
// array of readable entries; such a value must be kept, not written over.
enum class LogBookListStatus { Absent, Loaded, Unreadable };
struct LogBookListRead {
    LogBookListStatus status = LogBookListStatus::Absent;
    QList<LogBookItem> items;
};
LogBookListRead loadLogBookList(const QString &portKey);
// Takes the port's list out of the settings store (the port was deleted).
void removeLogBookList(const QString &portKey);

}  // namespace orrin
