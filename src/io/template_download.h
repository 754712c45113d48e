#pragma once
// Writing a spreadsheet template of the application's resources into the
// user's downloads folder, without ever replacing a file that is there.
#include <QString>

namespace orrin {

struct TemplateDownload {
    enum class Status {
        Written,            // `path` holds the new file
        NoDownloadsFolder,  // the system names no downloads folder: nothing written
        Failed,             // `error` says why nothing was written
    };
    Status status = Status::Failed;
    QString path;
    QString error;
};

// Copies the resource `resourcePath` (":/assets/files/Hydrostatic.xlsx") into
// the downloads folder (created with its parents when missing) as
// `fileName`, or, when that name is taken, as the next free one
// ("Hydrostatic (1).xlsx", "Hydrostatic (2).xlsx", ...).
TemplateDownload downloadTemplateFile(const QString &resourcePath, const QString &fileName);

}  // namespace orrin
