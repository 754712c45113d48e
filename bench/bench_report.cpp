// Building and saving one draft survey report, in each of its two layouts:
// the fonts loaded, the page measured and painted, the PDF written to a
// folder that a stand-in chooser answers at once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/ui/overlays.h"
#include "core/clock.h"
#include "reports/draft_survey_report.h"

namespace {

orrin::DraftSurveyColumn survey(double scale) {
    orrin::DraftSurveyColumn c;
    c.fwdLeft = 5.0 * scale, c.fwdRight = 5.25 * scale;
    c.midLeft = 5.6 * scale, c.midRight = 5.64 * scale;
    c.aftLeft = 6.1 * scale, c.aftRight = 6.14 * scale;
    c.fCor = -0.012, c.mCor = 0.0, c.aCor = 0.018;
    c.fp = 5.113 * scale, c.mp = 5.62 * scale, c.ap = 6.138 * scale;
    c.tTrim = 1.025, c.mmm = 5.6 * scale;
    c.displ = 18456.32 * scale, c.tpc = 24.85, c.lcf = -1.23, c.deltaMtc = 12.4;
    c.densityOfWater = 1.018;
    c.displCorrForTrim = 18470.11 * scale, c.displCorrForDensity = 18398.05 * scale;
    c.ballast = 4520.5, c.freshOfWater = 180.0, c.fuelOil = 620.35, c.dieselOil = 85.2, c.other = 0.0;
    c.netDispl = 12992.0 * scale;
    return c;
}

orrin::DraftSurveyReportData reportData(bool withFinal) {
    orrin::DraftSurveyReportData d;
    d.shipName = QStringLiteral("MV Northern Star");
    d.portName = QStringLiteral("Novorossiysk");
    d.dateText = QStringLiteral("2024-05-01");
    d.timeText = QStringLiteral("3:05 PM");
    d.lightShip = 6230.5;
    d.lbp = 172.0;
    d.initial = survey(1.0);
    d.initialConstant = 312;
    if (withFinal) d.final = survey(2.1);
    return d;
}

void BM_DraftSurveyReport(benchmark::State &state) {
    const bool withFinal = state.range(0) != 0;
    QTemporaryDir dir;
    orrin::ScopedManualClock clock;
    const auto data = reportData(withFinal);
    const orrin::FolderChooser chooser = [&dir] { return dir.path(); };
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString path = orrin::generateDraftSurveyReport(data, chooser);
        if (path.isEmpty()) {
            state.SkipWithError("the report was not saved");
            break;
        }
        bytes = QFile(path).size();
        orrin::Toasts::clearAll();
    }
    state.counters["pdf_bytes"] = double(bytes);
    state.SetLabel(withFinal ? "initial and final" : "initial only");
}
BENCHMARK(BM_DraftSurveyReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
