// The file rules of a box: opening and repair, appending, compaction, the
// compaction file, auto-increment keys and the lock.
#include "box_test_support.h"

#include "core/clock.h"
#include "data/box/crc32.h"

#include <QSignalSpy>

#include <csignal>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace orrin {
namespace {

using test::ConsoleCapture;
using test::deletionFrameOf;
using test::frameOf;
using test::readFileBytes;
using test::writeFileBytes;

BoxValue textValue(const char *s) { return BoxValue::text(QString::fromUtf8(s)); }

// The tests open "testBox", but its files on disk have lower-case names, so the paths below are
// spelled that way. Many tests write the file's bytes before opening the box, or read them
// afterwards, to check the format without going through the box itself.
class BoxFileTest : public test::DatabaseTest {
protected:
    QString boxFile() const { return pathOf("testbox.box"); }
    QString compactionFile() const { return pathOf("testbox.boxc"); }
    QString lockFile() const { return pathOf("testbox.lock"); }
    // Frames of keys 0..n-1 holding "v<key>".
    static QByteArray frames(int n, int from = 0) {
        QByteArray out;
        // Frames with one-digit keys are 20 bytes long: 4 length, 5 key, 7 value and 4 checksum.
        // Some tests below count on that.
        for (int k = from; k < from + n; ++k)
            out += frameOf(BoxKey(std::uint32_t(k)), BoxValue::text(QStringLiteral("v%1").arg(k)));
        return out;
    }
};

TEST_F(BoxFileTest, MissingFileIsCreatedEmptyWithItsLockFile) {
    auto box = open("testBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->length(), 0);
    EXPECT_TRUE(QFileInfo::exists(boxFile()));
    // The file has no header, so an empty box is a file of zero bytes.
    EXPECT_EQ(QFileInfo(boxFile()).size(), 0);
    EXPECT_TRUE(QFileInfo::exists(lockFile()));
    // -1 means that no integer key has been used yet; the first one added is 0.
    EXPECT_EQ(box->autoIncrement(), -1);
}

TEST_F(BoxFileTest, EmptyFileIsAnEmptyBox) {
    writeFileBytes(boxFile(), {});
    auto box = open("TESTBOX");  // names are found without regard to case
    ASSERT_TRUE(box);
    EXPECT_EQ(box->length(), 0);
    EXPECT_EQ(box->deadFrames(), 0);
    // Looking up the box under another spelling must give the same object. A second object on the
    // same file would keep its own entries and its own idea of where the file ends.
    EXPECT_EQ(openedBox("testbox").value(), box);
}

TEST_F(BoxFileTest, CutLastFrameIsTruncatedAndTheCutBytesKeptAside) {
    // The name of the kept file contains the time, so the clock is fixed to make it predictable.
    ScopedManualClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30)));
    const QByteArray whole = frames(3);
    const QByteArray last = frameOf(BoxKey(3u), textValue("cut short"));
    // Takes away the 4 checksum bytes and the last byte of the text. The frame's length field
    // still says 27 while 22 bytes are left, as after a write that was interrupted.
    const QByteArray cut = last.left(last.size() - 5);
    writeFileBytes(boxFile(), whole + cut);

    ConsoleCapture console;
    auto box = open("testBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->length(), 3);
    // The box file has to be cut back to its whole frames; otherwise new frames would be appended
    // behind the damaged bytes and be lost at the next opening.
    EXPECT_EQ(readFileBytes(boxFile()), whole);
    const QString kept = boxFile() + ".corrupt-20250307-101530";
    EXPECT_EQ(readFileBytes(kept), cut);
    EXPECT_TRUE(console.contains("Recovering corrupted box."));
    EXPECT_TRUE(console.contains(QDir::toNativeSeparators(kept)));

    // The next frame follows the last whole one.
    ASSERT_TRUE(box->put(BoxKey(3u), textValue("again")).ok());
    box = reopen("testBox");
    EXPECT_EQ(box->length(), 4);
    EXPECT_EQ(*box->get(BoxKey(3u)).asText(), "again");
}

