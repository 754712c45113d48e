/*
 * Opens a box file, replays its frames into sharded in-memory maps, and answers reads from those
 * maps while each change is appended to the file. Opening takes the lock, settles any leftover
 * compaction file, loads the frames and sets a damaged tail aside before cutting it off. A write
 * goes through appendFrame() first, and applyPut() or applyDelete() touches the maps only after it
 * succeeds, so a failed write leaves the entries alone. The maps, the key order and the counts of
 * dead frames and of entries still kept as bytes change together. Once enough frames are dead,
 * compactNow() rewrites the file and gives the live entries new offsets.
 */
#include "data/box/record_box.h"

#include "core/clock.h"
#include "data/box/frame.h"
#include "data/box/frame_loader.h"
#include "data/box/value_codec.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace orrin {

namespace {

QString nativePath(const QString &p) { return QDir::toNativeSeparators(p); }

// Scope guard that clears a flag.
struct FlagGuard {
    bool &flag;
    // Sets the flag at once; the destructor clears it on every way out of the scope, early returns
    // included. The flag must outlive the guard, which holds it by reference.
    explicit FlagGuard(bool &f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

}  // namespace

RecordBox::RecordBox(QString name, QString folder) : name_(std::move(name)), folder_(std::move(folder)) {
    // Names that differ only in case share one file and one lock: "Users" and "users" both give
    // users.box. name_ keeps the spelling it was given.
    const QString base = name_.toLower();
    boxPath_ = folder_ + QLatin1Char('/') + base + QLatin1String(kFileExtension);
    lockPath_ = folder_ + QLatin1Char('/') + base + QLatin1String(kLockExtension);
}

RecordBox::~RecordBox() {
    // Leaves the lock file on disk: only close() deletes it.
    file_.close();
}

QString RecordBox::describe(const QString &what) const {
    return QStringLiteral("Cannot open the box file %1: %2").arg(nativePath(boxPath_), what);
}

BoxFailure RecordBox::closedFailure() const { return BoxFailure{QStringLiteral("Box has already been closed.")}; }

BoxResult<std::shared_ptr<RecordBox>> RecordBox::open(const QString &name, const QString &folder) {
    if (folder.isEmpty()) return BoxFailure{QStringLiteral("The record database folder is not set.")};
    if (name.isEmpty()) return BoxFailure{QStringLiteral("A box needs a name.")};
    // The name becomes part of a path, so a separator or a dot name could lead out of the folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..") ||
        name == QLatin1String("."))
        return BoxFailure{QStringLiteral("The box name \"%1\" cannot be a file name.").arg(name)};
    QString dir = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/'))) dir.chop(1);
    if (!QDir().mkpath(dir))
        return BoxFailure{QStringLiteral("Cannot create the record database folder %1.").arg(nativePath(dir))};

    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<RecordBox> box(new RecordBox(name, dir));
    const BoxStatus opened = box->openFiles();
    if (!opened) return BoxFailure{opened.error()};
    return box;
}

BoxStatus RecordBox::openFiles() {
    // The lock comes first: nothing of a box that another process has open
    // is touched, not even its compaction file.
    if (BoxStatus locked = lock_.acquire(lockPath_); !locked) return BoxFailure{describe(locked.error())};

    const QString compPath = compactionFilePath();
    const bool boxExists = QFileInfo::exists(boxPath_);
    const bool compExists = QFileInfo::exists(compPath);
    if (boxExists && compExists) {
        // The compaction never reached its rename; the box file is whole.
        QFile::remove(compPath);
    } else if (!boxExists && compExists) {
        qInfo().noquote() << "Restoring compacted file.";
        // With only the compaction file present, it holds the entries, so it takes the box file's
        // name before anything is opened. Opening first would create an empty box file next to it.
        if (BoxStatus moved = replaceFileAtomically(compPath, boxPath_); !moved) {
            lock_.releaseAndDelete();
            return BoxFailure{describe(moved.error())};
        }
    }

    file_.setFileName(boxPath_);
    // Asked before open(), because opening for ReadWrite creates a missing file and the answer
    // would then be lost.
    const bool creating = !QFileInfo::exists(boxPath_);
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        const QString why = file_.errorString();
        // The lock is given back on failure, so that a later attempt to open the box is not
        // refused by this one.
        lock_.releaseAndDelete();
        return BoxFailure{describe(why)};
    }
    // A new box file's name is on the disk before its first frame is.
    if (creating) syncDirectory(folder_);

