/*
 * Turns the figures of one port call into the block list of a page and from there into PDF bytes.
 * surveyBlocks describes the grid as data: labels plus functions that pick a text out of a survey
 * column. draftReportPage walks that description, calling each function for the initial column
 * and, when there is one, for the final column, so both surveys share one set of rows. The build
 * methods wrap the page in a callback for buildReportDocument, which runs it after the fonts are
 * loaded. The overloads for survey records convert them through recordData and then take the same
 * path.
 */
#include "reports/draft_survey_report_builder.h"

#include <functional>

#include "app/theme/app_colors.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "reports/draft_survey_report_records.h"
#include "reports/report_document.h"

namespace orrin {

QString draftMeanText(double left, double right) {
    return QString::fromStdString(fixedText((left + right) / 2.0, 2));
}

// Rounding comes after the subtraction, so binary residue does not reach the page: 0.3 - 0.1 is
// 0.19999999999999998 as a double and is reported as 0.2.
double reportedCargo(const DraftSurveyColumn &initial, const DraftSurveyColumn &final) {
    return roundTo(final.netDispl - initial.netDispl, 2);
}

namespace {

const ReportTextStyle kBold{ReportFace::Bold, 12.0, Qt::black};
const ReportTextStyle kRegular{ReportFace::Regular, 12.0, Qt::black};
const ReportTextStyle kBlockLabel{ReportFace::Bold, 10.0, AppColors::errorRed};    // #E64C3C
const ReportTextStyle kGridText{ReportFace::Regular, 10.0, Qt::black};
const ReportTextStyle kCargoValue{ReportFace::Bold, 10.0, AppColors::primaryBlue};  // #1D64C2

using ColumnText = std::function<QString(const DraftSurveyReportData &, const DraftSurveyColumn &)>;

// Captures the member pointer by value and leaves the column open until the call, so one returned
// function reads the same figure from either survey. The report data argument is ignored.
ColumnText field(double DraftSurveyColumn::*member) {
    return [member](const DraftSurveyReportData &, const DraftSurveyColumn &c) { return numberQText(c.*member); };
}

// A line of a grid block: a row label over its own cell, or none (the block
// label then spans the first two cells), and the text of each survey's value.
struct GridLine {
    // Emptiness is the switch that draftReportPage tests: an empty label gives a row of three
    // cells, another text a row of four.
    QString rowLabel;
    ColumnText value;
};

struct GridBlock {
    QString label;
    std::vector<GridLine> lines;
};

// The order of the blocks and of their lines is the order on the page. To print a further figure,
// add a line here; draftReportPage needs no change for it.
std::vector<GridBlock> surveyBlocks() {
    // The LBP belongs to the ship and not to a survey, so this reads the report data and gives the
    // same text in both columns.
    const ColumnText lbp = [](const DraftSurveyReportData &d, const DraftSurveyColumn &) {
        return numberQText(d.lbp);
    };
    // The inner lambda copies both member pointers, which keeps it valid after this function has
    // returned.
    auto mean = [](double DraftSurveyColumn::*l, double DraftSurveyColumn::*r) -> ColumnText {
        return [l, r](const DraftSurveyReportData &, const DraftSurveyColumn &c) { return draftMeanText(c.*l, c.*r); };
    };
    const QString none;
    return {
        {QStringLiteral("Forward draft"),
         {{QStringLiteral("Mean"), mean(&DraftSurveyColumn::fwdLeft, &DraftSurveyColumn::fwdRight)},
          {QStringLiteral("Correction"), field(&DraftSurveyColumn::fCor)},
          {QStringLiteral("Corrected"), field(&DraftSurveyColumn::fp)}}},
        {QStringLiteral("Aft draft"),
         {{QStringLiteral("Mean"), mean(&DraftSurveyColumn::aftLeft, &DraftSurveyColumn::aftRight)},
          {QStringLiteral("Correction"), field(&DraftSurveyColumn::aCor)},
          {QStringLiteral("Corrected"), field(&DraftSurveyColumn::ap)}}},
        {QStringLiteral("Mid draft"),
         {{QStringLiteral("Mean"), mean(&DraftSurveyColumn::midLeft, &DraftSurveyColumn::midRight)},
          {QStringLiteral("Correction"), field(&DraftSurveyColumn::mCor)},
          {QStringLiteral("Corrected"), field(&DraftSurveyColumn::mp)}}},
        {QStringLiteral("T.Trim"), {{none, field(&DraftSurveyColumn::tTrim)}}},
        {QStringLiteral("MMM"), {{none, field(&DraftSurveyColumn::mmm)}}},
        {QStringLiteral("Displacement"), {{none, field(&DraftSurveyColumn::displ)}}},
        {QStringLiteral("Trim Correction"),
         {{QStringLiteral("T.Trim"), field(&DraftSurveyColumn::tTrim)},
          {QStringLiteral("TPC"), field(&DraftSurveyColumn::tpc)},
          {QStringLiteral("LCF"), field(&DraftSurveyColumn::lcf)},
          {QStringLiteral("MTC2-MTC1"), field(&DraftSurveyColumn::deltaMtc)},
          {QStringLiteral("LBP"), lbp},
          {QStringLiteral("Density of water"), field(&DraftSurveyColumn::densityOfWater)}}},
        {QStringLiteral("Displacement\ncorrected for Trim"), {{none, field(&DraftSurveyColumn::displCorrForTrim)}}},
        {QStringLiteral("Displacement\ncorrected for Density"),
         {{none, field(&DraftSurveyColumn::displCorrForDensity)}}},
        {QStringLiteral("Total Deductible Weight"),
         {{QStringLiteral("Ballast"), field(&DraftSurveyColumn::ballast)},
          {QStringLiteral("Fresh of Water"), field(&DraftSurveyColumn::freshOfWater)},
          {QStringLiteral("Fuel Oil"), field(&DraftSurveyColumn::fuelOil)},
          {QStringLiteral("Diesel Oil"), field(&DraftSurveyColumn::dieselOil)},
          {QStringLiteral("Others"), field(&DraftSurveyColumn::other)}}},
        {QStringLiteral("Net Displacement"), {{none, field(&DraftSurveyColumn::netDispl)}}},
    };
}

ReportCell cell(const QString &text, const ReportTextStyle &style, double flex = 1.0) {
    return ReportCell{ReportText{text, style, Qt::AlignLeft}, flex};
}

// The thickness affects the drawn line only; the layout gives a rule the same band of height,
// ReportRule::kBand, for 1 and for 3.
void addRule(std::vector<ReportBlock> &page, double thickness) { page.push_back(ReportRule{thickness}); }
void addGap(std::vector<ReportBlock> &page, double height) { page.push_back(ReportGap{height}); }

// A null `final` means the survey is absent: its cells stay in place with empty texts. The texts
// are worked out during the call, so the returned blocks keep no pointer to either column.
std::vector<ReportBlock> draftReportPage(const DraftSurveyReportData &d, const DraftSurveyColumn *final) {
    std::vector<ReportBlock> page;
    page.push_back(ReportRow{{ReportCell{
        ReportText{QStringLiteral("DRAFT SURVEY REPORT"), {ReportFace::Regular, 18.0, Qt::black}, Qt::AlignHCenter},
        1.0}}});
    addGap(page, 10);
    // Three cells of equal flex each take a third of the content width, so these header rows do
    // not line up with the four-part grid below.
    page.push_back(ReportRow{{cell(QStringLiteral("Name of vessel:"), kBold), cell(d.shipName, kRegular),
                              cell(QStringLiteral("Date: ") + d.dateText + QStringLiteral(" | ") + d.timeText, kBold)}});
    page.push_back(ReportRow{{cell(QStringLiteral("Port of:"), kBold), cell(d.portName, kRegular),
                              cell(QStringLiteral("Light Ship: ") + numberQText(d.lightShip), kBold)}});
    addGap(page, 8);
    addRule(page, 3);
    addGap(page, 5);
    // The two empty cells hold the place of the label columns, which puts the headings over the
    // third and fourth quarter, where the grid prints its values.
    page.push_back(ReportRow{{cell(QString(), kBold), cell(QString(), kBold),
                              cell(QStringLiteral("Initial Survey"), kBold), cell(QStringLiteral("Final Survey"), kBold)}});
    addRule(page, 3);
    addGap(page, 6);

    for (const GridBlock &block : surveyBlocks()) {
        ReportRows rows;
        bool first = true;
        for (const GridLine &line : block.lines) {
            // The block label appears on the first line only; the later lines keep an empty cell
            // in its place so that their values stay in the right column.
            const QString label = first ? block.label : QString();
            const QString initialText = line.value(d, d.initial);
            // The cell is added even without a final survey. Leaving it out would let the
            // remaining cells share its width and move the initial figures away from their
            // heading.
            const QString finalText = final ? line.value(d, *final) : QString();
            // Both shapes add up to a flex of 4. On a width of 400 the first gives 200, 100, 100
            // and the second 100 four times, so the value columns start at 200 and 300 either way.
            if (line.rowLabel.isEmpty())
                rows.rows.push_back(ReportRow{{cell(label, kBlockLabel, 2.0), cell(initialText, kGridText),
                                               cell(finalText, kGridText)}});
            else
                rows.rows.push_back(ReportRow{{cell(label, kBlockLabel), cell(line.rowLabel, kGridText),
                                               cell(initialText, kGridText), cell(finalText, kGridText)}});
            first = false;
        }
        // The lines of a block go in as one ReportRows, so the layout stacks them directly and the
        // thin rule follows the group, not each line.
        page.push_back(std::move(rows));
        addRule(page, 1);
    }

    // There is one constant for the report, so its cell takes a flex of 2 and spans both survey
    // columns.
    page.push_back(ReportRow{{cell(QStringLiteral("Constants"), kBlockLabel, 2.0),
                              cell(intText(d.initialConstant), kGridText, 2.0)}});
    addRule(page, 1);
    // The cargo is a difference of two surveys and stays blank until the final one exists.
    const QString cargo = final ? numberQText(reportedCargo(d.initial, *final)) : QString();
    // The empty middle cell pushes the cargo into the final survey's column.
    page.push_back(ReportRow{{cell(QStringLiteral("Total Cargo"), kBlockLabel, 2.0), cell(QString(), kGridText),
                              cell(cargo, kCargoValue)}});
    addRule(page, 1);

    addGap(page, 20);
    // The flexes add up to 5 here: each signature gets two fifths of the width, with one fifth
    // between them.
    page.push_back(ReportRow{{cell(QStringLiteral("MASTER / CH.OFF _______"), kBold, 2.0), cell(QString(), kBold),
                              cell(QStringLiteral("SURVEYOR _______"), kBold, 2.0)}});
    return page;
}

}  // namespace

QString draftSurveyReportTitle(const QString &shipName) {
    return QStringLiteral("Draft Survey Report \u2013 ") + shipName;
}

std::vector<ReportBlock> draftReportPageInitialOnly(const DraftSurveyReportData &data) {
    return draftReportPage(data, nullptr);
}

// Without a final survey this gives the same page as the initial-only function, so it may be
// called in both cases.
std::vector<ReportBlock> draftReportPageInitialAndFinal(const DraftSurveyReportData &data) {
    return draftReportPage(data, data.final ? &*data.final : nullptr);
}

// The callback holds `data` by reference. That is sound because buildReportDocument runs it before
// returning and does not keep it.
QByteArray DraftSurveyReportBuilder::buildInitialOnlyReport(const DraftSurveyReportData &data) const {
    return buildReportDocument([&data] { return draftReportPageInitialOnly(data); }, fonts_,
                               draftSurveyReportTitle(data.shipName));
}

// Does not require data.final: when it is missing, the page is made with an empty final column.
QByteArray DraftSurveyReportBuilder::buildInitialAndFinalReport(const DraftSurveyReportData &data) const {
    return buildReportDocument([&data] { return draftReportPageInitialAndFinal(data); }, fonts_,
                               draftSurveyReportTitle(data.shipName));
}

QByteArray DraftSurveyReportBuilder::buildReport(const DraftSurveyReportData &data) const {
    return data.final ? buildInitialAndFinalReport(data) : buildInitialOnlyReport(data);
}

namespace {
// The port id comes from the initial survey itself. The overload called here takes the records as
// given and does not look at the id, so no matching by port takes place.
DraftSurveyReportData recordData(const QString &shipName, const QString &portName, const InitialSurvey &initial,
                                 const QString &dateText, const QString &timeText, double lightShip, double lbp,
                                 const std::optional<FinalSurvey> &final) {
    const DraftSurveyReportSubject subject{shipName, portName, lightShip, lbp, initial.portId};
    return draftSurveyReportData(subject, initial, final, dateText, timeText);
}
}  // namespace

QByteArray DraftSurveyReportBuilder::buildInitialOnlyReport(const QString &shipName, const QString &portName,
                                                            const InitialSurvey &initial, const QString &dateText,
                                                            const QString &timeText, double lightShip,
                                                            double lbp) const {
    return buildInitialOnlyReport(
        recordData(shipName, portName, initial, dateText, timeText, lightShip, lbp, std::nullopt));
}

QByteArray DraftSurveyReportBuilder::buildInitialAndFinalReport(const QString &shipName, const QString &portName,
                                                                const InitialSurvey &initial, const QString &dateText,
                                                                const QString &timeText, double lightShip, double lbp,
                                                                const FinalSurvey &final) const {
    return buildInitialAndFinalReport(
        recordData(shipName, portName, initial, dateText, timeText, lightShip, lbp, final));
}

}  // namespace orrin