TEST_F(BoxFileTest, BadChecksumMidFileDropsItAndEveryLaterFrameIntoAKeptFile) {
    const QByteArray good = frames(2);
    QByteArray rest = frames(3, 2);
    // Three 20-byte frames make 60 bytes, so this changes byte 10 of the first: the low byte of
    // the text's length goes from 0x02 to 0x42. The frame's own length field stays correct, which
    // leaves the checksum to catch the damage.
    rest[rest.size() / 6] = char(rest[rest.size() / 6] ^ 0x40);  // inside the frame of key 2
    writeFileBytes(boxFile(), good + rest);

    ConsoleCapture console;
    auto box = open("testBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->keys(), (std::vector<BoxKey>{BoxKey(0u), BoxKey(1u)}));
    EXPECT_EQ(readFileBytes(boxFile()), good);
    const QStringList kept = QDir(folder()).entryList({"testbox.box.corrupt-*"});
    ASSERT_EQ(kept.size(), 1);
    // The frames of keys 3 and 4 are intact, yet they are set aside as well: loading stops at the
    // first bad frame and does not search for a later good one.
    EXPECT_EQ(readFileBytes(pathOf(kept[0])), rest);
    EXPECT_TRUE(console.contains("Recovering corrupted box."));
}

TEST_F(BoxFileTest, ImpossibleLengthsStopTheLoading) {
    struct Case {
        const char *name;
        QByteArray tail;
    };
    // The length field itself takes 4 bytes, so three cannot hold one. Length and checksum
    // together take 8, so 7 is impossible, and 255 reaches past the 9 bytes that are left. Such
    // lengths must be refused before they are used to find the checksum or the next frame.
    const Case cases[] = {
        {"three bytes left", QByteArray("\x01\x02\x03", 3)},
        {"length below 8", QByteArray("\x07\x00\x00\x00\x00\x00\x00", 7)},
        {"length beyond the end", QByteArray("\xff\x00\x00\x00\x00\x00\x00\x00\x00", 9)},
    };
    for (const Case &c : cases) {
        closeAllRecordBoxes();
        for (const QString &f : QDir(folder()).entryList({"testbox.box.corrupt-*"})) QFile::remove(pathOf(f));
        writeFileBytes(boxFile(), frames(2) + c.tail);
        auto box = open("testBox");
        ASSERT_TRUE(box) << c.name;
        EXPECT_EQ(box->length(), 2) << c.name;
        EXPECT_EQ(QFileInfo(boxFile()).size(), frames(2).size()) << c.name;
    }
}

// A good checksum means that the bytes are as they were written and merely cannot be understood,
// for example because an adapter is not registered. Repair by cutting would destroy whole data, so
// opening fails, names the file and leaves it as it is.
TEST_F(BoxFileTest, UndecodableFrameWithAGoodChecksumFailsTheOpeningAndChangesNothing) {
    struct Case {
        const char *name;
        QByteArray frame;
        const char *error;
    };
    // A frame of key 0 whose value is tag 13, and one whose key type is 7.
    QByteArray badTag = test::fromHex("0E 00 00 00 00 00 00 00 00 0D");
    QByteArray badKey = test::fromHex("0E 00 00 00 07 00 00 00 00 00");
    for (QByteArray *f : {&badTag, &badKey}) {
        // The checksum covers everything before it, including the length field, whose 0x0E = 14
        // already counts the 4 bytes added here.
        const std::uint32_t crc = boxCrc32(f->constData(), std::size_t(f->size()));
        f->append(reinterpret_cast<const char *>(&crc), 4);
    }
    const Case cases[] = {
        {"unknown tag", badTag, "Cannot read, unknown typeId: 13. Did you forget to register an adapter?"},
        {"unknown key type", badKey, "Unsupported key type. Frame might be corrupted."},
    };
    for (const Case &c : cases) {
        // Good frames stand on both sides, so an unwanted cut at the bad frame would show as a
        // shorter file.
        const QByteArray bytes = frames(1) + c.frame + frames(1, 5);
        writeFileBytes(boxFile(), bytes);
        BoxResult<std::shared_ptr<RecordBox>> box = openRecordBox("testBox");
        ASSERT_FALSE(box.ok()) << c.name;
        EXPECT_TRUE(box.error().contains(c.error)) << box.error().toStdString();
        EXPECT_TRUE(box.error().contains(QDir::toNativeSeparators(boxFile()))) << box.error().toStdString();
        EXPECT_EQ(readFileBytes(boxFile()), bytes) << c.name;
        EXPECT_FALSE(QFileInfo::exists(lockFile())) << c.name;  // closed again by its holder
        EXPECT_FALSE(isBoxOpen("testBox"));
    }
}

TEST_F(BoxFileTest, PutTwiceLeavesOneEntryAndOneDeadFrame) {
    auto box = open("testBox");
    ASSERT_TRUE(box->put(BoxKey("k"), textValue("one")).ok());
    ASSERT_TRUE(box->put(BoxKey("k"), textValue("two")).ok());
    EXPECT_EQ(box->length(), 1);
    EXPECT_EQ(box->deadFrames(), 1);
    // The file is only appended to: the replaced frame stays in it and is counted as dead until a
    // compaction drops it.
    EXPECT_EQ(readFileBytes(boxFile()),
              frameOf(BoxKey("k"), textValue("one")) + frameOf(BoxKey("k"), textValue("two")));
    box = reopen("testBox");
    // The count is not stored anywhere in these bytes; it is worked out again while the frames are
    // loaded.
    EXPECT_EQ(box->deadFrames(), 1);
    EXPECT_EQ(*box->get(BoxKey("k")).asText(), "two");
}

// Deleting a missing key succeeds but adds no frame, no dead count and no signal. A deletion frame
// for it would make the file grow for nothing.
TEST_F(BoxFileTest, DeletingAnAbsentKeyWritesNothing) {
    auto box = open("testBox");
    ASSERT_TRUE(box->put(BoxKey(1u), textValue("x")).ok());
    const QByteArray before = readFileBytes(boxFile());
    QSignalSpy changed(box->listenable(), &BoxListenable::changed);
    EXPECT_TRUE(box->remove(BoxKey(2u)).ok());
    EXPECT_EQ(readFileBytes(boxFile()), before);
    EXPECT_EQ(box->deadFrames(), 0);
    EXPECT_EQ(changed.count(), 0);

    EXPECT_TRUE(box->remove(BoxKey(1u)).ok());
    EXPECT_EQ(readFileBytes(boxFile()), before + deletionFrameOf(BoxKey(1u)));
    // The deleted entry's frame is what counts as dead; the deletion frame adds nothing more to
    // the number.
    EXPECT_EQ(box->deadFrames(), 1);
    EXPECT_EQ(changed.count(), 1);
}

// The next key is one above the highest integer key seen, not the first gap: after 0, 1 and 5 it
// is 6. It stays 6 when 5 has been deleted, so a key that was once given out is not used again for
// another entry.
TEST_F(BoxFileTest, AddTakesTheNextAutoIncrementKey) {
    struct Case {
        const char *name;
        std::vector<std::uint32_t> stored;
        std::vector<std::uint32_t> deleted;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"empty box", {}, {}, 0},
        {"after 0, 1 and 5", {0, 1, 5}, {}, 6},
        {"after 0, 1 and 5 with 5 deleted", {0, 1, 5}, {5}, 6},
        {"text keys do not count", {}, {}, 0},
    };
    for (const Case &c : cases) {
        closeAllRecordBoxes();
        QFile::remove(boxFile());
        auto box = open("testBox");
        if (std::string(c.name) == "text keys do not count") {
            ASSERT_TRUE(box->put(BoxKey("7"), textValue("t")).ok());
        }
        for (auto k : c.stored) ASSERT_TRUE(box->put(BoxKey(k), textValue("s")).ok());
        for (auto k : c.deleted) ASSERT_TRUE(box->remove(BoxKey(k)).ok());
        BoxResult<std::uint32_t> key = box->add(textValue("added"));
        ASSERT_TRUE(key.ok()) << c.name;
        EXPECT_EQ(key.value(), c.expected) << c.name;
        EXPECT_EQ(*box->get(BoxKey(c.expected)).asText(), "added") << c.name;
    }
}

