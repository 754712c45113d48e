#pragma once
// The numbers of a sheet, column by column: what the table imports read.
#include "io/xlsx_reader.h"

#include <vector>

namespace orrin {

// For every column of the sheet, from the first to the last used one, the
// numbers that cellToDouble gives for its cells from `firstRow` (0-based)
// down to the last row, in row order; cells without a number are left out
// and a column without any number is not listed, so the next column takes
// its place. Only stored cells are visited.
std::vector<std::vector<double>> numericColumns(const XlsxSheet &sheet, int firstRow);

}  // namespace orrin
