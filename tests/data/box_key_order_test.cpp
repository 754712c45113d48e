// The key order a box keeps while keys come and go: after any mix of puts
// and deletes it is the order a fresh sort of the live keys gives
// (integers ascending, then texts by UTF-16 code units), and opening the
// file again gives the same order.
#include "box_test_support.h"

#include <random>
#include <set>

namespace orrin {
namespace {

using test::frameOf;

// Keys chosen to meet every branch of a comparison: integers around the
// 16-bit halves, texts as record keys are made (17 digits, sometimes with a
// suffix), long texts that agree beyond their first 21 code units, prefixes
// of one another, an embedded NUL, the empty text, and code units where
// UTF-16 order and code point order differ.
std::vector<BoxKey> keyPool() {
    std::vector<BoxKey> pool;
    for (std::uint32_t k : {0u, 1u, 2u, 10u, 65535u, 65536u, 65537u, 131071u, 4294901760u, 4294967294u, 4294967295u})
        pool.emplace_back(k);
    std::mt19937 rng(7);
    for (int i = 0; i < 40; ++i) {
        QString digits = QString::number(10000000 + int(rng() % 89999999)) + QString::number(100000000 + rng() % 899999999);
        if (i % 5 == 0) digits += QString::number(i % 3 + 1);
        pool.emplace_back(digits);
    }
    const QString longHead = QStringLiteral("stowage-plan-port-entry-");  // 24 units
    for (const char *tail : {"", "a", "b", "ab", "aa", "ba", "zzzzzzzzzz", "0"}) pool.emplace_back(longHead + tail);
    const QString head21 = QString(21, QLatin1Char('k'));
    for (const char *tail : {"", "a", "aa", "b"}) pool.emplace_back(head21 + tail);
    pool.emplace_back(head21.left(20));
    for (const char *t : {"", "a", "ab", "abc", "B", "b"}) pool.emplace_back(QString::fromUtf8(t));
    pool.emplace_back(QStringLiteral("ab") + QChar(0));
    pool.emplace_back(QString::fromUtf8("\xc3\xa9"));          // é
    pool.emplace_back(QString::fromUtf8("\xf0\x9f\x98\x80"));  // an emoji: D83D DE00
    pool.emplace_back(QString(1, QChar(0xFFFF)));
    pool.emplace_back(head21 + QString::fromUtf8("\xf0\x9f\x98\x80"));
    pool.emplace_back(head21 + QString(1, QChar(0xFFFF)));
    return pool;
}

std::vector<BoxKey> sortedOf(const std::set<BoxKey> &keys) { return {keys.begin(), keys.end()}; }

QString describe(const std::vector<BoxKey> &keys) {
    QStringList out;
    for (const BoxKey &k : keys) out << (k.isInt() ? QStringLiteral("#") : QString()) + k.toString();
    return out.join(QStringLiteral(" | "));
}

class BoxKeyOrderTest : public test::DatabaseTest {
protected:
    void TearDown() override {
        RecordBox::setLoadThreads(0);
        test::DatabaseTest::TearDown();
    }
};

TEST_F(BoxKeyOrderTest, PutsAndDeletesInAnyMixKeepTheOrderOfAFreshSort) {
    const std::vector<BoxKey> pool = keyPool();
    auto box = open("orderBox");
    ASSERT_TRUE(box);
    std::set<BoxKey> live;
    std::mt19937 rng(20261231);
    for (int step = 0; step < 500; ++step) {
        const BoxKey &key = pool[rng() % pool.size()];
        if (rng() % 3 != 0) {
            ASSERT_TRUE(box->put(key, BoxValue::integer(step)).ok()) << key.toString().toStdString();
            live.insert(key);
        } else {
            ASSERT_TRUE(box->remove(key).ok());
            live.erase(key);
        }
        ASSERT_EQ(describe(box->keys()), describe(sortedOf(live))) << "after step " << step;
    }
    ASSERT_GT(live.size(), pool.size() / 2);
    const std::vector<BoxKey> expected = sortedOf(live);
    for (int i = 0; i < box->length(); ++i) EXPECT_EQ(box->keyAt(i).value(), expected[std::size_t(i)]) << i;
    std::vector<BoxKey> visited;
    box->forEachInKeyOrder([&](const BoxKey &k, const BoxValue &) { visited.push_back(k); });
    EXPECT_EQ(describe(visited), describe(expected));

    // Every key put into a box that already holds all the others, and
    // every key deleted again, one by one.
    for (const BoxKey &k : pool) {
        ASSERT_TRUE(box->put(k, BoxValue::boolean(true)).ok());
        live.insert(k);
    }
    EXPECT_EQ(describe(box->keys()), describe(sortedOf(live)));

    auto again = reopen("orderBox");
    ASSERT_TRUE(again);
    EXPECT_EQ(describe(again->keys()), describe(sortedOf(live)));
    for (std::size_t i = 0; i < pool.size(); i += 2) {
        ASSERT_TRUE(again->remove(pool[i]).ok());
        live.erase(pool[i]);
        ASSERT_EQ(describe(again->keys()), describe(sortedOf(live))) << "after deleting " << i;
    }
}

TEST_F(BoxKeyOrderTest, ABigBoxOpenedOnSeveralThreadsListsInTheOrderOfAFreshSort) {
    // Over a mebibyte of frames (loaded side by side), overwrites and
    // deletions among them, the same keys as above and thousands more.
    std::vector<BoxKey> pool = keyPool();
    for (int i = 0; i < 5000; ++i) pool.emplace_back(QStringLiteral("%1").arg(i * 7919 % 100000, 17, 10, QChar('0')));
    for (int i = 0; i < 500; ++i) pool.emplace_back(std::uint32_t(i * 2654435761u));
    std::mt19937 rng(42);
    std::set<BoxKey> live;
    QByteArray bytes;
    for (int i = 0; i < 9000; ++i) {
        const BoxKey &key = pool[rng() % pool.size()];
        if (rng() % 5 == 0) {
            bytes += test::deletionFrameOf(key);
            live.erase(key);
        } else {
            bytes += frameOf(key, BoxValue::text(QString(140, QLatin1Char('x'))));
            live.insert(key);
        }
    }
    ASSERT_GT(bytes.size(), 1 << 20);
    test::writeFileBytes(pathOf("bigorderbox.box"), bytes);
    for (int threads : {8, 3, 1}) {
        RecordBox::setLoadThreads(threads);
        auto box = reopen("bigOrderBox");
        ASSERT_TRUE(box);
        ASSERT_EQ(std::size_t(box->length()), live.size());
        EXPECT_EQ(describe(box->keys()), describe(sortedOf(live))) << threads << " threads";
    }
    // The order kept from the opening takes puts and deletes as well.
    auto box = reopen("bigOrderBox");
    std::set<BoxKey> changed = live;
    for (int i = 0; i < 40; ++i) {
        const BoxKey &key = pool[rng() % pool.size()];
        if (i % 2) {
            ASSERT_TRUE(box->put(key, BoxValue::null()).ok());
            changed.insert(key);
        } else {
            ASSERT_TRUE(box->remove(key).ok());
            changed.erase(key);
        }
    }
    EXPECT_EQ(describe(box->keys()), describe(sortedOf(changed)));
}

}  // namespace
}  // namespace orrin
