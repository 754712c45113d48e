#pragma once
// Keeping a copy of a spreadsheet the user picked: the imports read the copy
// in the documents folder, so the user may move or delete the original.
#include <QString>

namespace orrin {

struct PickedFileCopy {
    QString path;   // the copy, set when it was made
    QString error;  // why no copy was made, else empty
    explicit operator bool() const { return error.isEmpty(); }
};

// The name of a copy made at `now`: day, month, four-digit year, hour,
// minute and second as digits, "_" and the picked file's own name made safe
// for any file system ("07032025101530_Hydrostatic.xlsx").
QString pickedFileCopyName(const QString &pickedFileName);

// Copies `pickedPath` into the documents folder (created when missing) under
// pickedFileCopyName. A copy never replaces a file: when the name is taken,
// a counter is added ("07032025101530_Hydrostatic (1).xlsx"). Writes the
// console line "PATH FILE - " + the copy's path.
PickedFileCopy copyPickedFileToDocuments(const QString &pickedPath);

}  // namespace orrin
