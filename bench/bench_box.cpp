// The record database against the cost of merely reading its file:
//   open a box of 100,000 ships, single puts (each flushed to the disk before
//   it returns, so beside SQLite's single-row insert with synchronous=FULL in
//   the same folder), compaction of 100,000 live frames with as many dead
//   ones; each next to reading the same file's bytes and computing their
//   CRC-32 (the limit).
//
// The folder is a temporary one under ORRIN_BENCH_DIR when that is set, else
// under the system's temporary folder: the flush rates are those of its disk.
#include "data/box/box_database.h"
#include "data/box/crc32.h"
#include "data/box/frame.h"
#include "data/storage.h"
#include "bench_ships.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

#ifdef ORRIN_BENCH_SQLITE
#include <sqlite3.h>
#endif

namespace orrin {
namespace {

constexpr int kShips = 100000;

Ship shipNumber(int i) {
    Ship s = bench::benchShip(7032025101530000 + i, QStringLiteral("MV Keelbook %1").arg(i), i);
    s.urlFile = QStringLiteral("C:/Users/officer/Documents/Hydrostatic_%1.xlsx").arg(i);
    return s;
}

// Keys as newRecordKey makes them: the digits of a moment, one ship added
// every 1.7 seconds.
QString keyNumber(int i) {
    static const QDateTime start(QDate(2025, 3, 7), QTime(8, 0));
    return start.addMSecs(qint64(i) * 1700).toString(QStringLiteral("ddMMyyyyHHmmsszzz"));
}

QString benchFolderTemplate() {
    const QString base = qEnvironmentVariable("ORRIN_BENCH_DIR");
    return base.isEmpty() ? QString() : base + QStringLiteral("/bench_box-XXXXXX");
}

struct Folder {
    QTemporaryDir dir = benchFolderTemplate().isEmpty() ? QTemporaryDir() : QTemporaryDir(benchFolderTemplate());
    Folder() {
        setRecordDatabaseFolder(dir.path());
        registerRecordAdapters();
    }
    QString file(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

Folder &folder() {
    static Folder f;
    return f;
}

// Writes the frames of `ships` ships, then `rewrites` frames over the
// first keys again (each one a dead frame).
void writeShipBox(const QString &path, int ships, int rewrites) {
    QByteArray bytes;
    bytes.reserve(qsizetype(ships + rewrites) * 240);
    for (int i = 0; i < ships + rewrites; ++i) {
        const int n = i % ships;
        bytes += encodeFrame(BoxKey(keyNumber(n)), BoxValue::record(shipNumber(i))).value();
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

qint64 fileSize(const QString &path) { return QFileInfo(path).size(); }

void setRates(benchmark::State &state, qint64 records, qint64 bytes) {
    state.SetItemsProcessed(state.iterations() * records);
    state.SetBytesProcessed(state.iterations() * bytes);
}

// ---- the limit: read the bytes, CRC-32 over them ----

void readAndCrc(const QString &path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QByteArray data(qsizetype(f.size()), Qt::Uninitialized);
    f.read(data.data(), data.size());
    benchmark::DoNotOptimize(boxCrc32(data.constData(), std::size_t(data.size())));
}

void BM_ReadAndCrc_ShipBox(benchmark::State &state) {
    const QString path = folder().file("limit_open.box");
    writeShipBox(path, kShips, 0);
    for (auto _ : state) readAndCrc(path);
    setRates(state, kShips, fileSize(path));
}
BENCHMARK(BM_ReadAndCrc_ShipBox)->Unit(benchmark::kMillisecond);

// ---- opening ----

// The argument is the number of threads that verify and decode the frames
// (0: as many as the processor offers, up to 8).
void BM_Open_ShipBox(benchmark::State &state) {
    RecordBox::setLoadThreads(int(state.range(0)));
    writeShipBox(folder().file("shipbox.box"), kShips, 0);
    for (auto _ : state) {
        BoxResult<std::shared_ptr<RecordBox>> box = openRecordBox(QStringLiteral("shipBox"));
        if (!box || box.value()->length() != kShips) state.SkipWithError("opening failed");
        state.PauseTiming();
        closeAllRecordBoxes();
        state.ResumeTiming();
    }
    setRates(state, kShips, fileSize(folder().file("shipbox.box")));
    RecordBox::setLoadThreads(0);
}
BENCHMARK(BM_Open_ShipBox)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Opening and then listing every ship in key order (the first listing
// sorts the keys).
void BM_OpenAndList_ShipBox(benchmark::State &state) {
    writeShipBox(folder().file("shipbox.box"), kShips, 0);
    for (auto _ : state) {
        BoxResult<TypedBox<Ship>> box = openRecordBox<Ship>();
        std::vector<Ship> ships = box.value().values();
        benchmark::DoNotOptimize(ships.data());
        state.PauseTiming();
        ships.clear();
        closeAllRecordBoxes();
        state.ResumeTiming();
    }
    setRates(state, kShips, fileSize(folder().file("shipbox.box")));
}
BENCHMARK(BM_OpenAndList_ShipBox)->Unit(benchmark::kMillisecond);

// ---- the key order at scale ----
//
// A box of n ships (10,000, 100,000 and 1,000,000) under the keys new
// records get: opening it, then listing it in key order. The listing is
// meant to grow with n (not n log n) and to cost at most twice the opening;
// a listing right after one put should cost about what a listing without
// it does.

// The box file of `ships` ships, written once per run and size.
QString scaledShipBox(int ships) {
    static std::map<int, QString> written;
    auto it = written.find(ships);
    if (it != written.end()) return it->second;
    const QString path = folder().file(qPrintable(QStringLiteral("scaled_%1.data").arg(ships)));
    writeShipBox(path, ships, 0);
    return written[ships] = path;
}

// Opens the box of `ships` ships afresh (the box file copied into place).
std::shared_ptr<RecordBox> openScaledBox(int ships) {
    closeAllRecordBoxes();
    const QString box = folder().file("scaledbox.box");
    QFile::remove(box);
    QFile::copy(scaledShipBox(ships), box);
    return openRecordBox(QStringLiteral("scaledBox")).value();
}

// Visits every entry in key order, as a list screen's model does.
std::size_t listInKeyOrder(const RecordBox &box) {
    std::size_t seen = 0;
    box.forEachInKeyOrder([&](const BoxKey &k, const BoxValue &v) {
        benchmark::DoNotOptimize(&k);
        benchmark::DoNotOptimize(&v);
        ++seen;
    });
    return seen;
}

void BM_Open_Scaled(benchmark::State &state) {
    const int n = int(state.range(0));
    const QString source = scaledShipBox(n);
    const QString box = folder().file("scaledbox.box");
    for (auto _ : state) {
        state.PauseTiming();
        closeAllRecordBoxes();
        QFile::remove(box);
        QFile::copy(source, box);
        state.ResumeTiming();
        std::shared_ptr<RecordBox> opened = openRecordBox(QStringLiteral("scaledBox")).value();
        if (opened->length() != n) state.SkipWithError("opening failed");
    }
    state.SetItemsProcessed(state.iterations() * n);
    closeAllRecordBoxes();
}

// The first listing after opening: builds every record from its bytes (on
// several threads for a large box, hence the wall-clock time).
void BM_FirstList_Scaled(benchmark::State &state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<RecordBox> box = openScaledBox(n);
        state.ResumeTiming();
        if (listInKeyOrder(*box) != std::size_t(n)) state.SkipWithError("listing lost entries");
    }
    state.SetItemsProcessed(state.iterations() * n);
    closeAllRecordBoxes();
}

// Listing again (the records are built already).
void BM_List_Scaled(benchmark::State &state) {
    const int n = int(state.range(0));
    std::shared_ptr<RecordBox> box = openScaledBox(n);
    listInKeyOrder(*box);
    for (auto _ : state)
        if (listInKeyOrder(*box) != std::size_t(n)) state.SkipWithError("listing lost entries");
    state.SetItemsProcessed(state.iterations() * n);
    closeAllRecordBoxes();
}

// The keys alone in key order.
void BM_Keys_Scaled(benchmark::State &state) {
    const int n = int(state.range(0));
    std::shared_ptr<RecordBox> box = openScaledBox(n);
    for (auto _ : state) {
        std::vector<BoxKey> keys = box->keys();
        benchmark::DoNotOptimize(keys.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
    closeAllRecordBoxes();
}

// Listing right after one put of a new ship (timed: the listing only; the
// put, which waits for the disk, is not). The new key falls among the
// stored ones; it is deleted again untimed, so the box keeps its size.
void BM_ListAfterPut_Scaled(benchmark::State &state) {
    const int n = int(state.range(0));
    std::shared_ptr<RecordBox> box = openScaledBox(n);
    listInKeyOrder(*box);
    const BoxValue ship = BoxValue::record(shipNumber(n));
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Keys of a later day sort among the earlier ones (day first).
        const BoxKey key(keyNumber(n + 50000 * (added++ % 16) + 7));
        if (!box->put(key, ship)) state.SkipWithError("put failed");
        state.ResumeTiming();
        if (listInKeyOrder(*box) != std::size_t(n) + 1) state.SkipWithError("listing lost entries");
        state.PauseTiming();
        if (!box->remove(key)) state.SkipWithError("delete failed");
        listInKeyOrder(*box);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    closeAllRecordBoxes();
}

void scaledSizes(benchmark::internal::Benchmark *b) {
    b->ArgName("records")->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Open_Scaled)->Apply(scaledSizes)->UseRealTime();
BENCHMARK(BM_FirstList_Scaled)->Apply(scaledSizes)->UseRealTime();
BENCHMARK(BM_List_Scaled)->Apply(scaledSizes);
BENCHMARK(BM_Keys_Scaled)->Apply(scaledSizes);
BENCHMARK(BM_ListAfterPut_Scaled)->Apply(scaledSizes);

// ---- single puts ----

// Each put returns after its frame is on the disk (one write and one
// fdatasync), so a few hundred puts give a steady rate.
constexpr int kPuts = 500;

// 500 new ships put one by one into the box of 100,000 (no dead frames,
// so no compaction: one write call and one flush per put).
void BM_Put_NewShips(benchmark::State &state) {
    writeShipBox(folder().file("shipbox.box"), kShips, 0);
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        closeAllRecordBoxes();
        writeShipBox(folder().file("shipbox.box"), kShips, 0);
        TypedBox<Ship> box = openRecordBox<Ship>().value();
        const qint64 before = box.box()->fileEnd();
        std::vector<Ship> ships;
        for (int i = 0; i < kPuts; ++i) ships.push_back(shipNumber(kShips + i));
        state.ResumeTiming();
        for (int i = 0; i < kPuts; ++i)
            if (!box.put(BoxKey(keyNumber(kShips + i)), ships[std::size_t(i)])) state.SkipWithError("put failed");
        state.PauseTiming();
        bytes = box.box()->fileEnd() - before;
        state.ResumeTiming();
    }
    setRates(state, kPuts, bytes);
    closeAllRecordBoxes();
}
BENCHMARK(BM_Put_NewShips)->Unit(benchmark::kMillisecond)->UseRealTime();

// 500 edits of stored ships (each leaves a dead frame; the box compacts
// itself when the dead frames pass 15 % of 100,000, i.e. not in this run).
void BM_Put_EditShips(benchmark::State &state) {
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        closeAllRecordBoxes();
        writeShipBox(folder().file("shipbox.box"), kShips, 0);
        TypedBox<Ship> box = openRecordBox<Ship>().value();
        const qint64 before = box.box()->fileEnd();
        std::vector<Ship> ships;
        for (int i = 0; i < kPuts; ++i) ships.push_back(shipNumber(i * 7));
        state.ResumeTiming();
        for (int i = 0; i < kPuts; ++i)
            if (!box.put(BoxKey(keyNumber(i * 7)), ships[std::size_t(i)])) state.SkipWithError("put failed");
        state.PauseTiming();
        bytes = box.box()->fileEnd() - before;
        state.ResumeTiming();
    }
    setRates(state, kPuts, bytes);
    closeAllRecordBoxes();
}
BENCHMARK(BM_Put_EditShips)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef ORRIN_BENCH_SQLITE
// The same 500 new ships as single-row inserts into an SQLite table of
// 100,000, each in its own transaction, with PRAGMA synchronous=FULL, in the
// same folder as the box. The argument is the journal mode: 0 the default
// rollback journal (DELETE), 1 write-ahead log (WAL).
void BM_SqliteInsert_NewShips_SynchronousFull(benchmark::State &state) {
    const bool wal = state.range(0) == 1;
    const QByteArray path = QFile::encodeName(folder().file(wal ? "ships_wal.sqlite" : "ships.sqlite"));
    auto check = [&state](int rc, sqlite3 *db) {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) state.SkipWithError(sqlite3_errmsg(db));
        return rc;
    };
    const char *insertSql =
        "INSERT INTO ship (key, id, title, lightShip, lbp, fromAFTorMiddle, dFMarkValue, dFMarkSelect,"
        " dMMarkValue, dMMarkSelect, dAMarkValue, dAMarkSelect, urlFile, created)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    auto bindShip = [](sqlite3_stmt *st, const QString &key, const Ship &s) {
        const QByteArray k = key.toUtf8(), t = s.title.toUtf8(), f = s.fromAFTorMiddle.toUtf8(),
                         dfs = s.dFMarkSelect.toUtf8(), dms = s.dMMarkSelect.toUtf8(), das = s.dAMarkSelect.toUtf8(),
                         u = s.urlFile.value_or(QString()).toUtf8(), c = s.created.toUtf8();
        sqlite3_bind_text(st, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, s.id);
        sqlite3_bind_text(st, 3, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 4, s.lightShip);
        sqlite3_bind_double(st, 5, s.lbp);
        sqlite3_bind_text(st, 6, f.constData(), int(f.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 7, s.dFMarkValue);
        sqlite3_bind_text(st, 8, dfs.constData(), int(dfs.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 9, s.dMMarkValue);
        sqlite3_bind_text(st, 10, dms.constData(), int(dms.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 11, s.dAMarkValue);
        sqlite3_bind_text(st, 12, das.constData(), int(das.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 13, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 14, c.constData(), int(c.size()), SQLITE_TRANSIENT);
    };
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(QString::fromLocal8Bit(path));
        QFile::remove(QString::fromLocal8Bit(path + "-journal"));
        QFile::remove(QString::fromLocal8Bit(path + "-wal"));
        QFile::remove(QString::fromLocal8Bit(path + "-shm"));
        sqlite3 *db = nullptr;
        check(sqlite3_open(path.constData(), &db), db);
        check(sqlite3_exec(db, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr),
              db);
        check(sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), db);
        check(sqlite3_exec(db,
                           "CREATE TABLE ship (key TEXT PRIMARY KEY, id INTEGER, title TEXT, lightShip REAL, lbp REAL,"
                           " fromAFTorMiddle TEXT, dFMarkValue REAL, dFMarkSelect TEXT, dMMarkValue REAL,"
                           " dMMarkSelect TEXT, dAMarkValue REAL, dAMarkSelect TEXT, urlFile TEXT, created TEXT)",
                           nullptr, nullptr, nullptr),
              db);
        sqlite3_stmt *insert = nullptr;
        check(sqlite3_prepare_v2(db, insertSql, -1, &insert, nullptr), db);
        // The 100,000 stored ships, in one transaction.
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        for (int i = 0; i < kShips; ++i) {
            bindShip(insert, keyNumber(i), shipNumber(i));
            check(sqlite3_step(insert), db);
            sqlite3_reset(insert);
        }
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        std::vector<Ship> ships;
        for (int i = 0; i < kPuts; ++i) ships.push_back(shipNumber(kShips + i));
        state.ResumeTiming();
        // One row per statement, each its own transaction (autocommit).
        for (int i = 0; i < kPuts; ++i) {
            bindShip(insert, keyNumber(kShips + i), ships[std::size_t(i)]);
            check(sqlite3_step(insert), db);
            sqlite3_reset(insert);
        }
        state.PauseTiming();
        sqlite3_finalize(insert);
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPuts);
}
BENCHMARK(BM_SqliteInsert_NewShips_SynchronousFull)
    ->ArgName("wal")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

// ---- compaction ----

void BM_ReadAndCrc_CompactionInput(benchmark::State &state) {
    const QString path = folder().file("limit_compact.box");
    writeShipBox(path, kShips, kShips);
    for (auto _ : state) readAndCrc(path);
    setRates(state, 2 * kShips, fileSize(path));
}
BENCHMARK(BM_ReadAndCrc_CompactionInput)->Unit(benchmark::kMillisecond);

void BM_Compact_100kLive100kDead(benchmark::State &state) {
    writeShipBox(folder().file("shipbox.box"), kShips, kShips);
    const qint64 input = fileSize(folder().file("shipbox.box"));
    for (auto _ : state) {
        state.PauseTiming();
        closeAllRecordBoxes();
        writeShipBox(folder().file("shipbox.box"), kShips, kShips);
        std::shared_ptr<RecordBox> box = openRecordBox(QStringLiteral("shipBox")).value();
        if (box->deadFrames() != kShips) state.SkipWithError("unexpected dead frames");
        state.ResumeTiming();
        if (!box->compact()) state.SkipWithError("compaction failed");
    }
    setRates(state, 2 * kShips, input);
    closeAllRecordBoxes();
}
BENCHMARK(BM_Compact_100kLive100kDead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orrin

BENCHMARK_MAIN();
