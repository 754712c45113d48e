/*
 * Moves a filled-in workbook into a cargo trimming case in two separate steps. The pick stores the
 * copy's path and sets the uploaded flag; the apply later opens that path, fills the LCGs of the
 * chosen holds, collects the numeric columns and looks up LCF, TPC and MTC at the mean midship
 * draft. The apply therefore leans on state set earlier in the controller: the path, both hold
 * choices and the MID drafts. A failure travels as a text, empty for success, and becomes a
 * snackbar in one place.
 */
#include "modules/cargo_trimming/cargo_trimming_hold_data.h"

#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "app/ui/template_download_notice.h"
#include "core/number_text.h"
#include "io/cell_to_double.h"
#include "io/numeric_columns.h"
#include "io/template_download.h"
#include "io/xlsx_reader.h"
#include "modules/cargo_trimming/cargo_trimming_port_controller.h"
#include "app/ui/picked_files.h"

#include <QDebug>
#include <QFileInfo>

namespace orrin {

namespace {

// The column of the first hold's LCG on the first sheet: "E".
constexpr int kFirstLcgColumn = 4;
// Row 2 holds the LCGs; the table starts there too.
constexpr int kDataRow = 1;

// The hold's place in the list is its column offset: "CH 3" has index 2, so its LCG is read from
// column 4 + 2 = 6, which is G. A hold not in the list, or a cell that gives no number, leaves the
// field as it was.
void fillLcg(const XlsxSheet &sheet, const QStringList &holds, const QString &hold, CargoTrimmingNumber &lcg) {
    const int index = holds.indexOf(hold);
    if (index < 0) return;
    if (const std::optional<double> v = cellToDouble(sheet.cell(kDataRow, kFirstLcgColumn + index))) lcg.fill(*v);
}

QString lookupErrorText(HoldDataLookupError error, double draft) {
    switch (error) {
    case HoldDataLookupError::None:
        return {};
    case HoldDataLookupError::TooFewColumns:
        return QStringLiteral("the workbook holds fewer than four columns of numbers");
    case HoldDataLookupError::DraftNotEntered:
        return QStringLiteral("the MID drafts are not entered");
    case HoldDataLookupError::BelowTable:
        return QStringLiteral("the MID draft %1 lies below the first draft of the table").arg(numberQText(draft));
    case HoldDataLookupError::AboveTable:
        return QStringLiteral("the MID draft %1 lies above the last draft of the table").arg(numberQText(draft));
    }
    return {};
}

}  // namespace

void downloadTrimmingTemplate(CargoTrimmingPortController &) {
    downloadTemplateWithNotice(QString::fromLatin1(kHoldDataTemplateResource), QString::fromLatin1(kHoldDataFileName));
}

void pickTrimmingDataFile(CargoTrimmingPortController &controller, QWidget *parent) {
    // The same pick and copy as the hydrostatic table's.
    if (const std::optional<QString> copy = pickAndCopyXlsxFile(parent)) {
        // The path goes in before the flag, so whatever reacts to the flag already finds the new
        // file.
        controller.fileUrlData.set(*copy);
        controller.fileUploadedData.set(true);
    }
}

QString fillTrimmingData(CargoTrimmingPortController &c) {
    const QString path = c.fileUrlData();
    if (path.isEmpty() || path == QLatin1String("NONE")) return QStringLiteral("no hold data file is uploaded");
    if (!QFileInfo(path).isFile()) return QStringLiteral("the file %1 cannot be found").arg(path);
    const XlsxOpenResult opened = XlsxWorkbook::open(path);
    if (!opened) return opened.error;
    // The old table is dropped before the new one is read, so a workbook without sheets leaves no
    // columns of an earlier file behind; the returns above keep them.
    c.tableColumns.set({});
    const std::vector<XlsxSheet> &sheets = opened.workbook->sheets();
    if (sheets.empty()) return QStringLiteral("the workbook has no sheets");

    // The LCGs do not depend on the draft, so they are filled even when the look-up below fails.
    fillLcg(sheets.front(), c.holdChoices, c.chChoiceFirst(), c.lcgFirst);
    fillLcg(sheets.front(), c.holdChoices, c.chChoiceSecond(), c.lcgSecond);

    HoldDataColumns columns;
    for (const XlsxSheet &sheet : sheets)
        for (std::vector<double> &column : numericColumns(sheet, kDataRow)) columns.push_back(std::move(column));
    c.tableColumns.set(columns);

    const double draft = c.meanMidDraft();
    const HoldDataLookup found = lookUpHoldData(columns, draft);
    // The drafts are stored before the error test, so a failed look-up also replaces those of an
    // earlier one.
    c.exactDraft.set(found.exactDraft);
    c.lowerDraft.set(found.lowerDraft);
    c.upperDraft.set(found.upperDraft);
    if (!found) return lookupErrorText(found.error, draft);
    // A value the look-up does not give keeps the number now in its field.
    if (found.lcf) c.lcf.fill(*found.lcf);
    if (found.tpc) c.tpc.fill(*found.tpc);
    if (found.mtc) c.mtc.fill(*found.mtc);
    return {};
}

void applyTrimmingData(CargoTrimmingPortController &controller) {
    const QString error = fillTrimmingData(controller);
    if (error.isEmpty()) return;
    qWarning().noquote() << error;
    Snackbars::show(t("apply_error"), t("apply_error_desc") + QStringLiteral(" - ") + error, MessageKind::Error);
}

}  // namespace orrin
