#pragma once
// A ship's hydrostatic table read from its workbook, and the rows of it that
// frame the mean of means (MMM) and MMM +/- 0.5 in a survey.
//
// Layout: any number of sheets; in every sheet the first row is a heading;
// the data columns are, from the left, draft (m), displacement (t), TPC
// (t/cm), LCF (m) and MTC (t*m/cm), drafts ascending. Columns without any
// number (a text column) are passed over, so the next numeric column takes
// their place. The table is read by rows: every data row must hold a number
// in each of the five columns, else the whole table is refused, so values
// are never shifted against their drafts.
#include "io/xlsx_reader.h"

#include <QString>
#include <optional>
#include <vector>

namespace orrin {

struct HydrostaticRow {
    double draft = 0, displacement = 0, tpc = 0, lcf = 0, mtc = 0;
};

struct HydrostaticTable {
    std::vector<HydrostaticRow> rows;
    QString error;  // empty when the table was read
    explicit operator bool() const { return error.isEmpty(); }
};

HydrostaticTable readHydrostaticTable(const XlsxWorkbook &workbook);
HydrostaticTable readHydrostaticTable(const QString &path);

// The two table rows around a draft: the last one whose draft is <= value and
// the first one whose draft is >= value (the same row when value is a table
// draft). None when the value lies outside the table.
struct DraftBracket {
    HydrostaticRow lower, upper;
};
std::optional<DraftBracket> bracketDraft(const std::vector<HydrostaticRow> &rows, double value);

// What applying the table fills in a survey. A block is filled only from
// its own bracket; `error` names the first block whose draft lies outside
// the table, and the blocks after it are not filled.
struct HydrostaticFill {
    std::optional<DraftBracket> mmm, mmmPlusHalf, mmmMinusHalf;
    QString error;
};
HydrostaticFill fillFromHydrostaticTable(const std::vector<HydrostaticRow> &rows, double mmm, double mmmPlusHalf,
                                         double mmmMinusHalf);

}  // namespace orrin
