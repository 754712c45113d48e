// Opening large boxes: frames are checked on several threads and records
// are built on first use, with the same outcome as reading one by one.
#include "box_test_support.h"

#include "data/box/crc32.h"

#include <cstring>

namespace orrin {
namespace {

using test::frameOf;
using test::readFileBytes;
using test::writeFileBytes;

// A frame of `key` around raw value bytes, with the right length and checksum.
QByteArray rawFrame(const BoxKey &key, const QByteArray &value) {
    // Four placeholder bytes hold the place of the length, which is known only once the key and
    // value are in.
    QByteArray frame(4, '\0');
    frame += encodeBoxKey(key).value() + value;
    // The length counts the whole frame: its own 4 bytes, key, value and the 4 checksum bytes
    // still to come. It has to be written before the checksum is taken, because the checksum
    // covers the length bytes too.
    const std::uint32_t length = std::uint32_t(frame.size() + 4);
    std::memcpy(frame.data(), &length, 4);
    const std::uint32_t crc = boxCrc32(frame.constData(), std::size_t(frame.size()));
    frame.append(reinterpret_cast<const char *>(&crc), 4);
    return frame;
}

class LoadingTest : public test::DatabaseTest {
protected:
    void TearDown() override {
        // The thread count is a static setting of RecordBox, so without this reset a count chosen
        // by one test would carry over into the next.
        RecordBox::setLoadThreads(0);
        test::DatabaseTest::TearDown();
    }
    QString boxFile() const { return pathOf("portbox.box"); }

