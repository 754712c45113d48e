/*
 * Converts log book entries to and from JSON and keeps each port's list in the settings store
 * under one key. readLogBookList returns just the entries it can parse, while loadLogBookList also
 * reports a status and the elements it could not parse. logBookListArray joins those elements with
 * the entries again, so they survive an edit of the list. An entry is accepted whole by fromJson
 * or not at all.
 */
#include "data/log_book_item.h"

#include "core/dates.h"
#include "data/settings_service.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <algorithm>
#include <limits>

namespace orrin {

namespace {
// A JSON number that is a whole number within 64 bits. Integers are read
// as such, not through a double: a port key of 17 digits (a port added on
// day 10 to 31) is above 2^53 and must come back with every digit.
std::optional<long long> jsonInteger(const QJsonValue &v) {
    if (!v.isDouble()) return std::nullopt;
    // The smallest 64-bit integer serves as the failure mark, so a stored number of exactly that
    // value is refused as well. 12.5 yields the mark, 12.0 yields 12.
    constexpr qint64 kNone = std::numeric_limits<qint64>::min();
    const qint64 i = v.toInteger(kNone);
    if (i == kNone) return std::nullopt;  // a fraction, or out of range
    return i;
}
}  // namespace

QJsonObject LogBookItem::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("id"), static_cast<qint64>(id));
    o.insert(QStringLiteral("portId"), static_cast<qint64>(portId));
    o.insert(QStringLiteral("select"), select);
    o.insert(QStringLiteral("desc"), desc);
    // The stored text wins over the parsed time, so code that changes `created` of an entry read
    // from JSON must also clear `createdText`, or the old time is written.
    o.insert(QStringLiteral("created"), createdText.isEmpty() ? isoDateTimeText(created, createdMicros) : createdText);
    return o;
}

std::optional<LogBookItem> LogBookItem::fromJson(const QJsonObject &o) {
    const auto id = jsonInteger(o.value(QStringLiteral("id")));
    const auto portId = jsonInteger(o.value(QStringLiteral("portId")));
    const QJsonValue select = o.value(QStringLiteral("select"));
    const QJsonValue desc = o.value(QStringLiteral("desc"));
    const QJsonValue created = o.value(QStringLiteral("created"));
    if (!id || !portId || !select.isString() || !desc.isString() || !created.isString()) return std::nullopt;
    LogBookItem item;
    item.id = *id;
    item.portId = *portId;
    item.select = select.toString();
    item.desc = desc.toString();
    item.created = parseIsoDateTime(created.toString(), &item.createdMicros);
    if (!item.created.isValid()) return std::nullopt;
    item.createdText = created.toString();
    return item;
}

size_t qHash(const LogBookItem &item, size_t seed) {
    // operator== compares the time spec too, which can only add collisions here; createdText is in
    // neither, so equal entries hash alike.
    return qHashMulti(seed, item.id, item.portId, item.select, item.desc, item.created.toMSecsSinceEpoch(), item.createdMicros);
}

QString logBookListKey(const QString &portKey) { return portKey + QStringLiteral("-sp-list"); }

QList<LogBookItem> readLogBookList(const QString &portKey) {
    QList<LogBookItem> out;
    // Elements that do not parse are dropped here without a sign, and writing this result back
    // would erase them from the store.
    const QJsonValue v = SettingsService().read(logBookListKey(portKey));
    if (!v.isArray()) return out;
    for (const QJsonValue &e : v.toArray())
        if (e.isObject())
            if (auto item = LogBookItem::fromJson(e.toObject())) out.append(*item);
    return out;
}

void writeLogBookList(const QString &portKey, const QList<LogBookItem> &items) {
    QJsonArray arr;
    for (const LogBookItem &i : items) arr.append(i.toJson());
    SettingsService().write(logBookListKey(portKey), arr);
}

LogBookListRead loadLogBookList(const QString &portKey) {
    LogBookListRead out;
    const QJsonValue v = SettingsService().read(logBookListKey(portKey));
    if (v.isUndefined() || v.isNull()) return out;
    if (!v.isArray()) {
        out.status = LogBookListStatus::Unreadable;
        return out;
    }
    const QJsonArray array = v.toArray();
    for (int i = 0; i < array.size(); ++i) {
        const QJsonValue e = array.at(i);
        std::optional<LogBookItem> item = e.isObject() ? LogBookItem::fromJson(e.toObject()) : std::nullopt;
        if (item)
            out.items.append(*item);
        else
            out.kept.append({i, e});
    }
    out.status = LogBookListStatus::Loaded;
    return out;
}

QJsonArray logBookListArray(const QList<LogBookItem> &items, const QList<KeptLogBookElement> &kept) {
    QJsonArray array;
    for (const LogBookItem &i : items) array.append(i.toJson());
    // Kept elements must come in ascending index order, as loadLogBookList yields them, since each
    // index counts the kept ones before it. With x kept at 1 from a stored [A, x, B], the entries
    // give [A, B] and the insert restores [A, x, B]. With both entries deleted, min turns 1 into
    // 0, as an insert past the end is not allowed.
    for (const KeptLogBookElement &k : kept) array.insert(std::min(k.index, int(array.size())), k.value);
    return array;
}

void removeLogBookList(const QString &portKey) {
    // An undefined value takes the member out of the stored object.
    SettingsService().write(logBookListKey(portKey), QJsonValue(QJsonValue::Undefined));
}

}  // namespace orrin
