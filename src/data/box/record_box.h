#pragma once
// One box of the record database: its entries held whole in memory and
// persisted in an append-only file of checksummed frames.
//
// Every operation runs on the thread that owns the box (the user-interface
// thread). Writes are synchronous: when put, add, putAt or remove returns
// success, its frame is in the file; when it returns a failure, neither the
// file nor the entries changed.
#include "data/box/box_files.h"
#include "data/box/box_key.h"
#include "data/box/box_result.h"
#include "data/box/box_value.h"
#include "data/box/byte_io.h"
#include "data/box/key_order.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orrin {

struct LoadedFrame;
class FrameChain;

// Fires changed() after every change of a box's entries.
class BoxListenable : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changed();
};

class RecordBox {
public:
    // Box-file extension; the compaction file adds "c", the lock file is
    // the base name + ".lock".
    static constexpr const char *kFileExtension = ".box";
    static constexpr const char *kLockExtension = ".lock";
    // A box compacts itself after a write when it has more than this many
    // dead frames and they exceed this share of the live entries.
    static constexpr std::int64_t kCompactionDeadFrames = 60;
    static constexpr double kCompactionDeadRatio = 0.15;
    // Compaction copies the live frames through a buffer of this size.
    static constexpr std::size_t kCompactionBufferBytes = 64000;

    // A listing of a box with at least this many records still kept as
    // their bytes builds them all at once, side by side on the load threads.
    static constexpr qsizetype kParallelBuildRecords = 4096;

    // Threads that check and read a large box file at opening, and that
    // build its records at the first listing; 0 (the default) lets the
    // processor count decide.
    static void setLoadThreads(int threads);

    // Opens the box `name` in `folder` (used by openRecordBox, which also
    // keeps the register of open boxes).
    static BoxResult<std::shared_ptr<RecordBox>> open(const QString &name, const QString &folder);

    RecordBox(const RecordBox &) = delete;
    RecordBox &operator=(const RecordBox &) = delete;
    ~RecordBox();

    const QString &name() const { return name_; }
    QString filePath() const { return boxPath_; }
    QString compactionFilePath() const { return boxPath_ + QLatin1Char('c'); }
    QString lockFilePath() const { return lockPath_; }
    bool isOpen() const { return open_; }

    // Live entries.
    int length() const { return int(size_); }
    // Frames in the file superseded by a later frame (0 after a compaction).
    std::int64_t deadFrames() const { return dead_; }
    // The largest integer key stored since the box was opened (-1 if none).
    std::int64_t autoIncrement() const { return autoIncrement_; }
    // Bytes of frames in the box file.
    std::int64_t fileEnd() const { return end_; }

    bool containsKey(const BoxKey &key) const { return shardFor(key).slotOf.contains(key); }
    // The value under `key`, or nullptr.
    const BoxValue *find(const BoxKey &key) const;
    // The value under `key`, or null.
    BoxValue get(const BoxKey &key) const;
    // Keys and values in key order: integers ascending, then texts by
    // UTF-16 code units.
    std::vector<BoxKey> keys() const;
    std::vector<BoxValue> values() const;
    std::vector<std::pair<BoxKey, BoxValue>> entries() const;
    template <class F>
    void forEachInKeyOrder(F &&f) const {
        buildKeptRecords();
        for (const KeyOrder::Item &item : sortedEntries()) {
            const Entry &e = entryAt(item.ref);
            f(e.key, valueOf(e));
        }
    }
    // The key at `position` in key order; a range error outside 0..length-1.
    BoxResult<BoxKey> keyAt(int position) const;

    // Sets the entry and appends one frame. Like remove(), it returns only
    // once the frame is on the disk (flushed); when the flush fails the frame
    // is cut off again, nothing changes and the failure is returned.
    BoxStatus put(const BoxKey &key, BoxValue value);
    // The key the next add() takes (auto-increment + 1), or why there is none.
    BoxResult<std::uint32_t> nextAutoKey() const;
    // Puts under auto-increment + 1 and returns that key.
    BoxResult<std::uint32_t> add(BoxValue value);
    // Puts under the key at `position` in key order.
    BoxStatus putAt(int position, BoxValue value);
    // Removes the key and appends a deletion frame; an absent key writes
    // nothing and succeeds.
    BoxStatus remove(const BoxKey &key);
    // Rewrites the file with the live frames only, when there are dead ones.
    BoxStatus compact();

