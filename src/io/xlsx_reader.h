#pragma once
// Reads an .xlsx workbook (Office Open XML spreadsheet) from a file or from
// its bytes: the sheets in the workbook's order, each as the cells it
// stores, with the cached results of formulas. Nothing is evaluated.
//
// Workbooks come from users, so the reader treats them as untrusted: each
// part is inflated with a size cap, the number of cells and sheets is
// capped, references beyond the largest sheet are refused, and a damaged or
// hostile file gives an error text, never a crash or a hang.
//
//   XlsxOpenResult r = XlsxWorkbook::open(path);
//   if (!r) return fail(r.error);
//   for (const XlsxSheet &sheet : r.workbook->sheets())
//       for (const XlsxCell &cell : sheet.cells()) ...
#include "io/cell_reference.h"
#include "io/xlsx_cell_value.h"
#include "io/zip_part_reader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QIODevice;

namespace orrin {

struct XlsxLimits {
    // Size caps of the zip container.
    ZipPartLimits zip;
    // Cell elements read in the whole workbook, empty styled cells included.
    qint64 maxCells = 2'000'000;
    // Distinct shared strings.
    qint64 maxSharedStrings = 2'000'000;
    int maxSheets = 1024;
};

// One stored cell. Indices are 0-based: "B3" is row 2, column 1.
struct XlsxCell {
    int row = 0;
    int column = 0;
    XlsxCellValue value;
};

class XlsxSheet {
public:
    XlsxSheet() = default;
    // Takes cells in any order; of two cells at the same place the later wins.
    // Cells without a value (empty styled cells, formulas without a cached
    // result) are not kept.
    XlsxSheet(QString name, std::vector<XlsxCell> cells);

    const QString &name() const { return name_; }

    // The cells that hold a value, ordered by row, then by column.
    const std::vector<XlsxCell> &cells() const { return cells_; }

    // One past the last row / column that holds a value; 0 for an empty sheet.
    int rowCount() const { return rowCount_; }
    int columnCount() const { return columnCount_; }

    // The value at a place; an empty value for a cell that is not stored or
    // an index outside the sheet.
    const XlsxCellValue &cell(int row, int column) const;
    const XlsxCellValue &cell(const CellReference &ref) const { return cell(ref.row, ref.column); }

    // The stored cells of one row, by column.
    std::span<const XlsxCell> rowCells(int row) const;

    // One row as columnCount() values, empty where no cell is stored.
    // Loop over cells() rather than over every row and column: a sheet may
    // name a cell as far away as XFD1048576.
    std::vector<XlsxCellValue> row(int row) const;

private:
    QString name_;
    std::vector<XlsxCell> cells_;
    // Where each row's cells begin in cells_ (rowStarts_[r] to
    // rowStarts_[r + 1]), built once; left empty for a sheet whose rows lie
    // far sparser than its cells, whose rows are then found by search.
    std::vector<std::uint32_t> rowStarts_;
    int rowCount_ = 0;
    int columnCount_ = 0;
};

struct XlsxOpenResult;

class XlsxWorkbook {
public:
    static XlsxOpenResult open(const QString &path, const XlsxLimits &limits = {});
    static XlsxOpenResult fromBytes(const QByteArray &bytes, const XlsxLimits &limits = {});
    // `device` must be open for reading and seekable.
    static XlsxOpenResult fromDevice(QIODevice *device, const XlsxLimits &limits = {});

    // In the workbook's order (the order of the tabs).
    const std::vector<XlsxSheet> &sheets() const { return sheets_; }
    QStringList sheetNames() const;
    // The sheet of that name, or nullptr.
    const XlsxSheet *sheet(const QString &name) const;

private:
    friend class XlsxWorkbookReader;
    std::vector<XlsxSheet> sheets_;
};

struct XlsxOpenResult {
    std::optional<XlsxWorkbook> workbook;  // set when the file was read
    QString error;                         // why it was refused, else empty
    explicit operator bool() const { return workbook.has_value(); }
};

}  // namespace orrin
