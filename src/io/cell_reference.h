#pragma once
// Cell references in the A1 style of spreadsheets ("A3", "XFD1048576"),
// turned into 0-based row and column indices and back.
#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

namespace orrin {

// The largest sheet a workbook can describe.
inline constexpr int kXlsxMaxRows = 1048576;
inline constexpr int kXlsxMaxColumns = 16384;

struct CellReference {
    int row = 0;     // 0-based: "A3" is row 2
    int column = 0;  // 0-based: "C1" is column 2
    bool operator==(const CellReference &) const = default;
};

// "A3" -> {row 2, column 0}. Letters (either case, at most three) then a
// row number without sign or leading zero; anything else, and any reference
// beyond XFD1048576, gives none.
std::optional<CellReference> parseCellReference(QStringView text);
std::optional<CellReference> parseCellReference(std::string_view text);

// 0 -> "A", 25 -> "Z", 26 -> "AA"; empty for a column outside the sheet.
QString columnLetters(int column);

// {row 2, column 0} -> "A3".
QString cellReferenceText(int row, int column);

}  // namespace orrin
