#pragma once
// One entry of a stowage plan port's list, kept in the settings store as JSON.
#include <QDateTime>
#include <QJsonArray>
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
    // The stored text of `created` as it was read, written back as it was
    // (a wall-clock time the current zone skips reads as a later one, and
    // must not be stored so). Empty for an entry made in this run.
    QString createdText;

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

// The stored list of a port: Absent when nothing is stored under its key,
// Unreadable (and no entry) when the value is not an array; such a value
// must be kept, not written over. In an array every readable element is an
// entry; an element that is not (a member missing or of another type) is
// kept, with its place in the array, to be written back as it was.
enum class LogBookListStatus { Absent, Loaded, Unreadable };
struct KeptLogBookElement {
    int index = 0;  // its place in the stored array
    QJsonValue value;
};
struct LogBookListRead {
    LogBookListStatus status = LogBookListStatus::Absent;
    QList<LogBookItem> items;
    QList<KeptLogBookElement> kept;
};
// The array of `items` with the kept elements back at their places.
QJsonArray logBookListArray(const QList<LogBookItem> &items, const QList<KeptLogBookElement> &kept);
LogBookListRead loadLogBookList(const QString &portKey);
// Takes the port's list out of the settings store (the port was deleted).
void removeLogBookList(const QString &portKey);

}  // namespace orrin
