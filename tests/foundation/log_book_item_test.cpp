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
    EXPECT_EQ(o.keys(), (QStringList{"created", "desc", "id", "portId", "select"}));
    EXPECT_EQ(o.value("created").toString(), "2026-12-27T07:31:09.123");
    EXPECT_EQ(o.value("id").toDouble(), 27122026073109.0);
    const auto back = LogBookItem::fromJson(o);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, item);
    EXPECT_EQ(qHash(*back), qHash(item));
}

TEST(LogBookItemTest, UtcAndMicrosecondsSurvive) {
    LogBookItem item = sample();
    item.created = QDateTime(QDate(2026, 12, 27), QTime(7, 31, 9, 123), Qt::UTC);
    item.createdMicros = 456;
    EXPECT_EQ(item.toJson().value("created").toString(), "2026-12-27T07:31:09.123456Z");
    EXPECT_EQ(LogBookItem::fromJson(item.toJson()), item);
    LogBookItem other = item;
    other.createdMicros = 0;
    EXPECT_NE(other, item);
}

TEST(LogBookItemTest, MissingOrMistypedMembersAreRefused) {
    const QJsonObject good = sample().toJson();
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
    writeLogBookList("4", {sample(), second});
    EXPECT_TRUE(SettingsService().read("4-sp-list").isArray());
    EXPECT_EQ(readLogBookList("4"), (QList<LogBookItem>{sample(), second}));
    EXPECT_TRUE(readLogBookList("5").isEmpty());
    SettingsStore::instance().close();
}

}  // namespace
}  // namespace orrin