    // Read in chunks, following the chain of frame lengths through each
    // chunk while it is fresh in the cache.
    const qint64 size = file_.size();
    QByteArray data;
    FrameChain chain;
    if (size > 0) {
        data.resize(qsizetype(size));
        qint64 got = 0;
        while (got < size) {
            // At most 1 MiB per read. A read may return less, so the loop counts what arrived and
            // hands the chain the whole prefix read so far.
            const qint64 n = file_.read(data.data() + got, std::min<qint64>(size - got, 1 << 20));
            if (n <= 0) break;
            got += n;
            chain.extend(data.constData(), std::size_t(got));
        }
        // The file ended early or a read failed. Going on would treat the unread zero bytes as
        // damage and cut off good frames.
        if (got != size) {
            const QString why = file_.errorString();
            close();
            return BoxFailure{describe(QStringLiteral("cannot read it (%1)").arg(why))};
        }
    }

    std::int64_t stoppedAt = -1;  // where the damaged tail begins
    if (BoxStatus loaded = loadFrames(data, chain, stoppedAt); !loaded) {
        close();
        return BoxFailure{describe(loaded.error())};
    }
    // QByteArray shares its buffer, so the raw pointers taken from data stay valid for as long as
    // loaded_ is neither changed nor cleared. With no raw entries nothing would ever clear it, so
    // it is not kept.
    if (rawEntries_ > 0) loaded_ = data;  // shares the bytes the entries point into
    end_ = size;

    if (stoppedAt >= 0) {
        QString keptIn;
        // The copy must be on the disk before the file is cut. For a file of 1000 bytes damaged
        // from byte 900, 100 bytes are copied out, then the file is resized to 900 and end_
        // becomes 900.
        if (BoxStatus kept = keepDamagedTail(data, stoppedAt, keptIn); !kept) {
            close();
            return BoxFailure{describe(QStringLiteral("its end is damaged and could not be kept aside before the "
                                                      "repair (%1); the file was left as it is")
                                           .arg(kept.error()))};
        }
        qInfo().noquote() << "Recovering corrupted box.";
        qInfo().noquote() << QStringLiteral("The damaged end of %1 (%2 bytes from byte %3) was kept in %4.")
                                 .arg(nativePath(boxPath_))
                                 .arg(size - stoppedAt)
                                 .arg(stoppedAt)
                                 .arg(nativePath(keptIn));
        if (!file_.resize(stoppedAt)) {
            const QString why = file_.errorString();
            close();
            return BoxFailure{describe(QStringLiteral("cannot cut off its damaged end (%1)").arg(why))};
        }
        syncFileToDisk(file_);
        end_ = stoppedAt;
    }
    // Set last: put, add, remove and compact refuse to work until the whole opening has succeeded.
    open_ = true;
    return {};
}

void RecordBox::setLoadThreads(int threads) { setFrameLoadThreads(threads); }