    BoxListenable *listenable() { return &listenable_; }

    // Closes the file and deletes the lock file (this process holds it).
    // Later operations fail with "Box has already been closed.".
    void close();

private:
    // A record loaded from the file is kept as its checked bytes (inside
    // loaded_) and built on first use; every other value is built at once.
    struct Entry {
        BoxKey key;
        mutable BoxValue value;
        mutable const char *raw = nullptr;
        mutable std::uint32_t rawLength = 0;
        std::uint32_t length = 0;
        std::int64_t offset = 0;
    };
    // The entries are spread over a few shards by key, so that opening can
    // fill them side by side. A shard keeps its entries in slots that stay
    // where they are while others come and go (a removed entry's slot is
    // taken again), so that the key order can refer to them by number.
    static constexpr std::size_t kShards = 8;
    static constexpr std::uint32_t kShardBits = 3;
    struct Shard {
        QHash<BoxKey, std::uint32_t> slotOf;
        std::vector<Entry> entries;  // by slot
        std::vector<std::uint32_t> freeSlots;

        // A slot for a new key (its entry holds only the key).
        std::uint32_t take(const BoxKey &key);
        void release(std::uint32_t slot);
    };
    // What loading a share of the frames counted.
    struct LoadCounts {
        std::int64_t dead = 0;
        std::int64_t autoIncrement = -1;
        qsizetype raw = 0;
    };

    RecordBox(QString name, QString folder);
    static std::size_t shardIndexOf(const BoxKey &key) { return shardOfKey(key, kShards); }
    Shard &shardFor(const BoxKey &key) { return shards_[shardIndexOf(key)]; }
    const Shard &shardFor(const BoxKey &key) const { return shards_[shardIndexOf(key)]; }
    // The reference of a slot in the key order, and back.
    static std::uint32_t refOf(std::size_t shard, std::uint32_t slot) {
        return slot << kShardBits | std::uint32_t(shard);
    }
    const Entry &entryAt(std::uint32_t ref) const {
        return shards_[ref & ((1u << kShardBits) - 1)].entries[ref >> kShardBits];
    }
    BoxStatus openFiles();
    BoxStatus loadFrames(const QByteArray &data, const FrameChain &chain, std::int64_t &damagedFrom);
    static void applyLoaded(Shard &shard, LoadedFrame &frame, const char *fileBytes, LoadCounts &counts);
    BoxStatus keepDamagedTail(const QByteArray &data, std::int64_t from, QString &keptIn);
    // Encodes one frame (value nullptr: a deletion) and appends it.
    BoxStatus appendFrame(const BoxKey &key, const BoxValue *value, std::int64_t &offset, std::uint32_t &length);
    void applyPut(const BoxKey &key, BoxValue value, std::int64_t offset, std::uint32_t length);
    bool applyDelete(const BoxKey &key);
    const BoxValue &valueOf(const Entry &e) const;
    // Builds the value of an entry kept as bytes and lets its bytes go
    // (leaves the count of such entries to the caller).
    void buildKept(const Entry &e) const;
    // Builds every record still kept as bytes, side by side, when there are
    // many of them (a listing is about to need them all).
    void buildKeptRecords() const;
    void forgetRaw(const Entry &e) const;
    void compactIfDue();
    BoxStatus compactNow();
    BoxFailure closedFailure() const;
    QString describe(const QString &what) const;
    const KeyOrder &sortedEntries() const { return order_; }

    QString name_;
    QString folder_;
    QString boxPath_;
    QString lockPath_;
    QFile file_;
    BoxLockFile lock_;
    bool open_ = false;
    bool compacting_ = false;
    bool truncatePending_ = false;
    std::int64_t end_ = 0;
    std::int64_t dead_ = 0;
    std::int64_t autoIncrement_ = -1;
    std::array<Shard, kShards> shards_;
    qsizetype size_ = 0;
    mutable QByteArray loaded_;         // the file as read at opening
    mutable qsizetype rawEntries_ = 0;  // entries still kept as bytes in loaded_
    // Every live key in key order, maintained by each put and delete.
    KeyOrder order_{[this](std::uint32_t ref) -> const QString & { return entryAt(ref).key.textValue(); }};
    ByteWriter frameBuffer_;
    BoxListenable listenable_;
};

}  // namespace orrin
