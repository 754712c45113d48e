/*
 * Reads a tank table from a workbook and picks the cells around a given sounding and trim.
 * readTankTable opens the file, collects the numeric columns of all sheets, then hands the first
 * sheet to readVolumeSheet or readTrimSheet; both find their columns and leave the rows to
 * readRows. Problems are not thrown: the first one found is put into the table's error text and
 * reading stops. frameVolumeTable and frameTrimTable pass that text on, or use frameInList to find
 * the neighbouring rows and columns. Nothing is interpolated here; the framing cells are returned
 * as they stand.
 */
#include "modules/tanks/tank_table_import.h"

#include "core/number_text.h"
#include "io/cell_to_double.h"
#include "io/numeric_columns.h"

#include <QFileInfo>
#include <set>

namespace orrin {

namespace {

// Row and column numbers count from 0 throughout; cellName turns them into the sheet's own names
// for messages.
constexpr int kVolumeFirstRow = 2;     // sheet row 3
constexpr int kTrimRow = 2;            // sheet row 3
constexpr int kTrimFirstDataRow = 3;   // sheet row 4
constexpr int kTrimLastColumn = 11;    // L

// Letters have no zero digit, so the number is shifted to start at 1 and 1 is taken off again
// before each division. Column 27 starts as 28: 27 % 26 = 1 gives B, 27 / 26 = 1 then gives A,
// together "AB".
QString columnName(int column) {
    QString name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26) name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

QString cellName(int row, int column) { return columnName(column) + QString::number(row + 1); }

// The rows of the sheet from `firstRow` down that hold a cell.
std::vector<int> rowsFrom(const XlsxSheet &sheet, int firstRow) {
    std::vector<int> rows;
    // Only the row added last is compared, so a row is listed once as long as its cells follow one
    // another in the sheet's list.
    for (const XlsxCell &c : sheet.cells())
        if (c.row >= firstRow && (rows.empty() || rows.back() != c.row)) rows.push_back(c.row);
    return rows;
}

// Reads the rows: the sounding in `soundingColumn`, the values in
// `valueColumns`, into `table`. A row with none of them is passed over.
void readRows(const XlsxSheet &sheet, int firstRow, int soundingColumn, const std::vector<int> &valueColumns,
              const QStringList &valueNames, TankTable &table) {
    // One empty list per value column, made first so that the pushes below can index it.
    table.values.assign(valueColumns.size(), {});
    for (int row : rowsFrom(sheet, firstRow)) {
        const std::optional<double> sounding = cellToDouble(sheet.cell(row, soundingColumn));
        std::vector<std::optional<double>> values;
        bool anyValue = false;
        for (int c : valueColumns) {
            values.push_back(cellToDouble(sheet.cell(row, c)));
            anyValue = anyValue || values.back().has_value();
        }
        // A row without numbers in these columns, such as a subheading or a blank line, does not
        // end the table; reading goes on below it.
        if (!sounding && !anyValue) continue;
        if (!sounding) {
            table.error = QStringLiteral("cell %1 holds no sounding beside the values of its row")
                              .arg(cellName(row, soundingColumn));
            return;
        }
        // Every check comes before the first push, so the soundings and all value columns grow
        // together and keep equal lengths. After an error the rows accepted so far stay in the
        // table, so callers must test the table before using it.
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!values[i]) {
                table.error = QStringLiteral("cell %1 holds no %2 for the sounding %3")
                                  .arg(cellName(row, valueColumns[i]), valueNames[int(i)], numberQText(*sounding));
                return;
            }
        // The rise must be strict: after 1.5 a second 1.5 is refused as well as 1.4. frameInList
        // needs this order to find one clear pair of neighbours.
        if (!table.soundings.empty() && !(*sounding > table.soundings.back())) {
            table.error = QStringLiteral("cell %1: the soundings do not rise").arg(cellName(row, soundingColumn));
            return;
        }
        table.soundings.push_back(*sounding);
        for (std::size_t i = 0; i < values.size(); ++i) table.values[i].push_back(*values[i]);
    }
    if (table.soundings.empty()) table.error = QStringLiteral("the first sheet holds no table rows");
}

void readVolumeSheet(const XlsxSheet &sheet, TankTable &table) {
    // The set keeps the columns sorted and without duplicates, whatever order the cells come in.
    // One number anywhere from the first data row down is enough to make a column count.
    std::set<int> numeric;
    for (const XlsxCell &c : sheet.cells())
        if (c.row >= kVolumeFirstRow && cellToDouble(c.value)) numeric.insert(c.column);
    if (numeric.empty()) {
        table.error = QStringLiteral("the first sheet holds no numbers from row 3 down");
        return;
    }
    if (numeric.size() < 2) {
        table.error = QStringLiteral("the first sheet has a sounding column but no volume column");
        return;
    }
    // With numbers in columns B, D and F, B becomes the soundings and D the volumes; F is ignored.
    auto it = numeric.begin();
    const int soundingColumn = *it++;
    readRows(sheet, kVolumeFirstRow, soundingColumn, {*it}, {QStringLiteral("volume")}, table);
}

void readTrimSheet(const XlsxSheet &sheet, TankTable &table) {
    if (cellToDouble(sheet.cell(kTrimRow, 0))) {
        table.error = QStringLiteral("cell A3 holds a number: A3 is the heading and the trims begin in B3");
        return;
    }
    std::vector<int> trimColumns;
    QStringList names;
    for (int c = 1; c <= kTrimLastColumn; ++c) {
        const std::optional<double> trim = cellToDouble(sheet.cell(kTrimRow, c));
        // A gap between trims is allowed. The trims, their sheet columns and their names are added
        // together, so one index fits all three even when a column is skipped: trims in B and D
        // get the indexes 0 and 1.
        if (!trim) continue;
        if (!table.trims.empty() && !(*trim > table.trims.back())) {
            table.error = QStringLiteral("cell %1: the trims do not rise").arg(cellName(kTrimRow, c));
            return;
        }
        table.trims.push_back(*trim);
        trimColumns.push_back(c);
        names << QStringLiteral("value under the trim %1").arg(numberQText(*trim));
    }
    if (table.trims.empty()) {
        table.error = QStringLiteral("the first sheet holds no trims in B3 to L3");
        return;
    }
    readRows(sheet, kTrimFirstDataRow, 0, trimColumns, names, table);
}

// The list must hold at least one item.
QString rangeText(const std::vector<double> &list) {
    return numberQText(list.front()) + QStringLiteral(" to ") + numberQText(list.back());
}

}  // namespace

