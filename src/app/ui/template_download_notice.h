#pragma once
// A spreadsheet template downloaded into the user's downloads folder, with
// the snackbar that says how it went: the name the file was written under
// (a taken name is never replaced: "Volume (1).xlsx"), or why nothing was
// written.
#include <QString>

namespace orrin {

// Writes the resource `resourcePath` as `fileName` (or the next free name)
// and shows the snackbar. `sameNameMessage`, when given, is the snackbar's
// text for a file written under `fileName` itself.
void downloadTemplateWithNotice(const QString &resourcePath, const QString &fileName,
                                const QString &sameNameMessage = QString());

}  // namespace orrin
