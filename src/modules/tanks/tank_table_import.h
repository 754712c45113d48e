#pragma once
// The tank tables of a ship's workbook: the volume table ("Volume"), the
// sounding-correction table ("Sounding") and the volume-by-trim table
// ("Volume_Trim"), read from the first sheet row by row, and the rows and
// trim columns of them that frame a tank's sounding and the true trim.
//
// Layouts (rows 1 and 2 are free for headings):
//   Volume:             from row 3 down, the first numeric column the
//                       soundings (rising), the next one their volumes.
//   Sounding, Volume_Trim: row 3 the trims, rising, in B3 to L3 (A3 a
//                       heading); from row 4 down column A the soundings
//                       (rising) and under each trim its column of values.
// A row that has a sounding must have a value in every value column and a
// value must stand beside a sounding, so a value is never shifted against
// its sounding; such a workbook is refused with the row that breaks it.
// Later sheets are read into the parsed columns but frame nothing.
#include "io/xlsx_reader.h"
#include "modules/tanks/tank_calc.h"

#include <QString>
#include <optional>
#include <vector>

namespace orrin {

enum class TankTableKind { VolumeTrim, Sounding, Volume };

// "Volume_Trim", "Sounding", "Volume": the template's and the kind's name.
QString tankTableKindText(TankTableKind kind);
std::optional<TankTableKind> tankTableKindFromText(const QString &text);

struct TankTable {
    std::vector<double> trims;       // the trim kinds: the trims of row 3, rising
    std::vector<double> soundings;   // rising
    // values[column][row]: one column per trim (the trim kinds) or the one
    // volume column (Volume), each as long as `soundings`.
    std::vector<std::vector<double>> values;
    // Every sheet's numeric columns from the first data row down, as listed
    // by numericColumns, the first sheet's first (what the controller keeps
    // as its parsed table).
    std::vector<std::vector<double>> parsedColumns;
    QString error;  // empty when the table can be used
    explicit operator bool() const { return error.isEmpty(); }
};

TankTable readTankTable(const XlsxWorkbook &workbook, TankTableKind kind);
// The workbook at `path`; a missing or unreadable file is an error.
TankTable readTankTable(const QString &path, TankTableKind kind);

// The places in a rising list that frame `value`: the same place twice when
// the list holds the value, else the last item below and the first above.
// None when the value lies outside the list (or the list is empty).
struct TableBracket {
    std::size_t lower = 0, upper = 0;
    bool exact() const { return lower == upper; }
};
std::optional<TableBracket> frameInList(const std::vector<double> &rising, double value);

// The grid cells an apply fills, or why it fills none.
template <class Cells>
struct TankTableFill {
    std::optional<Cells> cells;
    QString error;
    explicit operator bool() const { return cells.has_value(); }
};

// The volume table's two rows around the corrected sounding.
TankTableFill<TankVolumeTable> frameVolumeTable(const TankTable &table, double correctedSounding);
// A trim table's two rows around the sounding and its two columns around
// the true trim.
TankTableFill<TankTrimGrid> frameTrimTable(const TankTable &table, double sounding, double trueTrim);

}  // namespace orrin