QString tankTableKindText(TankTableKind kind) {
    switch (kind) {
    case TankTableKind::VolumeTrim:
        return QStringLiteral("Volume_Trim");
    case TankTableKind::Sounding:
        return QStringLiteral("Sounding");
    case TankTableKind::Volume:
        break;
    }
    return QStringLiteral("Volume");
}

std::optional<TankTableKind> tankTableKindFromText(const QString &text) {
    for (TankTableKind k : {TankTableKind::VolumeTrim, TankTableKind::Sounding, TankTableKind::Volume})
        if (text == tankTableKindText(k)) return k;
    return std::nullopt;
}

TankTable readTankTable(const XlsxWorkbook &workbook, TankTableKind kind) {
    TankTable table;
    const int firstRow = kind == TankTableKind::Volume ? kVolumeFirstRow : kTrimFirstDataRow;
    // The columns are gathered before any check, so they are filled even when the first sheet is
    // then refused. For the trim kinds they begin below the trim row.
    for (const XlsxSheet &sheet : workbook.sheets())
        for (std::vector<double> &column : numericColumns(sheet, firstRow))
            table.parsedColumns.push_back(std::move(column));
    if (workbook.sheets().empty()) {
        table.error = QStringLiteral("the workbook has no sheet");
        return table;
    }
    const XlsxSheet &first = workbook.sheets().front();
    if (kind == TankTableKind::Volume)
        readVolumeSheet(first, table);
    else
        readTrimSheet(first, table);
    return table;
}

