// Hydrostatic table import against its floor: reading a 5,000-row workbook
// into columns of numbers, and only unzipping the same workbook's parts.
#include "io/numeric_columns.h"
#include "io/xlsx_reader.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <quazip.h>
#include <quazipfile.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kRows = 5000;

const QString &workbookPath() {
    static std::unique_ptr<QTemporaryDir> dir;
    static QString path;
    if (path.isEmpty()) {
        dir = std::make_unique<QTemporaryDir>();
        path = dir->filePath("hydrostatic.xlsx");
        const QString command =
            QStringLiteral("'%1' '%2' %3").arg(QStringLiteral(ORRIN_BENCH_WORKBOOK_WRITER), path).arg(kRows);
        if (std::system(command.toLocal8Bit().constData()) != 0) std::abort();
    }
    return path;
}

void BM_ImportHydrostaticTable(benchmark::State &state) {
    const QString &path = workbookPath();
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
        if (numbers != size_t(kRows) * 5) {
            state.SkipWithError("wrong number of values");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows * 5);
}
BENCHMARK(BM_ImportHydrostaticTable)->Unit(benchmark::kMillisecond);

// The floor: every byte of every entry inflated with QuaZip, nothing parsed.
void BM_UnzipAllParts(benchmark::State &state) {
    const QString &path = workbookPath();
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
}
BENCHMARK(BM_UnzipAllParts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
