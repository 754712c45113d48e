#include "io/numeric_columns.h"

#include "io/cell_to_double.h"

#include <map>

namespace orrin {

std::vector<std::vector<double>> numericColumns(const XlsxSheet &sheet, int firstRow) {
    // The cells come by row, so each column fills in row order.
    std::map<int, std::vector<double>> byColumn;
    for (const XlsxCell &c : sheet.cells()) {
        if (c.row < firstRow) continue;
        if (const std::optional<double> v = cellToDouble(c.value)) byColumn[c.column].push_back(*v);
    }
    std::vector<std::vector<double>> columns;
    columns.reserve(byColumn.size());
    for (auto &[column, numbers] : byColumn) columns.push_back(std::move(numbers));
    return columns;
}

}  // namespace orrin