BoxStatus RecordBox::loadFrames(const QByteArray &data, const FrameChain &chain, std::int64_t &damagedFrom) {
    // The shard count passed here must be the one shardIndexOf() uses, or a later lookup would
    // search a different shard from the one the frame was filed in.
    LoadedFrames loaded = orrin::loadFrames(data.constData(), std::size_t(data.size()), chain, kShards);
    if (!loaded.error.isEmpty()) return BoxFailure{loaded.error};

    // Each key's frames apply in file order within its own map, so the maps
    // can be filled side by side.
    std::array<LoadCounts, kShards> counts;
    // An even share of all frames, as a starting size only: 8000 frames reserve 1001 places per
    // shard. Dead frames are included, and an uneven spread just makes a map grow.
    const std::size_t perShard = chain.spans().size() / kShards + 1;
    for (Shard &shard : shards_) {
        shard.slotOf.reserve(qsizetype(perShard));
        shard.entries.reserve(perShard);
    }
    const char *bytes = data.constData();
    // Each shard's live keys sorted on its own; the runs are merged below.
    std::vector<std::vector<KeyOrder::Item>> runs(kShards);
    // Runs after the shard's frames have been applied, because order_ reads key texts through the
    // slots, and replaced or deleted keys must not enter the run.
    auto sortShard = [&](std::size_t s) {
        std::vector<KeyOrder::Item> &run = runs[s];
        run.reserve(std::size_t(shards_[s].slotOf.size()));
        for (auto it = shards_[s].slotOf.cbegin(); it != shards_[s].slotOf.cend(); ++it)
            run.push_back(KeyOrder::itemOf(it.key(), refOf(s, it.value())));
        order_.sortRun(run);
    };
    const bool parallel = loaded.threads > 1;
    if (parallel) {
        // Every thread walks all the frames but applies those of its own shard, which keeps their
        // file order without locks. Each frame's value is moved out by one thread, and the counts
        // are kept per shard for the same reason.
        runSideBySide(kShards, [&](std::size_t s) {
            for (std::vector<LoadedFrame> &part : loaded.parts)
                for (LoadedFrame &f : part)
                    if (f.shard == s) applyLoaded(shards_[s], f, bytes, counts[s]);
            sortShard(s);
        });
    } else {
        for (std::vector<LoadedFrame> &part : loaded.parts)
            for (LoadedFrame &f : part) applyLoaded(shards_[f.shard], f, bytes, counts[f.shard]);
        for (std::size_t s = 0; s < kShards; ++s) sortShard(s);
    }
    order_.assignRuns(std::move(runs), parallel);
    size_ = 0;
    // Joins the per-shard counts on the calling thread. The dead and raw counts add up, while the
    // auto-increment is the largest seen in any shard.
    for (std::size_t s = 0; s < kShards; ++s) {
        size_ += shards_[s].slotOf.size();
        dead_ += counts[s].dead;
        rawEntries_ += counts[s].raw;
        autoIncrement_ = std::max(autoIncrement_, counts[s].autoIncrement);
    }
    damagedFrom = loaded.damagedFrom;
    return {};
}