// 4294967295 is the largest key that fits 32 bits. Counting on from it would wrap to 0 and could
// overwrite an existing entry, so add refuses and the file keeps its size.
TEST_F(BoxFileTest, AddRefusesWhenNoIntegerKeyIsLeft) {
    auto box = open("testBox");
    ASSERT_TRUE(box->put(BoxKey(4294967295u), textValue("top")).ok());
    const qint64 size = QFileInfo(boxFile()).size();
    EXPECT_FALSE(box->add(textValue("more")).ok());
    EXPECT_EQ(QFileInfo(boxFile()).size(), size);
}

TEST_F(BoxFileTest, CompactionRuleAfterTheNextWrite) {
    struct Case {
        int dead;
        int live;
        bool compacts;
    };
    // Two conditions must hold after the write: more than 60 dead frames, and dead frames above
    // 0.15 of the live entries. With 60 dead and 10 live the ratio is far above the limit, so that
    // case isolates the count; with 61 and 500 the count is reached and the ratio is not. The
    // write adds a live entry, hence 401 and 501.
    const Case cases[] = {
        {61, 400, true},                     // 61 / 401 > 0.15
        {60, 400, false},                    // not more than 60 dead frames
        {60, 10, false},  {61, 500, false},  // 61 / 501 <= 0.15
        {70, 0, true},                       // no live entries left
    };
    for (const Case &c : cases) {
        closeAllRecordBoxes();
        QByteArray bytes;
        if (c.live > 0) {
            bytes = frames(c.live);
            // Writing keys that already exist makes one earlier frame dead each time, whether or
            // not the same key comes up repeatedly, so the number of extra frames equals the dead
            // count.
            for (int k = 0; k < c.dead; ++k)
                bytes += frameOf(BoxKey(std::uint32_t(k % c.live)), BoxValue::text(QStringLiteral("w%1").arg(k)));
        } else {
            for (int k = 0; k < c.dead; ++k) bytes += frameOf(BoxKey(std::uint32_t(k)), textValue("gone"));
            for (int k = 0; k < c.dead - 1; ++k) bytes += deletionFrameOf(BoxKey(std::uint32_t(k)));
        }
        writeFileBytes(boxFile(), bytes);
        auto box = open("testBox");
        // With no live entries the write that follows is the last deletion.
        const int expectedDead = c.live > 0 ? c.dead : c.dead - 1;
        // Opening a box with 61 dead frames leaves them in place: compaction waits for a write.
        ASSERT_EQ(box->deadFrames(), expectedDead) << c.dead << "/" << c.live;
        if (c.live > 0)
            ASSERT_TRUE(box->put(BoxKey(100000u), textValue("next")).ok());
        else
            ASSERT_TRUE(box->remove(BoxKey(std::uint32_t(c.dead - 1))).ok());
        if (c.compacts) {
            EXPECT_EQ(box->deadFrames(), 0) << c.dead << "/" << c.live;
            EXPECT_EQ(box->length(), c.live > 0 ? c.live + 1 : 0);
            // Only the live frames remain.
            qint64 liveBytes = 0;
            // Adding up freshly encoded frames gives the exact size to expect, so a leftover dead
            // or deletion frame would show.
            for (const auto &[k, v] : box->entries()) liveBytes += frameOf(k, v).size();
            EXPECT_EQ(QFileInfo(boxFile()).size(), liveBytes);
            EXPECT_FALSE(QFileInfo::exists(compactionFile()));
        } else {
            EXPECT_EQ(box->deadFrames(), c.live > 0 ? expectedDead : expectedDead + 1) << c.dead << "/" << c.live;
        }
        // Reading the file again proves that the entries in memory match the disk, both after a
        // compaction and without one.
        const auto before = box->entries();
        box = reopen("testBox");
        EXPECT_EQ(box->entries(), before);
    }
}

