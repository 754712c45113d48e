// Building and saving one draft survey report, in each of its two layouts:
// the fonts loaded, the page measured and painted, the PDF written to a
// folder that a stand-in chooser answers at once.
//
// Building ballast reports of 1, 20 and 200 tanks (one, one and ten pages),
// each against the floor of its own page count: an empty document of as
// many A4 pages with the two report fonts embedded once. The goal is each
// report within 1.2x of its floor.
//
// With ORRIN_REPORT_SAMPLES=<folder> it writes sample reports there instead
// (three-tank ballast and oil reports in both layouts, both draft survey
// layouts), to compare renderings of two builds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "app/ui/overlays.h"
#include "core/clock.h"
#include "reports/draft_survey_report.h"
#include "reports/draft_survey_report_builder.h"
#include "reports/report_document.h"
#include "reports/tank_report.h"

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

// The initial survey is filled in either way; `final` is assigned only on request and otherwise
// keeps its default, which is what separates the two kinds of report data here.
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

// Argument 0 times the report with the initial survey only, 1 the one with both. The data is built
// once before the loop, so the timed part is generating and saving the report, plus the size
// lookup and toast clearing that follow.
void BM_DraftSurveyReport(benchmark::State &state) {
    const bool withFinal = state.range(0) != 0;
    QTemporaryDir dir;
    orrin::ScopedManualClock clock;
    const auto data = reportData(withFinal);
    // Captures `dir` by reference, so the temporary folder has to outlive the chooser; being
    // declared earlier, it is also destroyed later.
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
    // Size of the file from the last pass, not a sum over the passes.
    state.counters["pdf_bytes"] = double(bytes);
    state.SetLabel(withFinal ? "initial and final" : "initial only");
}
BENCHMARK(BM_DraftSurveyReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::vector<orrin::BallastTank> ballastTanks(int count, const char *method) {
    std::vector<orrin::BallastTank> tanks;
    for (int i = 0; i < count; ++i) {
        orrin::BallastTank t;
        t.id = 1000 + i;
        t.shipId = 7;
        t.title = QStringLiteral("No. %1 WBT %2").arg(i / 2 + 1).arg(i % 2 ? QStringLiteral("(S)") : QStringLiteral("(P)"));
        t.selectInterp = QString::fromLatin1(method);
        t.sounding = (125 + i) / 100.0;
        t.density = 1.025;
        t.trueTrim = 0.5;
        t.correctSounding = (127 + i) / 100.0;
        t.totalVolume = 120.5 + i;
        t.totalWeight = 123.51 + i;
        tanks.push_back(t);
    }
    return tanks;
}

// The oil counterpart of `ballastTanks`, with a negative trim and a corrected sounding 0.02 below
// the measured one instead of above it: index 2 gives 2.52 and 2.50.
std::vector<orrin::Oil> oilTanks(int count, const char *method) {
    std::vector<orrin::Oil> tanks;
    for (int i = 0; i < count; ++i) {
        orrin::Oil t;
        t.id = 2000 + i;
        t.title = QStringLiteral("HFO tank %1").arg(i + 1);
        t.selectInterp = QString::fromLatin1(method);
        t.sounding = (250 + i) / 100.0;
        t.density = 0.9512;
        t.trueTrim = -0.25;
        t.correctSounding = (248 + i) / 100.0;
        t.weightM3 = 80.25 + i;
        t.weight = 76.33 + i;
        tanks.push_back(t);
    }
    return tanks;
}

const char *const kBySounding = "Correction to sounding";
const char *const kByVolume = "Correction to volume";

// The floor of a report of n pages: an empty document of n A4 pages that
// embeds the two report fonts once (one character of each face on its
// first page), written to memory.
QByteArray emptyDocument(int pages) {
    // Each failure below returns an empty array, which the callers can tell from a document
    // because a finished PDF is never empty.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    orrin::ReportFonts fonts;
    if (!fonts.ok()) return {};
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(orrin::ReportPage::kMargin, orrin::ReportPage::kMargin,
                                       orrin::ReportPage::kMargin, orrin::ReportPage::kMargin),
                             QPageLayout::Point);
    if (!writer.setPageLayout(layout)) return {};
    const QRectF area = layout.paintRect(QPageLayout::Point);
    // Qt embeds a font in a PDF only when text is drawn with it, so loading the fonts is not
    // enough. One dot in the default style and one in bold bring both into the file; without them
    // the floor would miss the cost of embedding.
    const orrin::ReportPageLayout dots = orrin::layoutReportPage(
        {orrin::ReportRow{{{orrin::ReportText{QStringLiteral(".")}, 1.0},
                           {orrin::ReportText{QStringLiteral("."), {orrin::ReportFace::Bold, 12.0, Qt::black}}, 1.0}}}},
        area, fonts.families(), &writer);
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    orrin::paintReportPage(painter, dots, area, area.topLeft());
    // Beginning the painter has already opened the first page, so the count starts at 1: ten pages
    // take nine `newPage` calls.
    for (int i = 1; i < pages; ++i)
        if (!writer.newPage()) return {};
    // The painter must end before the bytes are used, since ending it is what makes the writer
    // complete the PDF.
    if (!painter.end()) return {};
    buffer.close();
    return bytes;
}

// "/Type /Page" is also the beginning of "/Type /Pages", the type of a page tree node, so those
// matches are subtracted: ten pages under one node give 11 - 1 = 10. This relies on the PDF
// spelling the entries with exactly one space and leaving them uncompressed.
int pageCount(const QByteArray &pdf) { return int(pdf.count("/Type /Page") - pdf.count("/Type /Pages")); }