    // A record that can be told apart by its number: port(17) has id 1017 and port(-9) has id 991.
    // The 150 dots in the title give the file its bulk, so shortening them can drop bigBox under
    // the mebibyte its tests rely on.
    static Port port(int i) {
        return Port{.id = 1000 + i,
                    .shipId = i % 7,
                    .title = QStringLiteral("Port number %1, ").arg(i) + QString(150, QLatin1Char('.')),
                    .created = "c"};
    }
    // More than a mebibyte of frames: puts of 6000 keys, then overwrites and
    // deletions spread through the file.
    static std::vector<QByteArray> bigBox() {
        std::vector<QByteArray> frames;
        for (int i = 0; i < 6000; ++i) {
            frames.push_back(frameOf(BoxKey(QStringLiteral("k%1").arg(i)), BoxValue::record(port(i))));
            // Overwrites an earlier key with a negative port: i = 9 rewrites k4 as port(-9), i =
            // 19 rewrites k14. Only keys ending in 4 are touched.
            if (i % 10 == 9)
                frames.push_back(frameOf(BoxKey(QStringLiteral("k%1").arg(i - 5)), BoxValue::record(port(-i))));
            // i = 24 deletes k21, i = 49 deletes k46. These keys end in 1 or 6, so no overwrite
            // brings one back, and the 240 deletions remove 240 distinct records.
            if (i % 25 == 24) frames.push_back(test::deletionFrameOf(BoxKey(QStringLiteral("k%1").arg(i - 3))));
            // Integer keys 0, 1000, up to 5000: six text values among the ports, which the tests
            // subtract when they count Port records.
            if (i % 1000 == 0) frames.push_back(frameOf(BoxKey(std::uint32_t(i)), BoxValue::text(QString(200, 'x'))));
        }
        return frames;
    }
    // Joins the frames in [from, to), with `to` cut down to the number of frames. The size of
    // joined(frames, 0, n) is also the file offset at which frame n starts, which is how the tests
    // state the expected fileEnd.
    static QByteArray joined(const std::vector<QByteArray> &frames, std::size_t from = 0, std::size_t to = SIZE_MAX) {
        QByteArray out;
        for (std::size_t i = from; i < std::min(to, frames.size()); ++i) out += frames[i];
        return out;
    }
    // What an opening leaves visible, kept so that two openings can be compared as a whole. The
    // counters are part of it, since equal entries alone would not show a different count of dead
    // frames or another end of file.
    struct Snapshot {
        std::vector<std::pair<BoxKey, BoxValue>> entries;
        std::int64_t dead, autoIncrement, fileEnd;
        bool operator==(const Snapshot &) const = default;
    };
    // Opens `bytes` as a fresh file. Boxes are closed first so that the file is read again rather
    // than an open box reused, and set-aside tails of earlier openings are deleted so that a
    // caller can count the one this opening makes. A box that does not open gives no entries and
    // zero counters.
    Snapshot openWith(int threads, const QByteArray &bytes) {
        closeAllRecordBoxes();
        for (const QString &f : QDir(folder()).entryList({"portbox.box.corrupt-*"})) QFile::remove(pathOf(f));
        writeFileBytes(boxFile(), bytes);
        RecordBox::setLoadThreads(threads);
        auto box = open("portBox");
        if (!box) return {};
        return {box->entries(), box->deadFrames(), box->autoIncrement(), box->fileEnd()};
    }
};

TEST_F(LoadingTest, SeveralThreadsOpenABigBoxAsOneDoes) {
    const QByteArray bytes = joined(bigBox());
    ASSERT_GT(bytes.size(), 1 << 20);
    const Snapshot one = openWith(1, bytes);
    // 6000 text keys less 240 deletions plus 6 integer keys make 5766; overwrites add nothing.
    EXPECT_EQ(one.entries.size(), 6000u - 6000u / 25 + 6);
    // 5000 is the largest integer key in the file.
    EXPECT_EQ(one.autoIncrement, 5000);
    for (int threads : {2, 3, 8}) EXPECT_TRUE(openWith(threads, bytes) == one) << threads << " threads";
}

TEST_F(LoadingTest, ABadChecksumInABigBoxStopsThereWithEveryThreadCount) {
    test::ConsoleCapture quiet;
    std::vector<QByteArray> frames = bigBox();
    const std::size_t bad = frames.size() * 3 / 5;
    // Flips one bit in the last byte of the frame, which belongs to its checksum, so length, key
    // and value stay intact.
    frames[bad][frames[bad].size() - 1] = char(frames[bad][frames[bad].size() - 1] ^ 1);
    const QByteArray bytes = joined(frames);
    const Snapshot one = openWith(1, bytes);
    EXPECT_EQ(one.fileEnd, joined(frames, 0, bad).size());
    for (int threads : {2, 8}) {
        EXPECT_TRUE(openWith(threads, bytes) == one) << threads << " threads";
        // The file is cut back to the frames before the bad one, and the rest, intact frames
        // included, is kept whole in a single set-aside file.
        EXPECT_EQ(readFileBytes(boxFile()), joined(frames, 0, bad));
        const QStringList kept = QDir(folder()).entryList({"portbox.box.corrupt-*"});
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(readFileBytes(pathOf(kept[0])), joined(frames, bad));
    }
}

TEST_F(LoadingTest, AnUndecodableFrameFailsTheOpeningOnlyBeforeTheDamage) {
    test::ConsoleCapture quiet;
    // A Port payload without its shipId: the checksum is right, the record
    // cannot be read.
    test::Payload noShip{Port::kTypeId, {}};
    noShip.set(0, BoxValue::integer(1)).set(2, BoxValue::text("t")).set(3, BoxValue::text("c"));
    const QByteArray undecodable = rawFrame(BoxKey("bad"), noShip.bytes());
    const std::vector<QByteArray> frames = bigBox();
    const std::size_t early = frames.size() / 4, late = frames.size() * 3 / 4;
    for (int threads : {1, 8}) {
        // Before a damaged frame: the opening fails and the file stays.
        std::vector<QByteArray> f = frames;
        f[early] = undecodable;
        // Byte 10 lies beyond the four length bytes, so the frame keeps its bounds and fails on
        // its checksum alone.
        f[late][10] = char(f[late][10] ^ 1);
        closeAllRecordBoxes();
        writeFileBytes(boxFile(), joined(f));
        RecordBox::setLoadThreads(threads);
        // Opened directly rather than through openWith, which would drop the error text checked
        // below.
        BoxResult<std::shared_ptr<RecordBox>> box = openRecordBox("portBox");
        ASSERT_FALSE(box.ok()) << threads;
        EXPECT_TRUE(box.error().contains("Cannot read Port: field 1 (shipId) is missing."))
            << box.error().toStdString();
        // A failed opening must not cut the file, even though a damaged frame follows further on.
        EXPECT_EQ(readFileBytes(boxFile()), joined(f)) << threads;

        // After one: it is part of the damaged tail.
        f = frames;
        f[early][10] = char(f[early][10] ^ 1);
        f[late] = undecodable;
        // With several threads the undecodable frame may be met before the damage ahead of it is
        // known; its error must still not fail the opening.
        const Snapshot s = openWith(threads, joined(f));
        EXPECT_EQ(s.fileEnd, joined(f, 0, early).size()) << threads;
    }
}

TEST_F(LoadingTest, RecordsCheckedAtOpeningAreBuiltWhenFirstRead) {
    std::vector<QByteArray> frames = bigBox();
    writeFileBytes(boxFile(), joined(frames));
    auto ports = openRecordBox<Port>().value();
    EXPECT_EQ(ports.get(BoxKey("k17"))->title, port(17).title);
    EXPECT_EQ(ports.get(BoxKey("k4"))->title, port(-9).title);  // overwritten later in the file
    EXPECT_FALSE(ports.get(BoxKey("k21")).has_value());         // deleted
    ASSERT_TRUE(ports.put(BoxKey("k17"), port(99999)).ok());
    // Compacting here covers a box with a replaced record, a few that were read and thousands not
    // read yet; the reopened box must list the same values.
    ASSERT_TRUE(ports.compact().ok());
    std::vector<Port> all = ports.values();
    EXPECT_EQ(all.size(), std::size_t(ports.length()) - 6);  // the text values are not ports
    closeAllRecordBoxes();
    ports = openRecordBox<Port>().value();
    EXPECT_EQ(ports.values(), all);
    EXPECT_EQ(ports.get(BoxKey("k17"))->id, 1000 + 99999);
}

// The first listing of a big box builds its records side by side; some are
// built already, some were put after opening and one slot was taken again.
TEST_F(LoadingTest, TheFirstListingGivesTheSameRecordsInTheSameOrderWithEveryThreadCount) {
    const QByteArray bytes = joined(bigBox());
    using Listing = std::vector<std::pair<BoxKey, BoxValue>>;
    auto listWith = [&](int threads, std::vector<Port> &typed) {
        test::ConsoleCapture console;
        closeAllRecordBoxes();
        writeFileBytes(boxFile(), bytes);
        RecordBox::setLoadThreads(threads);
        auto box = open("portBox");
        if (!box) return Listing{};
        EXPECT_GE(box->length(), RecordBox::kParallelBuildRecords);
        // Reading k4 before the listing leaves one record already built when the others are built.
        EXPECT_EQ(box->get(BoxKey("k4")), BoxValue::record(port(-9)));
        EXPECT_TRUE(box->remove(BoxKey("k30")).ok());
        EXPECT_TRUE(box->put(BoxKey("k5000a"), BoxValue::record(port(123456))).ok());
        EXPECT_TRUE(box->put(BoxKey("k18"), BoxValue::record(port(-18))).ok());
        Listing listed;
        box->forEachInKeyOrder([&](const BoxKey &k, const BoxValue &v) { listed.emplace_back(k, v); });
        typed = openRecordBox<Port>().value().values();
        // A second pass, now over built records, must agree with the first.
        EXPECT_EQ(box->entries(), listed);
        EXPECT_TRUE(console.lines().isEmpty()) << console.lines().join('\n').toStdString();
        return listed;
    };
    std::vector<Port> typedOne;
    const Listing one = listWith(1, typedOne);
    // Removing k30 and adding k5000a cancel out, and k18 only replaces a value, so the count is
    // still 5766.
    ASSERT_EQ(one.size(), 6000u - 6000u / 25 + 6);
    EXPECT_EQ(one.front().first, BoxKey(std::uint32_t(0)));
    // Texts compare by code unit, not by number: k999 comes after k5999 because 9 is greater than
    // 5.
    EXPECT_EQ(one.back().first, BoxKey("k999"));
    auto at = [&](const char *key) {
        auto it = std::find_if(one.begin(), one.end(), [&](const auto &e) { return e.first == BoxKey(key); });
        // An absent key gives a null value, which is how the removal of k30 is checked below.
        return it == one.end() ? BoxValue() : it->second;
    };
    EXPECT_EQ(at("k17"), BoxValue::record(port(17)));
    EXPECT_EQ(at("k18"), BoxValue::record(port(-18)));
    EXPECT_EQ(at("k5000a"), BoxValue::record(port(123456)));
    EXPECT_EQ(at("k5999"), BoxValue::record(port(5999)));
    EXPECT_TRUE(at("k30").isNull());
    EXPECT_EQ(typedOne.size(), one.size() - 6);  // the text values are not ports
    for (int threads : {3, 8}) {
        std::vector<Port> typed;
        EXPECT_TRUE(listWith(threads, typed) == one) << threads << " threads";
        EXPECT_EQ(typed, typedOne) << threads << " threads";
    }
}

TEST_F(LoadingTest, ANestedRecordIsCheckedAtOpeningToo) {
    // A category holding a partner whose integer `category` is a real.
    test::Payload partner{Partner::kTypeId, {}};
    partner.set(0, BoxValue::integer(8))
        .set(1, BoxValue::text("P"))
        .set(2, BoxValue::text("s"))
        .set(3, BoxValue::text("l"))
        .set(4, BoxValue())
        .set(5, BoxValue::real(2.0))
        .set(6, BoxValue::text("n"))
        .set(7, BoxValue::text("b"))
        .set(8, BoxValue::list({}));
    // Put together by hand so that the partner goes in as raw bytes with its mismatched field;
    // each field index, 0 to 2, stands before its value.
    QByteArray category;
    category.append(char(32 + CategoryOfPartner::kTypeId)).append(char(3));
    category.append(char(0)).append(encodeBoxValue(BoxValue::integer(1)).value());
    category.append(char(1)).append(encodeBoxValue(BoxValue::text("t")).value());
    category.append(char(2)).append(test::fromHex("0A 01 00 00 00")).append(partner.bytes());
    for (int threads : {1, 8}) {
        closeAllRecordBoxes();
        // Padding frames make the file large enough for several threads.
        QByteArray bytes;
        for (int i = 0; i < 5000; ++i) bytes += frameOf(BoxKey(std::uint32_t(i)), BoxValue::text(QString(200, 'p')));
        // The bad record comes last, after a million characters of padding text, and the error
        // must name the inner Partner rather than the category around it.
        bytes += rawFrame(BoxKey("k"), category);
        writeFileBytes(pathOf("categoryofpartnerbox.box"), bytes);
        RecordBox::setLoadThreads(threads);
        BoxResult<std::shared_ptr<RecordBox>> box = openRecordBox("categoryOfPartnerBox");
        ASSERT_FALSE(box.ok()) << threads;
        EXPECT_TRUE(
            box.error().contains("Cannot read Partner: field 5 (category) holds a real number where an "
                                 "integer is stored."))
            << box.error().toStdString();
    }
}

}  // namespace
}  // namespace orrin