TankTable readTankTable(const QString &path, TankTableKind kind) {
    TankTable table;
    // The text "NONE" stands for no upload, just as an empty path does.
    if (path.isEmpty() || path == QLatin1String("NONE")) {
        table.error = QStringLiteral("no %1 file is uploaded for this tank").arg(tankTableKindText(kind));
        return table;
    }
    if (!QFileInfo(path).isFile()) {
        table.error = QStringLiteral("the file %1 cannot be found").arg(path);
        return table;
    }
    const XlsxOpenResult wb = XlsxWorkbook::open(path);
    if (!wb) {
        table.error = wb.error;
        return table;
    }
    return readTankTable(*wb.workbook, kind);
}

std::optional<TableBracket> frameInList(const std::vector<double> &rising, double value) {
    // The negated comparisons also turn away a value that is not a number, since every comparison
    // with it is false. For 1, 1.5 and 2, the value 1.5 gives places 1 and 1, 1.7 gives 1 and 2,
    // and 2.1 gives none.
    if (rising.empty() || !(value >= rising.front()) || !(value <= rising.back())) return std::nullopt;
    for (std::size_t i = 0; i < rising.size(); ++i) {
        if (rising[i] == value) return TableBracket{i, i};
        if (rising[i] > value) return TableBracket{i - 1, i};  // i > 0: value >= the first item
    }
    return std::nullopt;
}

TankTableFill<TankVolumeTable> frameVolumeTable(const TankTable &table, double correctedSounding) {
    TankTableFill<TankVolumeTable> fill;
    if (!table) {
        fill.error = table.error;
        return fill;
    }
    const std::optional<TableBracket> rows = frameInList(table.soundings, correctedSounding);
    if (!rows) {
        fill.error = QStringLiteral("the corrected sounding %1 is outside the table (%2)")
                         .arg(numberQText(correctedSounding), rangeText(table.soundings));
        return fill;
    }
    if (table.values.size() != 1 || table.values[0].size() != table.soundings.size()) {
        fill.error = QStringLiteral("the table has no volume beside every sounding");
        return fill;
    }
    const std::vector<double> &volumes = table.values[0];
    // On an exact hit both rows are the same, so the two soundings are equal and so are the two
    // volumes; a user of the cells must not divide by their difference.
    fill.cells = TankVolumeTable{table.soundings[rows->lower], table.soundings[rows->upper], volumes[rows->lower],
                                 volumes[rows->upper]};
    return fill;
}

TankTableFill<TankTrimGrid> frameTrimTable(const TankTable &table, double sounding, double trueTrim) {
    TankTableFill<TankTrimGrid> fill;
    if (!table) {
        fill.error = table.error;
        return fill;
    }
    const std::optional<TableBracket> rows = frameInList(table.soundings, sounding);
    if (!rows) {
        fill.error = QStringLiteral("the sounding %1 is outside the table (%2)")
                         .arg(numberQText(sounding), rangeText(table.soundings));
        return fill;
    }
    const std::optional<TableBracket> columns = frameInList(table.trims, trueTrim);
    if (!columns) {
        fill.error = QStringLiteral("the true trim %1 is outside the table's trims (%2)")
                         .arg(numberQText(trueTrim), rangeText(table.trims));
        return fill;
    }
    // The brackets come from the trims and soundings alone, so the shape of the values is checked
    // before those places index them.
    if (table.values.size() != table.trims.size()) {
        fill.error = QStringLiteral("the table has no column of values under every trim");
        return fill;
    }
    for (const std::vector<double> &column : table.values)
        if (column.size() != table.soundings.size()) {
            fill.error = QStringLiteral("a column of values ends before the soundings do");
            return fill;
        }
    const std::vector<double> &left = table.values[columns->lower];
    const std::vector<double> &right = table.values[columns->upper];
    // With soundings 1, 1.5, 2 and trims -1, 0, 1, a sounding of 1.2 and a trim of 0.5 give rows 0
    // and 1 and columns 1 and 2. Then value5 is values[1][0], value7 values[2][0], value13
    // values[1][1] and value15 values[2][1].
    TankTrimGrid g;
    g.trim1 = table.trims[columns->lower];
    g.trim3 = table.trims[columns->upper];
    g.sounding4 = table.soundings[rows->lower];
    g.value5 = left[rows->lower];
    g.value7 = right[rows->lower];
    g.sounding12 = table.soundings[rows->upper];
    g.value13 = left[rows->upper];
    g.value15 = right[rows->upper];
    fill.cells = g;
    return fill;
}

}  // namespace orrin