void BM_EmptyDocumentWithTheTwoFonts(benchmark::State &state) {
    const int pages = int(state.range(0));
    qint64 counted = 0;
    for (auto _ : state) {
        const QByteArray bytes = emptyDocument(pages);
        if (bytes.isEmpty()) state.SkipWithError("no document");
        counted = pageCount(bytes);
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["pages"] = double(counted);
}
BENCHMARK(BM_EmptyDocumentWithTheTwoFonts)->ArgName("pages")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// How long `f` takes, in milliseconds.
template <class F>
double elapsedMs(F f) {
    QElapsedTimer t;
    t.start();
    f();
    // Nanoseconds divided down keep the fraction that whole milliseconds would lose.
    return double(t.nsecsElapsed()) / 1e6;
}

// A ballast report of n tanks built into PDF bytes (not saved). Beside the
// benchmark's own time, the report and the floor of its page count are
// timed in turns (medians of 15 each): floor_ms, report_ms and their
// ratio, whose goal is 1.2.
void BM_BallastReport(benchmark::State &state) {
    const auto tanks = ballastTanks(int(state.range(0)), kBySounding);
    auto build = [&] {
        // Each build works on its own modifiable copy, so nothing done to the list carries over to
        // the next build. The copying counts towards the measured time.
        std::vector<orrin::BallastTank> copy = tanks;
        return orrin::buildBallastReportSoundingLayout(copy, QStringLiteral("MV Northern Star"),
                                                       QStringLiteral("2024-05-01"), QStringLiteral("3:05 PM"),
                                                       QStringLiteral("Novorossiysk"));
    };
    // `pages` has to come out of the benchmark loop first, because the floor timed afterwards is
    // built with that many pages.
    qint64 bytes = 0, pages = 0;
    for (auto _ : state) {
        const QByteArray pdf = build();
        if (pdf.isEmpty()) state.SkipWithError("no document");
        bytes = pdf.size();
        pages = pageCount(pdf);
    }
    std::vector<double> reportMs, floorMs;
    // Report and floor alternate, so a slow spell of the machine tends to fall on both instead of
    // skewing the ratio. This runs after the benchmark loop and does not enter its time.
    for (int i = 0; i < 15; ++i) {
        reportMs.push_back(elapsedMs([&] { benchmark::DoNotOptimize(build().constData()); }));
        floorMs.push_back(elapsedMs([&] { benchmark::DoNotOptimize(emptyDocument(int(pages)).constData()); }));
    }
    std::sort(reportMs.begin(), reportMs.end());
    std::sort(floorMs.begin(), floorMs.end());
    // With 15 sorted values, index 7 is the true median, which a few outliers cannot shift much.
    const double report = reportMs[reportMs.size() / 2], floor = floorMs[floorMs.size() / 2];
    state.counters["pdf_bytes"] = double(bytes);
    state.counters["pages"] = double(pages);
    state.counters["report_ms"] = report;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = report / floor;
}
BENCHMARK(BM_BallastReport)->ArgName("tanks")->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// Writes under fixed names and replaces files already there, so samples of two builds need
// separate folders.
void writeSamples(const QString &folder) {
    QDir().mkpath(folder);
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(folder + QLatin1Char('/') + name);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    };
    const QString ship = QStringLiteral("MV Northern Star"), date = QStringLiteral("2024-05-01"),
                  time = QStringLiteral("3:05 PM"), port = QStringLiteral("Novorossiysk");
    for (const char *method : {kBySounding, kByVolume}) {
        // Compares pointers, not text. That works because the list above holds copies of these
        // same two constants; a method string from elsewhere would need a text comparison.
        const bool volume = method == kByVolume;
        auto b = ballastTanks(3, method);
        write(volume ? "ballast_volume.pdf" : "ballast_sounding.pdf",
              volume ? orrin::buildBallastReportVolumeLayout(b, ship, date, time, port)
                     : orrin::buildBallastReportSoundingLayout(b, ship, date, time, port));
        auto o = oilTanks(3, method);
        write(volume ? "oil_volume.pdf" : "oil_sounding.pdf",
              volume ? orrin::buildOilReportVolumeLayout(o, date, time, port)
                     : orrin::buildOilReportSoundingLayout(o, date, time, port));
    }
    // A longer table than the three-tank samples, running from No. 1 to No. 20 in pairs.
    auto many = ballastTanks(40, kBySounding);
    write(QStringLiteral("ballast_40.pdf"), orrin::buildBallastReportSoundingLayout(many, ship, date, time, port));
    // Calls the builder directly for the PDF bytes, so no folder chooser is involved.
    const orrin::DraftSurveyReportBuilder builder;
    write(QStringLiteral("draft_initial.pdf"), builder.buildInitialOnlyReport(reportData(false)));
    write(QStringLiteral("draft_both.pdf"), builder.buildInitialAndFinalReport(reportData(true)));
}

}  // namespace

int main(int argc, char **argv) {
    // Must come before the QApplication is constructed, as that is when Qt picks its platform
    // plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Comes after the QApplication, which Qt's font handling needs, and before the benchmark
    // library sees the arguments, so benchmark flags have no effect in this mode.
    if (const QString samples = qEnvironmentVariable("ORRIN_REPORT_SAMPLES"); !samples.isEmpty()) {
        writeSamples(samples);
        return 0;
    }
    // Initialize removes the flags it knows from `argv`; whatever is left, such as a mistyped
    // flag, ends the run with exit code 1 before anything is timed.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
