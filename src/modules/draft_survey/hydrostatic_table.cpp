/*
 * Reads a hydrostatic table out of a workbook and finds the rows around given drafts. Reading
 * picks five numeric columns per sheet, checks each data row and joins the sheets into one list
 * with drafts that never fall. bracketDraft() relies on that order, and fillFromHydrostaticTable()
 * calls it for the three drafts in turn. Failures come back as error texts; rows collected before
 * a failure stay in the table, so callers must test it before using them.
 */
#include "modules/draft_survey/hydrostatic_table.h"

#include "core/number_text.h"
#include "io/cell_to_double.h"

#include <set>

namespace orrin {

namespace {
constexpr int kColumns = 5;
const char *const kColumnNames[kColumns] = {"draft", "displacement", "TPC", "LCF", "MTC"};
}  // namespace

HydrostaticTable readHydrostaticTable(const XlsxWorkbook &workbook) {
    HydrostaticTable table;
    for (const XlsxSheet &sheet : workbook.sheets()) {
        // The numeric columns of the sheet, below the heading row.
        std::set<int> numeric;
        // Row indexes start at 0, so row 0 is the heading and a number there does not make a
        // column numeric. One number anywhere below is enough, and the set keeps the columns
        // distinct and in order from the left.
        for (const XlsxCell &c : sheet.cells())
            if (c.row >= 1 && cellToDouble(c.value)) numeric.insert(c.column);
        if (numeric.empty()) continue;  // an empty or text-only sheet holds no rows
        if (numeric.size() < kColumns) {
            table.error = QStringLiteral("sheet \"%1\" has %2 numeric columns, 5 are needed")
                              .arg(sheet.name())
                              .arg(numeric.size());
            return table;
        }
        std::vector<int> columns(numeric.begin(), numeric.end());
        // Numeric columns after the fifth are ignored: of 0, 2, 3, 4, 5 and 6, the first five are
        // used and 6 is dropped.
        columns.resize(kColumns);
        // Rows in order; a row with no value in the five columns is a blank line.
        int lastRow = -1;
        for (const XlsxCell &c : sheet.cells()) {
            // The loop runs over cells but handles a row at its first cell. This relies on the
            // cells of a row standing next to each other.
            if (c.row < 1 || c.row == lastRow) continue;
            lastRow = c.row;
            std::optional<double> v[kColumns];
            bool any = false;
            for (int i = 0; i < kColumns; ++i) {
                const XlsxCellValue &cell = sheet.cell(c.row, columns[i]);
                v[i] = cellToDouble(cell);
                // Text counts as content too: "n/a" in one of the five columns makes this a data
                // row that is then refused, not a blank line. Notes in other columns do not count.
                any = any || v[i].has_value() || !cell.toText().trimmed().isEmpty();
            }
            if (!any) continue;
            for (int i = 0; i < kColumns; ++i)
                if (!v[i]) {
                    // The row is reported as a spreadsheet numbers it, so index 4 appears as row
                    // 5.
                    table.error = QStringLiteral("sheet \"%1\", row %2: no %3 value")
                                      .arg(sheet.name())
                                      .arg(c.row + 1)
                                      .arg(QString::fromLatin1(kColumnNames[i]));
                    return table;
                }
            const HydrostaticRow row{*v[0], *v[1], *v[2], *v[3], *v[4]};
            // The comparison runs on across sheets: after a sheet ending at 6.0, one starting at
            // 5.5 is refused. Equal drafts are accepted.
            if (!table.rows.empty() && row.draft < table.rows.back().draft) {
                table.error = QStringLiteral("sheet \"%1\", row %2: drafts are not ascending").arg(sheet.name()).arg(c.row + 1);
                return table;
            }
            table.rows.push_back(row);
        }
    }
    if (table.rows.empty()) table.error = QStringLiteral("the workbook holds no table rows");
    return table;
}

HydrostaticTable readHydrostaticTable(const QString &path) {
    const XlsxOpenResult wb = XlsxWorkbook::open(path);
    if (!wb) {
        HydrostaticTable t;
        t.error = wb.error;
        return t;
    }
    return readHydrostaticTable(*wb.workbook);
}

std::optional<DraftBracket> bracketDraft(const std::vector<HydrostaticRow> &rows, double value) {
    // The comparisons are negated so that a NaN, for which both are false, is refused as well.
    if (rows.empty() || !(value >= rows.front().draft) || !(value <= rows.back().draft)) return std::nullopt;
    std::size_t lower = 0;
    // Stops at the last row not above the value. For drafts 5.0, 5.1 and 5.2, a value of 5.15 ends
    // at index 1 and yields 5.1 and 5.2, while 5.1 yields that row twice.
    for (std::size_t i = 0; i < rows.size() && rows[i].draft <= value; ++i) lower = i;
    if (rows[lower].draft == value) return DraftBracket{rows[lower], rows[lower]};
    // The next row exists: if the lower row were the last one, its draft would equal the value and
    // the line above would have returned.
    return DraftBracket{rows[lower], rows[lower + 1]};
}

HydrostaticFill fillFromHydrostaticTable(const std::vector<HydrostaticRow> &rows, double mmm, double mmmPlusHalf,
                                         double mmmMinusHalf) {
    HydrostaticFill fill;
    // The order matters: the loop stops at the first draft outside the table, so the entries after
    // it stay empty.
    const struct {
        double value;
        std::optional<DraftBracket> HydrostaticFill::*slot;
        const char *name;
    } blocks[] = {
        {mmm, &HydrostaticFill::mmm, "MMM"},
        {mmmPlusHalf, &HydrostaticFill::mmmPlusHalf, "MMM + 0.5"},
        {mmmMinusHalf, &HydrostaticFill::mmmMinusHalf, "MMM - 0.5"},
    };
    for (const auto &b : blocks) {
        fill.*(b.slot) = bracketDraft(rows, b.value);
        if (!(fill.*(b.slot))) {
            fill.error = QStringLiteral("%1 = %2 is outside the table (%3 to %4)")
                             .arg(QString::fromLatin1(b.name), numberQText(b.value),
                                  rows.empty() ? QStringLiteral("-") : numberQText(rows.front().draft),
                                  rows.empty() ? QStringLiteral("-") : numberQText(rows.back().draft));
            return fill;
        }
    }
    return fill;
}

}  // namespace orrin
