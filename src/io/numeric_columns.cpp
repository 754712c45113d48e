#include "io/numeric_columns.h"

#include "io/cell_to_double.h"


namespace orrin {

std::vector<std::vector<double>> numericColumns(const XlsxSheet &sheet, int firstRow) {
    // The cells come by row, so each column fills in row order.
    std::vector<std::vector<double>> byColumn(size_t(sheet.columnCount()));
    for (const XlsxCell &c : sheet.cells()) {
        if (c.row < firstRow) continue;
        if (const std::optional<double> v = cellToDouble(c.value)) byColumn[size_t(c.column)].push_back(*v);
    }
    std::erase_if(byColumn, [](const std::vector<double> &column) { return column.empty(); });
    return byColumn;
}

}  // namespace orrin