TEST_F(BoxFileTest, CompactionKeepsEveryLiveFrameInFileOrder) {
    auto box = open("testBox");
    for (int round = 0; round < 3; ++round)
        for (int k = 0; k < 50; ++k)
            ASSERT_TRUE(box->put(BoxKey(QStringLiteral("key%1").arg(k)), BoxValue::integer(round * 100 + k)).ok());
    ASSERT_TRUE(box->remove(BoxKey("key7")).ok());
    // Values larger than the copy buffer go through too.
    ASSERT_TRUE(box->put(BoxKey(9u), BoxValue::bytes(QByteArray(150000, 'z'))).ok());
    // By the rule tested above, the 61st overwrite already compacts the box once during the loop.
    // The 39 overwrites after it and the deletion leave dead frames for the explicit call.
    ASSERT_GT(box->deadFrames(), 0);
    const auto before = box->entries();
    ASSERT_TRUE(box->compact().ok());
    EXPECT_EQ(box->deadFrames(), 0);
    EXPECT_EQ(box->entries(), before);
    // After a compaction the box must find its entries at new places in a new file; reopening
    // shows that the file alone holds them too.
    box = reopen("testBox");
    EXPECT_EQ(box->entries(), before);
    EXPECT_EQ(box->deadFrames(), 0);
    // 50 keys, less the deleted one, plus the large value.
    EXPECT_EQ(box->length(), 50);
}

