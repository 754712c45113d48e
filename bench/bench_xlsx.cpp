// The table imports against their floor: each import reads its workbook as
// the application does (hydrostatic table, volume table, sounding-correction
// and volume-by-trim tables, hold data), next to only unzipping the same
// workbook's parts with QuaZip. The goal is every import within 3x of its
// floor.
#include "io/numeric_columns.h"
#include "io/xlsx_reader.h"
#include "modules/cargo_trimming/cargo_trimming_hold_data.h"
#include "modules/cargo_trimming/cargo_trimming_port_controller.h"
#include "modules/draft_survey/hydrostatic_table.h"
#include "modules/tanks/tank_table_import.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <quazip.h>
#include <quazipfile.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr int kHydrostaticRows = 5000;
// A tank table by the centimetre down to 20 m; a hold table by the
// centimetre to 20 m of draft.
constexpr int kTankRows = 2000;
constexpr int kHoldRows = 2000;

enum Workbook { Hydrostatic, Volume, Sounding, VolumeTrim, Hold };

struct WorkbookSpec {
    const char *kind;  // the writer's form
    const char *file;
    int rows;
};

const WorkbookSpec &specOf(Workbook w) {
    static const std::map<Workbook, WorkbookSpec> specs = {
        {Hydrostatic, {"hydrostatic", "hydrostatic.xlsx", kHydrostaticRows}},
        {Volume, {"volume", "Volume.xlsx", kTankRows}},
        {Sounding, {"trim", "Sounding.xlsx", kTankRows}},
        {VolumeTrim, {"trim", "Volume_Trim.xlsx", kTankRows}},
        {Hold, {"hold", "Data.xlsx", kHoldRows}},
    };
    return specs.at(w);
}

const QString &workbookPath(Workbook w) {
    static std::unique_ptr<QTemporaryDir> dir;
    static std::map<Workbook, QString> paths;
    if (!dir) dir = std::make_unique<QTemporaryDir>();
    QString &path = paths[w];
    if (path.isEmpty()) {
        const WorkbookSpec &spec = specOf(w);
        path = dir->filePath(QString::fromLatin1(spec.file));
        const QString command = QStringLiteral("'%1' %2 '%3' %4")
                                    .arg(QStringLiteral(ORRIN_BENCH_WORKBOOK_WRITER), QString::fromLatin1(spec.kind),
                                         path)
                                    .arg(spec.rows);
        if (std::system(command.toLocal8Bit().constData()) != 0) std::abort();
    }
    return path;
}

// The numeric columns of the hydrostatic workbook, as this bench has read
// them from the start.
void BM_ImportHydrostaticTable(benchmark::State &state) {
    const QString &path = workbookPath(Hydrostatic);
    for (auto _ : state) {
        const orrin::XlsxOpenResult r = orrin::XlsxWorkbook::open(path);
        if (!r) {
            state.SkipWithError(r.error.toStdString().c_str());
            return;
        }
        size_t numbers = 0;
        for (const orrin::XlsxSheet &sheet : r.workbook->sheets()) {
            const auto columns = orrin::numericColumns(sheet, 1);
            for (const auto &c : columns) numbers += c.size();
            benchmark::DoNotOptimize(columns.data());
        }
        if (numbers != size_t(kHydrostaticRows) * 5) {
            state.SkipWithError("wrong number of values");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kHydrostaticRows * 5);
}
BENCHMARK(BM_ImportHydrostaticTable)->Unit(benchmark::kMillisecond);

// The ship's hydrostatic table as the ship form's import reads it.
void BM_Import_HydrostaticRows(benchmark::State &state) {
    const QString &path = workbookPath(Hydrostatic);
    for (auto _ : state) {
        const orrin::HydrostaticTable t = orrin::readHydrostaticTable(path);
        if (!t || t.rows.size() != size_t(kHydrostaticRows)) {
            state.SkipWithError(t ? "wrong number of rows" : t.error.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(t.rows.data());
    }
}
BENCHMARK(BM_Import_HydrostaticRows)->Unit(benchmark::kMillisecond);

// A tank's table as its apply reads it.
void BM_Import_TankTable(benchmark::State &state) {
    const auto w = Workbook(state.range(0));
    const orrin::TankTableKind kind = w == Volume     ? orrin::TankTableKind::Volume
                                      : w == Sounding ? orrin::TankTableKind::Sounding
                                                      : orrin::TankTableKind::VolumeTrim;
    const QString &path = workbookPath(w);
    for (auto _ : state) {
        const orrin::TankTable t = orrin::readTankTable(path, kind);
        if (!t || t.soundings.size() != size_t(kTankRows)) {
            state.SkipWithError(t ? "wrong number of rows" : t.error.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(t.values.data());
    }
    state.SetLabel(specOf(w).file);
}
BENCHMARK(BM_Import_TankTable)->ArgName("table")->Arg(Volume)->Arg(Sounding)->Arg(VolumeTrim)->Unit(
    benchmark::kMillisecond);

// The hold data of a cargo trimming case as its apply reads it (LCGs of
// the two chosen holds, the table, LCF, TPC and MTC at the midship draft).
void BM_Import_HoldData(benchmark::State &state) {
    const QString &path = workbookPath(Hold);
    orrin::CargoTrimmingPortController controller;
    controller.fileUrlData.set(path);
    controller.chChoiceFirst.set(QStringLiteral("CH 2"));
    controller.chChoiceSecond.set(QStringLiteral("CH 7"));
    controller.midLeft.fill(8.255);
    controller.midRight.fill(8.305);
    for (auto _ : state) {
        const QString error = orrin::fillTrimmingData(controller);
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        if (controller.tableColumns().size() != 13) {
            state.SkipWithError("wrong number of columns");
            return;
        }
    }
}
BENCHMARK(BM_Import_HoldData)->Unit(benchmark::kMillisecond);

// The floor: every byte of every entry inflated with QuaZip, nothing parsed.
void BM_UnzipAllParts(benchmark::State &state) {
    const auto w = Workbook(state.range(0));
    const QString &path = workbookPath(w);
    for (auto _ : state) {
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdUnzip)) {
            state.SkipWithError("cannot open the workbook");
            return;
        }
        qint64 bytes = 0;
        for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("cannot read an entry");
                return;
            }
            const QByteArray data = file.readAll();
            bytes += data.size();
            benchmark::DoNotOptimize(data.constData());
            file.close();
        }
        zip.close();
        state.counters["inflated_bytes"] = double(bytes);
    }
    state.SetLabel(specOf(w).file);
}
BENCHMARK(BM_UnzipAllParts)
    ->ArgName("workbook")
    ->Arg(Hydrostatic)
    ->Arg(Volume)
    ->Arg(Sounding)
    ->Arg(VolumeTrim)
    ->Arg(Hold)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
