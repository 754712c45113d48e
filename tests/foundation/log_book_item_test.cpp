/*
 * Checks that a log book entry survives the trip through JSON and that lists of entries survive
 * the trip through the settings store. The first tests work on toJson and fromJson alone, with
 * sample() as the starting entry. The later ones open the store in a temporary folder, write a
 * list under a port's key and read it back with readLogBookList or loadLogBookList. The store is
 * one shared instance, so a test opens it on its own folder first and closes it before that folder
 * is deleted.
 */
#include "data/log_book_item.h"

#include "data/settings_service.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>

namespace orrin {
namespace {

LogBookItem sample() {
    LogBookItem i;
    i.id = 27122026073109;
    i.portId = 3;
    i.select = "MANUAL INPUT";
    i.desc = "Loading commenced";
    i.created = QDateTime(QDate(2026, 12, 27), QTime(7, 31, 9, 123), Qt::LocalTime);
    return i;
}

TEST(LogBookItemTest, JsonHasTheFiveMembersAndRoundTrips) {
    const LogBookItem item = sample();
    const QJsonObject o = item.toJson();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. The comparison is
    // exact: a sixth member would fail here too.
    EXPECT_EQ(o.keys(), (QStringList{"created", "desc", "id", "portId", "select"}));
    EXPECT_EQ(o.value("created").toString(), "2026-12-27T07:31:09.123");
    // The id is stored as a JSON number. This one lies below 2^53, so comparing it as a double
    // loses nothing.
    EXPECT_EQ(o.value("id").toDouble(), 27122026073109.0);
    const auto back = LogBookItem::fromJson(o);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, item);
    // Equal entries must have equal hashes, or a QSet or QHash would hold the same entry twice.
    EXPECT_EQ(qHash(*back), qHash(item));
}

TEST(LogBookItemTest, UtcAndMicrosecondsSurvive) {
    LogBookItem item = sample();
    item.created = QDateTime(QDate(2026, 12, 27), QTime(7, 31, 9, 123), Qt::UTC);
    // QDateTime stops at milliseconds, so the three digits below them are kept apart: 123 ms and
    // 456 are joined as .123456 in the text.
    item.createdMicros = 456;
    EXPECT_EQ(item.toJson().value("created").toString(), "2026-12-27T07:31:09.123456Z");
    EXPECT_EQ(LogBookItem::fromJson(item.toJson()), item);
    // Both entries have the same QDateTime, so this shows that equality also looks at
    // createdMicros.
    LogBookItem other = item;
    other.createdMicros = 0;
    EXPECT_NE(other, item);
}

TEST(LogBookItemTest, MissingOrMistypedMembersAreRefused) {
    const QJsonObject good = sample().toJson();
    // Types are not converted: the text "12" is no id, true is no port id, and 1.5 is refused
    // because an id must be whole. Null counts as a wrong type, which is a different case from a
    // missing member.
    const struct {
        const char *member;
        QJsonValue value;  // Undefined removes the member
    } cases[] = {
        {"id", QJsonValue(QJsonValue::Undefined)}, {"id", "12"},        {"id", 1.5},
        {"portId", QJsonValue(QJsonValue::Undefined)}, {"portId", true},
        {"select", 3},                           {"desc", QJsonValue(QJsonValue::Null)},
        {"created", QJsonValue(QJsonValue::Undefined)}, {"created", "yesterday"}, {"created", 5},
    };
    for (const auto &c : cases) {
        // Starting from the good object again leaves one wrong member per case, so a refusal can
        // be put down to that member.
        QJsonObject o = good;
        if (c.value.isUndefined())
            o.remove(c.member);
        else
            o.insert(c.member, c.value);
        EXPECT_FALSE(LogBookItem::fromJson(o).has_value()) << c.member;
    }
}

TEST(LogBookItemTest, PortListLivesUnderItsKeyInTheSettings) {
    QTemporaryDir dir;
    ASSERT_EQ(initSettingsStore(dir.path()), QString());
    EXPECT_TRUE(readLogBookList("4").isEmpty());  // never saved
    LogBookItem second = sample();
    second.id += 1;
    // The key comes from the port id passed in, not from the entries: both of these have portId 3,
    // yet they are stored and found under "4".
    writeLogBookList("4", {sample(), second});
    EXPECT_TRUE(SettingsService().read("4-sp-list").isArray());
    EXPECT_EQ(readLogBookList("4"), (QList<LogBookItem>{sample(), second}));
    EXPECT_TRUE(readLogBookList("5").isEmpty());
    SettingsStore::instance().close();
}

TEST(LogBookItemTest, SeventeenDigitPortIdsComeBackWhole) {
    // A port added on day 10 to 31 has a 17-digit key, above 2^53.
    QTemporaryDir dir;
    ASSERT_EQ(initSettingsStore(dir.path()), QString());
    LogBookItem item = sample();
    // Between 2^54 and 2^55 doubles lie 4 apart, so a detour through a double would turn this id,
    // which ends in 123, into one ending in 124.
    item.portId = 27122026101530123;
    writeLogBookList("27122026101530123", {item});
    ASSERT_EQ(initSettingsStore(dir.path()), QString());  // read back from the file
    const LogBookListRead read = loadLogBookList("27122026101530123");
    ASSERT_EQ(read.status, LogBookListStatus::Loaded);
    // The size is asserted because the next lines index the first element.
    ASSERT_EQ(read.items.size(), 1);
    EXPECT_EQ(read.items[0].portId, 27122026101530123);
    EXPECT_EQ(read.items[0], item);
    SettingsStore::instance().close();
}

// A stored value that is no array is unreadable as a whole; in an array
// one bad element never refuses the others: the readable ones are entries,
// the others are kept at their places and written back as they were.
TEST(LogBookItemTest, AListIsReadEntryByEntryAndKeepsWhatItCannotRead) {
    QTemporaryDir dir;
    ASSERT_EQ(initSettingsStore(dir.path()), QString());
    EXPECT_EQ(loadLogBookList("4").status, LogBookListStatus::Absent);
    // An empty list is still stored as an array, so it reads as Loaded. Absent is left for a port
    // without a key.
    writeLogBookList("4", {});
    EXPECT_EQ(loadLogBookList("4").status, LogBookListStatus::Loaded);

    for (const QJsonValue &v : {QJsonValue("text"), QJsonValue(QJsonObject{})}) {
        SettingsService().write("4-sp-list", v);
        const LogBookListRead read = loadLogBookList("4");
        EXPECT_EQ(read.status, LogBookListStatus::Unreadable);
        EXPECT_TRUE(read.items.isEmpty());
    }

    QJsonObject noDesc = sample().toJson();
    noDesc.remove("desc");
    QJsonObject badDate = sample().toJson();
    badDate["created"] = "yesterday";
    // readable counts the elements that become entries, and keptAt gives the places in the stored
    // array of those that do not.
    const struct {
        const char *what;
        QJsonArray stored;
        int readable;
        QList<int> keptAt;
    } cases[] = {
        {"a number among entries", {sample().toJson(), 5}, 1, {1}},
        {"a member missing", {noDesc, sample().toJson()}, 1, {0}},
        {"a created text that is no date", {sample().toJson(), badDate, sample().toJson()}, 2, {1}},
    };
    for (const auto &c : cases) {
        SettingsService().write("4-sp-list", c.stored);
        const LogBookListRead read = loadLogBookList("4");
        EXPECT_EQ(read.status, LogBookListStatus::Loaded) << c.what;
        EXPECT_EQ(read.items.size(), c.readable) << c.what;
        QList<int> at;
        for (const KeptLogBookElement &k : read.kept) at << k.index;
        EXPECT_EQ(at, c.keptAt) << c.what;
        // The kept indexes refer to the full array. With the bad date at 1, the two readable
        // entries must go back to places 0 and 2 around it, or the order would change on the next
        // save.
        EXPECT_EQ(logBookListArray(read.items, read.kept), c.stored) << c.what << ": written back as it was";
    }
    SettingsStore::instance().close();
}

TEST(LogBookItemTest, RemovingAListTakesItsKeyOut) {
    QTemporaryDir dir;
    ASSERT_EQ(initSettingsStore(dir.path()), QString());
    writeLogBookList("4", {sample()});
    writeLogBookList("5", {sample()});
    removeLogBookList("4");
    EXPECT_FALSE(SettingsStore::instance().data().contains("4-sp-list"));
    // Opening the store again shows that the key has gone from the file as well as from memory,
    // and that the list of port 5 was left alone.
    ASSERT_EQ(initSettingsStore(dir.path()), QString());
    EXPECT_EQ(loadLogBookList("4").status, LogBookListStatus::Absent);
    EXPECT_EQ(loadLogBookList("5").items, (QList<LogBookItem>{sample()}));
    SettingsStore::instance().close();
}

}  // namespace
}  // namespace orrin
