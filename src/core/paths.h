#pragma once
// Folders of the user the application reads and writes.
#include <QString>

namespace orrin {

// The user's documents folder, where box files and the settings file live.
// setDocumentsDir overrides it (tests, and the --documents command-line option).
QString documentsDir();
void setDocumentsDir(const QString &dir);

// The user's downloads folder (spreadsheet templates are copied there).
QString downloadsDir();
void setDownloadsDir(const QString &dir);

// A file name that any file system can hold: characters Windows or Linux
// refuse, path separators and ".." are replaced by "_".
QString safeFileName(const QString &name);

// `dir`/`name`, or, when that exists, `dir`/"stem (1).ext", "stem (2).ext", ...
QString freeFilePath(const QString &dir, const QString &name);

}  // namespace orrin