#ifndef _WIN32  // hard links
TEST_F(BoxFileTest, CompactionReplacesTheFileInOneRenameAndLeavesTheOldBytesWhole) {
    auto box = open("testBox");
    // Ten writes to one key leave nine dead frames, too few to compact by themselves, so the old
    // file still holds all ten.
    for (int k = 0; k < 10; ++k) ASSERT_TRUE(box->put(BoxKey(1u), BoxValue::integer(k)).ok());
    const QByteArray old = readFileBytes(boxFile());
    // A second name of the old file: a rename leaves it as it was, while a
    // rewrite in place would change it.
    const QString otherName = pathOf("old-name-of-box");
    ASSERT_EQ(::link(QFile::encodeName(boxFile()).constData(), QFile::encodeName(otherName).constData()), 0);
    ASSERT_TRUE(box->compact().ok());
    EXPECT_EQ(readFileBytes(otherName), old);
    EXPECT_EQ(readFileBytes(boxFile()), frameOf(BoxKey(1u), BoxValue::integer(9)));
}

#endif

// A compaction file beside a box file has not replaced it yet and may be incomplete, so the box
// file wins and the other is deleted. Without a box file it is the one remaining copy, so it takes
// the box's place and the console says so.
TEST_F(BoxFileTest, CompactionFileAtOpening) {
    struct Case {
        const char *name;
        bool boxPresent;
        bool expectRestoreLine;
        QString expectedValue;
    };
    const Case cases[] = {
        {"box and compaction file", true, false, "from box"},
        {"compaction file only", false, true, "from compaction"},
    };
    for (const Case &c : cases) {
        closeAllRecordBoxes();
        QFile::remove(boxFile());
        if (c.boxPresent) {
            writeFileBytes(boxFile(), frameOf(BoxKey(1u), textValue("from box")));
        }
        writeFileBytes(compactionFile(), frameOf(BoxKey(1u), textValue("from compaction")));
        ConsoleCapture console;
        auto box = open("testBox");
        ASSERT_TRUE(box) << c.name;
        EXPECT_EQ(*box->get(BoxKey(1u)).asText(), c.expectedValue) << c.name;
        EXPECT_FALSE(QFileInfo::exists(compactionFile())) << c.name;
        EXPECT_EQ(console.contains("Restoring compacted file."), c.expectRestoreLine) << c.name;
    }
}

