// The record lists against a plain QListView over the same strings, in one run:
//   opening the draft survey ship list of 1,000 and 10,000 stored ships
//   (reading the box, the model, the painted cards, shown and painted once)
//   beside a QListView over a QStringListModel of the ships' titles;
//   the heap and resident memory each adds at 10,000;
//   one delete and one add at 10,000 until the list is repainted, beside the
//   same box write with no list open (the floor: the flushed write itself).
//
// Runs under Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise;
// the box lives in a temporary folder (under ORRIN_BENCH_DIR when set).
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "core/paths.h"
#include "data/box/box_database.h"
#include "data/box/frame.h"
#include "data/storage.h"
#include "bench_ships.h"
#include "modules/draft_survey/draft_survey_ship_list_screen.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <memory>

namespace orrin {
namespace {

Ship shipNumber(int i) {
    return bench::benchShip(1000000 + i, QStringLiteral("MV Keelbook %1").arg(i, 5, 10, QLatin1Char('0')), i);
}

QString keyNumber(int i) { return QStringLiteral("k%1").arg(i, 6, 10, QLatin1Char('0')); }

QString benchFolderTemplate() {
    const QString base = qEnvironmentVariable("ORRIN_BENCH_DIR");
    return base.isEmpty() ? QString() : base + QStringLiteral("/bench_lists-XXXXXX");
}

struct Documents {
    QTemporaryDir dir = benchFolderTemplate().isEmpty() ? QTemporaryDir() : QTemporaryDir(benchFolderTemplate());
    int seeded = -1;
    Documents() {
        setDocumentsDir(dir.path());
        initRecordDatabase();
        registerStorage();
    }
    // "shipBox" holding `count` ships, as an earlier run left it.
    void seed(int count) {
        if (seeded == count) return;
        const QString path = openedBox(QStringLiteral("shipBox")).value()->filePath();
        closeAllRecordBoxes();
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += encodeFrame(BoxKey(keyNumber(i)), BoxValue::record(shipNumber(i))).value();
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
        registerStorage();
        seeded = count;
    }
};

Documents &documents() {
    static Documents d;
    return d;
}

// Shown at the size of the application's window and painted once.
void showAndPaint(QWidget &w) {
    w.resize(1000, 800);
    w.show();
    QCoreApplication::processEvents();
    w.repaint();
    QCoreApplication::processEvents();
}

QStringList shipTitles() {
    QStringList titles;
    for (const Ship &s : recordBox<Ship>().values()) titles << s.title;
    return titles;
}

// The heap in use and giving freed memory back: glibc's; elsewhere the
// resident figure alone speaks.
#ifdef __GLIBC__
std::size_t heapInUse() { return mallinfo2().uordblks; }
void releaseFreedHeap() { malloc_trim(0); }
#else
std::size_t heapInUse() { return 0; }
void releaseFreedHeap() {}
#endif

double residentMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// ---- opening ----

void openRecordList(benchmark::State &state) {
    documents().seed(int(state.range(0)));
    for (auto _ : state) {
        auto list = std::make_unique<DraftSurveyShipListScreen>();
        showAndPaint(*list);
        benchmark::DoNotOptimize(list->rowCount());
        state.PauseTiming();
        list.reset();
        ControllerRegistry::instance().clear();
        settle();
        state.ResumeTiming();
    }
}

// The first opening of the run: no text of the list measured before.
void BM_OpenRecordListFirst(benchmark::State &state) { openRecordList(state); }
BENCHMARK(BM_OpenRecordListFirst)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenRecordList(benchmark::State &state) { openRecordList(state); }
BENCHMARK(BM_OpenRecordList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The peer: the ships' titles, read from the same box, in a plain QListView.
void BM_OpenPlainListView(benchmark::State &state) {
    documents().seed(int(state.range(0)));
    for (auto _ : state) {
        QStringListModel model(shipTitles());
        QListView view;
        view.setModel(&model);
        showAndPaint(view);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_OpenPlainListView)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// ---- memory at 10,000 ----

template <class Make>
void measureMemory(benchmark::State &state, Make make) {
    documents().seed(10000);
    // A first opening warms the caches (fonts, glyphs, decoded records) both share.
    { auto warm = make(); }
    settle();
    releaseFreedHeap();
    const std::size_t heapBefore = heapInUse();
    const double rssBefore = residentMb();
    for (auto _ : state) {
        auto shown = make();
        state.counters["heap_MB"] = (double(heapInUse()) - double(heapBefore)) / (1024.0 * 1024.0);
        state.counters["rss_MB"] = residentMb() - rssBefore;
        shown.reset();
        ControllerRegistry::instance().clear();
        settle();
        // What stays once the page is closed.
        state.counters["heap_after_close_MB"] = (double(heapInUse()) - double(heapBefore)) / (1024.0 * 1024.0);
    }
}

void BM_MemoryRecordList(benchmark::State &state) {
    measureMemory(state, [] {
        auto list = std::make_unique<DraftSurveyShipListScreen>();
        showAndPaint(*list);
        return list;
    });
}
BENCHMARK(BM_MemoryRecordList)->Iterations(1)->Unit(benchmark::kMillisecond);

struct PlainList {
    QStringListModel model;
    QListView view;
};

void BM_MemoryPlainListView(benchmark::State &state) {
    measureMemory(state, [] {
        auto p = std::make_unique<PlainList>();
        p->model.setStringList(shipTitles());
        p->view.setModel(&p->model);
        showAndPaint(p->view);
        return p;
    });
}
BENCHMARK(BM_MemoryPlainListView)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- one delete, one add at 10,000, until repainted ----

// Deletes the ship in the middle (timed, with the repaint of the list when
// one is open), then puts it back untimed; or the other way round.
void changeOne(benchmark::State &state, bool withList, bool add) {
    documents().seed(10000);
    std::unique_ptr<DraftSurveyShipListScreen> list;
    if (withList) {
        list = std::make_unique<DraftSurveyShipListScreen>();
        showAndPaint(*list);
        list->listView()->scrollTo(list->listModel()->index(5000));
        QCoreApplication::processEvents();
    }
    TypedBox<Ship> box = recordBox<Ship>();
    const BoxKey key(keyNumber(5000));
    const Ship ship = shipNumber(5000);
    if (add) box.remove(key);
    for (auto _ : state) {
        if (add) box.put(key, ship);
        else box.remove(key);
        if (list) {
            QCoreApplication::processEvents();  // the view's layout
            list->repaint();
        }
        state.PauseTiming();
        if (add) box.remove(key);
        else box.put(key, ship);
        if (list) QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (add) box.put(key, ship);
    list.reset();
    ControllerRegistry::instance().clear();
    settle();
}

void BM_DeleteRepainted(benchmark::State &state) { changeOne(state, true, false); }
void BM_AddRepainted(benchmark::State &state) { changeOne(state, true, true); }
void BM_DeleteBoxOnly(benchmark::State &state) { changeOne(state, false, false); }
void BM_AddBoxOnly(benchmark::State &state) { changeOne(state, false, true); }
BENCHMARK(BM_DeleteRepainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddRepainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteBoxOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddBoxOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orrin

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orrin::loadApplicationFonts();
    orrin::Translator::install(QStringLiteral("en_EN"), orrin::AppTranslations::keys());
    orrin::AppThemes::instance().setMode(orrin::ThemeMode::Light);
    orrin::AppThemes::instance().apply();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