// Reuses the slot freed last before growing the vector. Growing may move the entries in memory, so
// pointers and references to them do not survive a call, but slot numbers do.
std::uint32_t RecordBox::Shard::take(const BoxKey &key) {
    std::uint32_t slot;
    if (freeSlots.empty()) {
        slot = std::uint32_t(entries.size());
        entries.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    entries[slot].key = key;
    slotOf.insert(key, slot);
    return slot;
}

void RecordBox::Shard::release(std::uint32_t slot) {
    // Drops the key and value at once instead of holding them until the slot is reused. The caller
    // still has to erase the key from slotOf.
    entries[slot] = Entry{};
    freeSlots.push_back(slot);
}

void RecordBox::applyLoaded(Shard &shard, LoadedFrame &f, const char *fileBytes, LoadCounts &counts) {
    auto it = shard.slotOf.find(f.key);
    if (f.deletion) {
        // A deletion without an earlier put has nothing to supersede and counts nothing.
        if (it == shard.slotOf.end()) return;
        // Read before release(), which wipes the entry and its raw pointer.
        if (shard.entries[it.value()].raw) --counts.raw;
        shard.release(it.value());
        shard.slotOf.erase(it);
        // Counts the put frame that was superseded, not the deletion frame itself. Put, put,
        // delete on one key gives 0, 1 and then 2 dead frames.
        ++counts.dead;
        return;
    }
    // Counted even when a later frame deletes the key: after put 7 and delete 7, the next add()
    // takes 8.
    if (f.key.isInt()) counts.autoIncrement = std::max(counts.autoIncrement, std::int64_t(f.key.intValue()));
    std::uint32_t slot;
    if (it == shard.slotOf.end()) {
        slot = shard.take(f.key);
    } else {
        slot = it.value();
        ++counts.dead;
        // The old bytes stop counting here; line by line, the entry is then overwritten and
        // counted again if the new value is also kept as bytes.
        if (shard.entries[slot].raw) --counts.raw;
    }
    Entry &e = shard.entries[slot];
    e.value = std::move(f.value);
    // Points into the file's bytes, not into the frame, so the LoadedFrame may be dropped
    // afterwards.
    e.raw = f.keptAsBytes() ? f.rawValue(fileBytes) : nullptr;
    e.rawLength = f.keptAsBytes() ? f.rawLength() : 0;
    e.offset = f.offset;
    e.length = f.length;
    if (e.raw) ++counts.raw;
}

BoxStatus RecordBox::keepDamagedTail(const QByteArray &data, std::int64_t from, QString &keptIn) {
    const QString stamp = Clock::instance().now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString first = boxPath_ + QStringLiteral(".corrupt-") + stamp;
    QString path = first;
    // Tails kept within the same second get -2, -3 and so on, so an earlier copy is not
    // overwritten. NewOnly below fails if the name appears in the meantime.
    for (int n = 2; QFileInfo::exists(path); ++n) path = first + QLatin1Char('-') + QString::number(n);

    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return BoxFailure{QStringLiteral("cannot create %1: %2").arg(nativePath(path), out.errorString())};
    const qint64 n = data.size() - from;
    const bool ok = out.write(data.constData() + from, n) == n && out.flush() && syncFileToDisk(out);
    // Taken before close(), which may reset the error text.
    const QString why = out.errorString();
    out.close();
    if (!ok) {
        QFile::remove(path);
        return BoxFailure{QStringLiteral("cannot write %1: %2").arg(nativePath(path), why)};
    }
    // Puts the new file's name on the disk too, since the caller cuts the original next.
    syncDirectory(folder_);
    keptIn = path;
    return {};
}

void RecordBox::applyPut(const BoxKey &key, BoxValue value, std::int64_t offset, std::uint32_t length) {
    // Raises the mark for keys chosen by the caller as well, so add() does not land on one of
    // them. It never goes down here.
    if (key.isInt() && std::int64_t(key.intValue()) > autoIncrement_) autoIncrement_ = key.intValue();
    const std::size_t s = shardIndexOf(key);
    Shard &shard = shards_[s];
    auto it = shard.slotOf.constFind(key);
    std::uint32_t slot;
    if (it == shard.slotOf.cend()) {
        slot = shard.take(key);
        // Only a new key enters the order. Replacing a value keeps the slot, and so the reference
        // already stored there.
        order_.insert(key, refOf(s, slot));
        ++size_;
    } else {
        slot = it.value();
        ++dead_;
        // Without this, valueOf() would rebuild the old value from its bytes over the new one.
        forgetRaw(shard.entries[slot]);
    }
    Entry &e = shard.entries[slot];
    e.value = std::move(value);
    e.offset = offset;
    e.length = length;
}

bool RecordBox::applyDelete(const BoxKey &key) {
    const std::size_t s = shardIndexOf(key);
    Shard &shard = shards_[s];
    auto it = shard.slotOf.find(key);
    if (it == shard.slotOf.end()) return false;
    const std::uint32_t slot = it.value();
    forgetRaw(shard.entries[slot]);
    // Must come before release(): the order looks up a key's text through its slot, and release()
    // empties that slot.
    order_.erase(key, refOf(s, slot));
    shard.release(slot);
    shard.slotOf.erase(it);
    --size_;
    ++dead_;
    return true;
}

void RecordBox::forgetRaw(const Entry &e) const {
    if (!e.raw) return;
    e.raw = nullptr;
    e.rawLength = 0;
    // The bytes read at opening go once no entry needs them.
    if (--rawEntries_ == 0) loaded_.clear();
}

// Leaves rawEntries_ alone because several threads may run this at once on different entries. An
// exception other than BoxError passes through with raw still set, so the entry can be built
// later.
void RecordBox::buildKept(const Entry &e) const {
    ByteReader in(e.raw, e.rawLength);
    try {
        e.value = readValue(in);
    } catch (const BoxError &err) {
        // Not expected: the bytes passed the same checks at opening.
        qWarning().noquote() << QStringLiteral("Box %1: %2").arg(name_, err.message());
        e.value = BoxValue();
    }
    e.raw = nullptr;
    e.rawLength = 0;
}

const BoxValue &RecordBox::valueOf(const Entry &e) const {
    if (e.raw) {
        buildKept(e);
        // After buildKept(), which reads from loaded_; for the last raw entry this frees the
        // buffer.
        if (--rawEntries_ == 0) loaded_.clear();
    }
    return e.value;
}

void RecordBox::buildKeptRecords() const {
    // Below the threshold nothing is built here, and the listing builds each record through
    // valueOf() as it reaches it.
    if (rawEntries_ < kParallelBuildRecords) return;
    const auto threads = std::size_t(frameLoadThreads());
    if (threads < 2) return;
    // Each thread takes the same share of every shard's slots; an entry is
    // touched by one thread only.
    std::vector<qsizetype> built(threads, 0);
    runSideBySide(threads, [&](std::size_t t) {
        for (const Shard &shard : shards_) {
            const std::size_t n = shard.entries.size();
            // Neighbouring shares meet without gap or overlap: 10 slots over 4 threads give 0-2,
            // 2-5, 5-7 and 7-10, each end excluded.
            const std::size_t end = n * (t + 1) / threads;
            for (std::size_t i = n * t / threads; i < end; ++i) {
                const Entry &e = shard.entries[i];
                // Skips free slots too, as release() left them without bytes.
                if (!e.raw) continue;
                try {
                    buildKept(e);
                    // One tally per thread, because rawEntries_ is a plain number that threads
                    // must not change together. The sum is taken off after the run.
                    ++built[t];
                } catch (...) {
                    // Out of memory: the entry stays as bytes and is built
                    // (and fails) when it is used.
                }
            }
        }
    });
    for (qsizetype n : built) rawEntries_ -= n;
    if (rawEntries_ == 0) loaded_.clear();
}

BoxStatus RecordBox::appendFrame(const BoxKey &key, const BoxValue *value, std::int64_t &offset,
                                 std::uint32_t &length) {
    frameBuffer_.clear();
    try {
        // Encoded in memory first, so a key or value that cannot be written fails before the file
        // is touched.
        writeFrame(frameBuffer_, key, value);
    } catch (const BoxError &e) {
        return BoxFailure{e.message()};
    }
    const auto size = qint64(frameBuffer_.size());
    const QString failed = QStringLiteral("Cannot write to the box file %1: %2").arg(nativePath(boxPath_));

    // A failed write earlier may have left bytes after the last good frame.
    if (truncatePending_) {
        // Leftover bytes must go before writing. With end_ at 500 and 40 stray bytes behind it, a
        // 30-byte frame would leave 10 of them after itself, to be read as another frame at the
        // next opening.
        if (!file_.resize(end_)) return BoxFailure{failed.arg(file_.errorString())};
        truncatePending_ = false;
    }
    // The position cannot be relied on: after a compaction the reopened file stands at 0.
    if (!file_.seek(end_)) return BoxFailure{failed.arg(file_.errorString())};
    const qint64 written = file_.write(frameBuffer_.data(), size);
    if (written != size) {
        const QString why = written < 0 ? file_.errorString()
                                        : QStringLiteral("only %1 of %2 bytes were written (%3)")
                                              .arg(written)
                                              .arg(size)
                                              .arg(file_.errorString());
        // The error text is copied into why first, because unsetError() clears it.
        file_.unsetError();
        // Cut the partial frame off again, so the next frame follows the last
        // good one; if even that fails, the next write retries first.
        if (!file_.resize(end_)) truncatePending_ = true;
        return BoxFailure{failed.arg(why)};
    }
    // The operation returns only once its bytes are on the disk: a power cut
    // after a save must not lose it. A frame that may not have reached the
    // disk is cut off again and the operation fails.
    if (!syncFileDataToDisk(file_)) {
        const QString why = QStringLiteral("the bytes could not be flushed to the disk (%1)").arg(file_.errorString());
        file_.unsetError();
        if (!file_.resize(end_)) truncatePending_ = true;
        return BoxFailure{failed.arg(why)};
    }
    // The outputs are set on success only. With end_ at 500, a 40-byte frame gets offset 500 and
    // length 40, and end_ moves to 540.
    offset = end_;
    length = std::uint32_t(size);
    end_ += size;
    return {};
}

// The pointer leads into the entry itself. A later put may replace the value or move the entries,
// and a remove empties it, so use it before the next write.
const BoxValue *RecordBox::find(const BoxKey &key) const {
    const Shard &shard = shardFor(key);
    auto it = shard.slotOf.constFind(key);
    return it == shard.slotOf.cend() ? nullptr : &valueOf(shard.entries[it.value()]);
}

BoxValue RecordBox::get(const BoxKey &key) const {
    const BoxValue *v = find(key);
    // A copy, which later writes do not affect. A missing key and a stored null look the same
    // here; containsKey() tells them apart.
    return v ? *v : BoxValue();
}

std::vector<BoxKey> RecordBox::keys() const {
    std::vector<BoxKey> out;
    out.reserve(std::size_t(size_));
    // Reads keys alone, so records kept as bytes stay unbuilt.
    for (const KeyOrder::Item &item : sortedEntries()) out.push_back(entryAt(item.ref).key);
    return out;
}

std::vector<BoxValue> RecordBox::values() const {
    buildKeptRecords();
    std::vector<BoxValue> out;
    out.reserve(std::size_t(size_));
    for (const KeyOrder::Item &item : sortedEntries()) out.push_back(valueOf(entryAt(item.ref)));
    return out;
}

std::vector<std::pair<BoxKey, BoxValue>> RecordBox::entries() const {
    buildKeptRecords();
    std::vector<std::pair<BoxKey, BoxValue>> out;
    out.reserve(std::size_t(size_));
    for (const KeyOrder::Item &item : sortedEntries()) {
        const Entry &e = entryAt(item.ref);
        out.emplace_back(e.key, valueOf(e));
    }
    return out;
}

BoxResult<BoxKey> RecordBox::keyAt(int position) const {
    // An empty box fails for every position, since length() is 0.
    if (position < 0 || position >= length())
        return BoxFailure{QStringLiteral("RangeError: position %1 is outside 0..%2 of box \"%3\".")
                              .arg(position)
                              .arg(length() - 1)
                              .arg(name_)};
    return entryAt(sortedEntries()[std::size_t(position)].ref).key;
}

BoxStatus RecordBox::put(const BoxKey &key, BoxValue value) {
    if (!open_) return closedFailure();
    std::int64_t offset = 0;
    std::uint32_t length = 0;
    // The file comes first: if the frame cannot be appended, the entries, the counts and the key
    // order are still as they were. The value is moved only after it has been encoded.
    if (BoxStatus s = appendFrame(key, &value, offset, length); !s) return s;
    applyPut(key, std::move(value), offset, length);
    compactIfDue();
    // Last, so that a directly connected listener sees the new entry and the finished compaction.
    // A listener may itself read from the box.
    emit listenable_.changed();
    return {};
}

BoxResult<std::uint32_t> RecordBox::nextAutoKey() const {
    if (!open_) return closedFailure();
    if (autoIncrement_ >= BoxKey::kMaxInt)
        return BoxFailure{QStringLiteral("Box \"%1\" has no integer key left above 4294967295.").arg(name_)};
    // The mark starts at -1, so an empty new box hands out 0; a largest key of 41 gives 42. The
    // 64-bit mark and the check above keep the sum from wrapping round to 0.
    return std::uint32_t(autoIncrement_ + 1);
}

BoxResult<std::uint32_t> RecordBox::add(BoxValue value) {
    BoxResult<std::uint32_t> key = nextAutoKey();
    if (!key) return key;
    // The mark rises inside put(), after the frame is written, so a failed add offers the same key
    // next time.
    if (BoxStatus s = put(BoxKey(key.value()), std::move(value)); !s) return BoxFailure{s.error()};
    return key;
}

BoxStatus RecordBox::putAt(int position, BoxValue value) {
    // Checked before keyAt(), which would report a range error on a closed box because its entries
    // are gone.
    if (!open_) return closedFailure();
    BoxResult<BoxKey> key = keyAt(position);
    if (!key) return BoxFailure{key.error()};
    return put(key.value(), std::move(value));
}

BoxStatus RecordBox::remove(const BoxKey &key) {
    if (!open_) return closedFailure();
    // Checked before the lookup, as an unstorable key would otherwise pass for an absent one and
    // succeed.
    if (QString err = key.storableError(); !err.isEmpty()) return BoxFailure{err};
    if (!containsKey(key)) return {};
    std::int64_t offset = 0;
    std::uint32_t length = 0;
    if (BoxStatus s = appendFrame(key, nullptr, offset, length); !s) return s;
    applyDelete(key);
    compactIfDue();
    emit listenable_.changed();
    return {};
}

void RecordBox::compactIfDue() {
    const auto live = std::int64_t(size_);
    if (dead_ <= kCompactionDeadFrames) return;
    // 61 dead frames over 400 live entries give 0.1525 and compact; over 500 they give 0.122 and
    // wait. With no live entries the division is skipped and the dead count alone decides.
    if (live > 0 && double(dead_) / double(live) <= kCompactionDeadRatio) return;
    // The write itself succeeded; a failed compaction leaves the box file as
    // it was and is tried again after a later write.
    if (BoxStatus s = compact(); !s) qWarning().noquote() << s.error();
}

BoxStatus RecordBox::compact() {
    if (!open_) return closedFailure();
    if (compacting_ || dead_ == 0) return {};
    return compactNow();
}

BoxStatus RecordBox::compactNow() {
    FlagGuard running(compacting_);
    const QString compPath = compactionFilePath();
    const QString failed = QStringLiteral("Could not compact box %1: %2").arg(nativePath(boxPath_));

    std::vector<Entry *> live;
    live.reserve(std::size_t(size_));
    for (Shard &shard : shards_)
        for (auto it = shard.slotOf.cbegin(); it != shard.slotOf.cend(); ++it) live.push_back(&shard.entries[it.value()]);
    // In file order the reads below move forward through the box file, and the frames keep their
    // relative order. The pointers stay valid because no slot is taken or released during the
    // compaction.
    std::sort(live.begin(), live.end(), [](const Entry *a, const Entry *b) { return a->offset < b->offset; });

    QFile out(compPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return BoxFailure{failed.arg(out.errorString())};
    // Used up to the point where the box file is closed, so giving up here costs only the
    // compaction file.
    auto abandon = [&](const QString &why) {
        out.close();
        QFile::remove(compPath);
        return BoxFailure{why};
    };

    std::string window(kCompactionBufferBytes, '\0');
    std::int64_t windowStart = 0, windowLength = 0;
    std::string pending;
    pending.reserve(kCompactionBufferBytes);
    auto flushPending = [&]() {
        if (pending.empty()) return true;
        const bool ok = out.write(pending.data(), qint64(pending.size())) == qint64(pending.size());
        pending.clear();
        return ok;
    };
    const QString eof = QStringLiteral("Could not compact box: Unexpected EOF.");

    for (const Entry *e : live) {
        if (e->length > kCompactionBufferBytes) {
            // A frame larger than the buffer goes through on its own.
            if (!flushPending()) return abandon(failed.arg(out.errorString()));
            std::string big(e->length, '\0');
            if (!file_.seek(e->offset) || file_.read(big.data(), e->length) != qint64(e->length)) return abandon(eof);
            if (out.write(big.data(), e->length) != qint64(e->length)) return abandon(failed.arg(out.errorString()));
            continue;
        }
        // With frames at 0-40000 and 40000-70000, the first read fills the window with 0-64000.
        // The second frame ends beyond that, so the window is read again from 40000. The starting
        // length of 0 forces the first read.
        if (e->offset < windowStart || e->offset + e->length > windowStart + windowLength) {
            if (!file_.seek(e->offset)) return abandon(eof);
            windowStart = e->offset;
            windowLength = file_.read(window.data(), qint64(kCompactionBufferBytes));
            // A short read near the end of the file is fine as long as it covers this frame; a
            // failed read returns -1 and ends here too.
            if (windowLength < qint64(e->length)) return abandon(eof);
        }
        if (pending.size() + e->length > kCompactionBufferBytes && !flushPending())
            return abandon(failed.arg(out.errorString()));
        pending.append(window.data() + (e->offset - windowStart), e->length);
    }
    if (!flushPending()) return abandon(failed.arg(out.errorString()));
    // On disk before it takes the box file's place.
    if (!syncFileToDisk(out)) return abandon(failed.arg(QStringLiteral("cannot flush the compaction file")));
    out.close();

    // Closed first because some platforms refuse to replace a file that is open.
    file_.close();
    const BoxStatus replaced = replaceFileAtomically(compPath, boxPath_);
    if (!replaced) QFile::remove(compPath);
    if (replaced) syncDirectory(folder_);
    // Reopened whether or not the replacement worked. If it did not, this is the old file and the
    // unchanged offsets still fit it.
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        // Without its file the box cannot take writes any more.
        const QString why = file_.errorString();
        // Entries stay in memory and can still be read, and the lock is held until close().
        open_ = false;
        return BoxFailure{failed.arg(QStringLiteral("cannot reopen the box file (%1)").arg(why))};
    }
    if (!replaced) return BoxFailure{failed.arg(replaced.error())};

    // Each frame starts where the previous one ended: lengths 40, 30 and 50 give offsets 0, 40 and
    // 70, and end_ becomes 120. Raw pointers need no change, as they lead into loaded_ and not the
    // file.
    std::int64_t offset = 0;
    for (Entry *e : live) {
        e->offset = offset;
        offset += e->length;
    }
    end_ = offset;
    dead_ = 0;
    truncatePending_ = false;
    return {};
}

void RecordBox::close() {
    // The file is closed before the lock goes, so another process cannot take the box while this
    // one still has it open.
    file_.close();
    lock_.releaseAndDelete();
    open_ = false;
    // The entries go before loaded_, which their raw pointers lead into. Reads after this find an
    // empty box, and changed() is not fired.
    for (Shard &shard : shards_) shard = Shard{};
    size_ = 0;
    order_.clear();
    loaded_.clear();
    rawEntries_ = 0;
}

}  // namespace orrin