TEST_F(BoxFileTest, PutAtWritesUnderTheKeyAtThatPosition) {
    auto box = open("testBox");
    ASSERT_TRUE(box->put(BoxKey("b"), textValue("b")).ok());
    ASSERT_TRUE(box->put(BoxKey(3u), textValue("3")).ok());
    ASSERT_TRUE(box->put(BoxKey("a"), textValue("a")).ok());
    // Positions follow the key order, not the order of writing: 3, "a", "b". Position 1 is
    // therefore "a", although it was written last.
    ASSERT_TRUE(box->putAt(1, textValue("new a")).ok());
    EXPECT_EQ(*box->get(BoxKey("a")).asText(), "new a");
    EXPECT_EQ(box->length(), 3);
    // With three entries the valid positions are 0 to 2, so the length itself is already out of
    // range.
    for (int bad : {-1, 3}) {
        BoxStatus s = box->putAt(bad, textValue("x"));
        EXPECT_FALSE(s.ok());
        EXPECT_TRUE(s.error().startsWith("RangeError")) << s.error().toStdString();
    }
}

// The key and value must be encoded in full before the file, the entries or the listeners are
// touched. The cases share one box: had any of them left something behind, the length check or the
// file size at the end would show it.
TEST_F(BoxFileTest, KeysAndValuesTheFormatCannotHoldAreRefusedBeforeAnyWrite) {
    auto box = open("testBox");
    QSignalSpy changed(box->listenable(), &BoxListenable::changed);
    QString lone = "x";
    lone.append(QChar(0xD800));
    struct Case {
        const char *name;
        BoxKey key;
        BoxValue value;
    };
    const Case cases[] = {
        {"negative key", BoxKey(-1), textValue("v")},
        {"key above 32 bits", BoxKey(4294967296LL), textValue("v")},
        {"text key of 256 bytes", BoxKey(QString(256, 'k')), textValue("v")},
        {"record without adapter", BoxKey(1u), BoxValue::record(QString("not a record type"))},
        {"unpaired surrogate", BoxKey(1u), BoxValue::text(lone)},
    };
    for (const Case &c : cases) {
        BoxStatus s = box->put(c.key, c.value);
        EXPECT_FALSE(s.ok()) << c.name;
        EXPECT_FALSE(s.error().isEmpty()) << c.name;
        EXPECT_EQ(box->length(), 0) << c.name;
    }
    // A key that cannot be stored is an error for deletion too, unlike a storable key that is
    // merely absent.
    EXPECT_FALSE(box->remove(BoxKey(-5)).ok());
    EXPECT_EQ(QFileInfo(boxFile()).size(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(BoxFileTest, ListenableFiresAfterEveryChange) {
    auto box = open("testBox");
    QSignalSpy changed(boxListenable(*box), &BoxListenable::changed);
    ASSERT_TRUE(boxPut(*box, BoxKey(1u), textValue("a")).ok());
    ASSERT_TRUE(boxAdd(*box, textValue("b")).ok());
    // Position 0 is key 1, so this replaces "a" with "c"; the add before it took key 2, which is
    // deleted next. Four changes give four signals and leave one entry.
    ASSERT_TRUE(boxPutAt(*box, 0, textValue("c")).ok());
    ASSERT_TRUE(boxDelete(*box, BoxKey(2u)).ok());
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(boxLength(*box), 1);
    EXPECT_EQ(boxValues(*box), (std::vector<BoxValue>{textValue("c")}));
    EXPECT_TRUE(boxGet(*box, BoxKey(2u)).isNull());
}

TEST_F(BoxFileTest, AClosedBoxRefusesWritesAndItsLockFileIsGone) {
    auto box = open("testBox");
    // Closing does not depend on who still holds the shared pointer. The object lives on, but it
    // must refuse writes, because the lock is gone and another process may own the file by now.
    closeRecordBox("testBox");
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
    EXPECT_EQ(box->put(BoxKey(1u), textValue("late")).error(), "Box has already been closed.");
    EXPECT_EQ(box->remove(BoxKey(1u)).error(), "Box has already been closed.");
    EXPECT_FALSE(openedBox("testBox").ok());
}

#ifndef _WIN32  // file size limits and fork()
// Sets a limit on the size of files this process writes, so that writes
// fail part way (the limit is lifted again at the end of the scope).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error that the box can handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = old_;
        // Only the soft limit is lowered. The hard limit stays, since an unprivileged process
        // could not raise it again in the destructor.
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() {
        // The limit goes back first; restoring the signal handler before it would leave a moment
        // in which a large write could end the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit old_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(BoxFileTest, AFailedAppendLeavesFileAndEntriesAsTheyWere) {
    struct Case {
        const char *name;
        int room;  // bytes the file may still grow by
        bool deletion;
    };
    const Case cases[] = {
        {"put, nothing written", 0, false},
        {"put, written in part", 10, false},
        {"delete, nothing written", 0, true},
        {"delete, written in part", 6, true},
    };
    for (const Case &c : cases) {
        closeAllRecordBoxes();
        QFile::remove(boxFile());
        auto box = open("testBox");
        ASSERT_TRUE(box->put(BoxKey(1u), textValue("kept")).ok());
        const QByteArray before = readFileBytes(boxFile());
        QSignalSpy changed(box->listenable(), &BoxListenable::changed);
        BoxStatus s;
        {
            // The limit applies to all files this process writes, so it covers just the one
            // operation and ends before the checks.
            FileSizeLimit limit(rlim_t(before.size() + c.room));
            s = c.deletion ? box->remove(BoxKey(1u)) : box->put(BoxKey(2u), textValue("this frame does not fit"));
        }
        EXPECT_FALSE(s.ok()) << c.name;
        EXPECT_TRUE(s.error().contains(QDir::toNativeSeparators(boxFile()))) << s.error().toStdString();
        // Bytes that were written in part have to be cut off again: a deletion frame has 13 bytes,
        // of which 6 fit here. Left in place, they would damage the file for the frame that
        // follows.
        EXPECT_EQ(readFileBytes(boxFile()), before) << c.name;
        // Memory has to agree with the disk as well. An entry changed before the write succeeded
        // would appear in this run and be gone after the next opening.
        EXPECT_TRUE(box->containsKey(BoxKey(1u))) << c.name;
        EXPECT_FALSE(box->containsKey(BoxKey(2u))) << c.name;
        EXPECT_EQ(box->deadFrames(), 0) << c.name;
        EXPECT_EQ(changed.count(), 0) << c.name;

        // The next frame follows the last good one.
        ASSERT_TRUE(box->put(BoxKey(3u), textValue("after")).ok()) << c.name;
        ConsoleCapture console;
        box = reopen("testBox");
        // A recovery message here would mean that remains of the failed frame were still in the
        // file.
        EXPECT_FALSE(console.contains("Recovering corrupted box.")) << c.name;
        EXPECT_EQ(box->keys(), (std::vector<BoxKey>{BoxKey(1u), BoxKey(3u)})) << c.name;
    }
}

// Compaction builds its result in a separate file, so a failure on the way costs just that file.
// The box must keep its old entries and file, and a later attempt has to succeed.
TEST_F(BoxFileTest, AFailedCompactionLeavesTheBoxFileUntouched) {
    auto box = open("testBox");
    for (int k = 0; k < 20; ++k) ASSERT_TRUE(box->put(BoxKey(std::uint32_t(k % 4)), BoxValue::integer(k)).ok());
    const QByteArray before = readFileBytes(boxFile());
    {
        // One live frame takes 4 + 5 + 9 + 4 = 22 bytes, so not even the first fits into 20.
        FileSizeLimit limit(20);  // the compaction file cannot take the four frames
        EXPECT_FALSE(box->compact().ok());
    }
    EXPECT_EQ(readFileBytes(boxFile()), before);
    EXPECT_FALSE(QFileInfo::exists(compactionFile()));
    // 20 writes over four keys leave 16 dead frames, and the failed attempt must not reset that
    // count.
    EXPECT_EQ(box->deadFrames(), 16);
    ASSERT_TRUE(box->compact().ok());
    EXPECT_EQ(box->deadFrames(), 0);
    box = reopen("testBox");
    EXPECT_EQ(*box->get(BoxKey(3u)).asInt(), 19);
}

// Runs `child` in a forked process that holds its boxes until told to go.
class ChildProcess {
public:
    template <class F>
    explicit ChildProcess(F child) {
        // Two pipes keep the processes in step: the child reports on ready_ once its work is done,
        // then waits on go_ for the order to end. The parent's constructor returns after that
        // report, so the boxes are already held when the test goes on.
        if (pipe(ready_) != 0 || pipe(go_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            const char ok = child() ? 'y' : 'n';
            if (write(ready_[1], &ok, 1) != 1) _exit(2);
            char c;
            // Blocks until the parent has written its letter, which keeps the boxes and their
            // locks held in the meantime.
            if (read(go_[0], &c, 1) != 1) _exit(3);
            if (c == 'c') closeAllRecordBoxes();
            // _exit skips destructors and exit handlers. The child therefore does not run the rest
            // of the test program, and without "c" its boxes end unclosed, as in a crash.
            _exit(0);
        }
        char ok = 0;
        started_ = read(ready_[0], &ok, 1) == 1 && ok == 'y';
    }
    bool started() const { return started_; }
    // Ends the child; `closeFirst` closes its boxes (deleting lock files).
    void finish(bool closeFirst) {
        if (pid_ <= 0) return;
        const char c = closeFirst ? 'c' : 'q';
        if (write(go_[1], &c, 1) != 1) return;
        int status = 0;
        // Waiting for the end makes sure that the child's locks are released before the test
        // continues. Setting pid_ to -1 afterwards turns the destructor's call into a no-op.
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    ~ChildProcess() { finish(false); }

private:
    int ready_[2] = {-1, -1};
    int go_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool started_ = false;
};

TEST_F(BoxFileTest, ABoxHeldByAnotherProcessCannotBeOpened) {
    // The child opens the box after the fork, and this process has not opened it before, so the
    // lock belongs to the child alone.
    ChildProcess other([] { return openRecordBox("testBox").ok(); });
    ASSERT_TRUE(other.started());

    BoxResult<std::shared_ptr<RecordBox>> mine = openRecordBox("testBox");
    ASSERT_FALSE(mine.ok());
    EXPECT_TRUE(mine.error().contains("in use by another running instance")) << mine.error().toStdString();
    EXPECT_TRUE(mine.error().contains(QDir::toNativeSeparators(boxFile()))) << mine.error().toStdString();
    // The lock file belongs to the other process: it stays.
    EXPECT_TRUE(QFileInfo::exists(lockFile()));

    // After an orderly close the lock file is gone and the same call that failed above succeeds.
    other.finish(true);  // its holder closes the box and deletes the lock file
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
    EXPECT_TRUE(openRecordBox("testBox").ok());
}

// The lock file's existence alone does not mean that the box is in use. The system drops a lock
// when its process ends, so a file left by a crash must not keep the box shut.
TEST_F(BoxFileTest, ALockLeftByAnEndedProcessIsTakenOver) {
    ChildProcess other([] { return openRecordBox("testBox").ok(); });
    ASSERT_TRUE(other.started());
    other.finish(false);  // ends without closing: the file stays, the lock goes
    EXPECT_TRUE(QFileInfo::exists(lockFile()));
    EXPECT_TRUE(openRecordBox("testBox").ok());
}

#endif

}  // namespace
}  // namespace orrin
