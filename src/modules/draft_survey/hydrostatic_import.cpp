/*
 * Carries numbers from a ship's hydrostatic workbook into the cells of a survey. The survey
 * overload of applyHydrostaticTable() gathers the cells, the three drafts and the file path; the
 * overload below it calls fillHydrostaticCells() and reports the outcome. That function reads the
 * table, has the bracketing rows looked up and writes them cell by cell. The rows read travel back
 * in the result, so the survey can keep them even when a draft could not be placed.
 */
#include "modules/draft_survey/hydrostatic_import.h"

#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "app/ui/template_download_notice.h"
#include "core/number_text.h"
#include "io/picked_file_copy.h"
#include "io/template_download.h"
#include "app/ui/picked_files.h"
#include "modules/draft_survey/survey_controller_base.h"

#include <QFileInfo>

namespace orrin {

namespace {

void showApplyError(const QString &description) {
    Snackbars::show(t("apply_error"), t("apply_error_desc") + QStringLiteral(" - ") + description,
                    MessageKind::Error);
}

// The lower and the upper row of a bracket into four cells: two drafts, two values.
void fillBlock(const DraftBracket &b, double HydrostaticRow::*value, const HydrostaticCell &lowerDraft,
               const HydrostaticCell &upperDraft, const HydrostaticCell &lowerValue,
               const HydrostaticCell &upperValue) {
    // The member pointer selects the column, displacement or MTC. When the draft is itself a table
    // draft, both rows of the bracket are the same and the lower and upper cells get equal
    // numbers.
    lowerDraft.fill(b.lower.draft);
    upperDraft.fill(b.upper.draft);
    lowerValue.fill(b.lower.*value);
    upperValue.fill(b.upper.*value);
}

}  // namespace

// ---------------------------------------------------------------------------
// Template

void downloadHydrostaticTemplate() {
    downloadTemplateWithNotice(QString::fromLatin1(kHydrostaticTemplateResource),
                               QString::fromLatin1(kHydrostaticFileName), t("download_snack_bar_desc"));
}

// ---------------------------------------------------------------------------
// Apply

void HydrostaticCell::fill(double value) const {
    // Either pointer may be null; that half of the cell is then skipped.
    if (number) number->set(value);
    if (text) text->setText(numberQText(value));
}

std::vector<std::vector<double>> hydrostaticColumnsOf(const std::vector<HydrostaticRow> &rows) {
    // Equal positions in the five columns belong to one table row. No rows still give five empty
    // columns rather than an empty list.
    std::vector<std::vector<double>> columns(5);
    for (auto &c : columns) c.reserve(rows.size());
    for (const HydrostaticRow &r : rows) {
        columns[0].push_back(r.draft);
        columns[1].push_back(r.displacement);
        columns[2].push_back(r.tpc);
        columns[3].push_back(r.lcf);
        columns[4].push_back(r.mtc);
    }
    return columns;
}

HydrostaticApplyResult fillHydrostaticCells(const QString &path, const HydrostaticDrafts &drafts,
                                            const HydrostaticCells &cells) {
    HydrostaticApplyResult result;
    // "NONE" stands for a ship without a file, just as an empty path does.
    if (path.isEmpty() || path == QLatin1String("NONE")) {
        result.error = QStringLiteral("no hydrostatic table file is uploaded for this ship");
        return result;
    }
    if (!QFileInfo(path).isFile()) {
        result.error = QStringLiteral("the file %1 cannot be found").arg(path);
        return result;
    }
    HydrostaticTable table = readHydrostaticTable(path);
    if (!table) {
        result.error = table.error;
        return result;
    }
    // Handed over before the drafts are checked, so the caller gets the table even when the mean
    // of means is missing.
    result.rows = std::move(table.rows);
    if (!drafts.mmm || !drafts.mmmPlusHalf || !drafts.mmmMinusHalf) {
        result.error = QStringLiteral("the mean of means cannot be computed from the drafts entered");
        return result;
    }

    // With table drafts 7.0, 8.0 and 9.0 and an MMM of 8.2, the first block gets the rows 8.0 and
    // 9.0, MMM + 0.5 = 8.7 gets the same two, and MMM - 0.5 = 7.7 gets 7.0 and 8.0.
    const HydrostaticFill fill =
        fillFromHydrostaticTable(result.rows, *drafts.mmm, *drafts.mmmPlusHalf, *drafts.mmmMinusHalf);
    // Each block is tested by itself, as the lookup may have stopped midway. If the table ends at
    // 9.0 and MMM is 8.7, this block is filled, but 9.2 lies outside and both MTC blocks keep
    // their old contents.
    if (fill.mmm) {
        const DraftBracket &b = *fill.mmm;
        fillBlock(b, &HydrostaticRow::displacement, cells.draft1, cells.draft3, cells.displ1, cells.displ3);
        cells.tpc1.fill(b.lower.tpc);
        cells.tpc3.fill(b.upper.tpc);
        cells.lcf1.fill(b.lower.lcf);
        cells.lcf3.fill(b.upper.lcf);
    }
    if (fill.mmmPlusHalf)
        fillBlock(*fill.mmmPlusHalf, &HydrostaticRow::mtc, cells.mtcOne1, cells.mtcOne3, cells.mtcOne4,
                  cells.mtcOne6);
    if (fill.mmmMinusHalf)
        fillBlock(*fill.mmmMinusHalf, &HydrostaticRow::mtc, cells.mtcTwo1, cells.mtcTwo3, cells.mtcTwo4,
                  cells.mtcTwo6);
    result.error = fill.error;
    return result;
}

HydrostaticApplyResult applyHydrostaticTable(const QString &path, const HydrostaticDrafts &drafts,
                                             const HydrostaticCells &cells) {
    HydrostaticApplyResult result = fillHydrostaticCells(path, drafts, cells);
    if (result)
        Snackbars::show(t("apply_successful"), t("apply_successful_desc"), MessageKind::Success);
    else
        showApplyError(result.error);
    return result;
}

HydrostaticApplyResult applyHydrostaticTable(SurveyControllerBase &survey) {
    auto cell = [](SurveyInput &in) { return HydrostaticCell{&in.text, &in.value}; };
    SurveyControllerBase &s = survey;
    // The cells are matched to HydrostaticCells by position and share one type, so a swapped pair
    // would still compile and fill the wrong fields. Keep this order equal to the order of the
    // struct's members.
    const HydrostaticCells cells{cell(s.draft1),  cell(s.draft3),  cell(s.displ1),  cell(s.displ3),
                                 cell(s.tpc1),    cell(s.tpc3),    cell(s.lcf1),    cell(s.lcf3),
                                 cell(s.mtcOne1), cell(s.mtcOne3), cell(s.mtcOne4), cell(s.mtcOne6),
                                 cell(s.mtcTwo1), cell(s.mtcTwo3), cell(s.mtcTwo4), cell(s.mtcTwo6)};
    const HydrostaticDrafts drafts{s.calcMmmRounded(), s.calcMmmPlusHalf(), s.calcMmmMinusHalf()};
    // Emptied first, so that a file that cannot be read does not leave the columns of an earlier
    // table behind.
    s.hydrostaticColumns.set({});
    HydrostaticApplyResult result = applyHydrostaticTable(s.urlFile.get(), drafts, cells);
    // Tests the rows and not the success of the apply: a draft outside the table still leaves a
    // table worth keeping.
    if (!result.rows.empty()) s.hydrostaticColumns.set(hydrostaticColumnsOf(result.rows));
    return result;
}

}  // namespace orrin
