#pragma once
// Saving a finished report into a folder that the user picks.
#include <QByteArray>
#include <QString>
#include <functional>

namespace orrin {

// Asks the user for a folder; an empty text means the user cancelled.
using FolderChooser = std::function<QString()>;

// The system's folder chooser, opening in the folder of the last file dialog
// (else the documents folder), with its own title and buttons.
FolderChooser systemFolderChooser();

// The chooser saveReportPdf asks when it is given none: the system's one,
// unless another was installed (tests install one that answers for the user).
FolderChooser reportFolderChooser();
// Installs `chooser`; an empty function restores the system's chooser.
void setReportFolderChooser(FolderChooser chooser);

// Installs a chooser for the life of the object and restores the earlier one.
class ScopedReportFolderChooser {
public:
    explicit ScopedReportFolderChooser(FolderChooser chooser);
    ~ScopedReportFolderChooser();
    ScopedReportFolderChooser(const ScopedReportFolderChooser &) = delete;
    ScopedReportFolderChooser &operator=(const ScopedReportFolderChooser &) = delete;

private:
    FolderChooser previous_;
};

// `folder`/`name`.pdf, with the name made safe first: no path separators,
// no "..", no character a file system refuses. A name can never leave the folder.
QString reportFilePath(const QString &folder, const QString &name);

// Saves `bytes` (a finished PDF) as `name` + ".pdf" in a folder asked of
// `chooser` (of reportFolderChooser() when none is given). Nothing is asked
// when there are no bytes. A file of that name is kept: the new report takes
// the next free name (reportFilePath). The file is written atomically, so a
// failed write leaves nothing half-written behind. On success
// shows the toast "The file was successfully saved" and returns the path;
// a cancel or a failure returns an empty text and shows nothing.
QString saveReportPdf(const QString &name, const QByteArray &bytes, const FolderChooser &chooser = {});

}  // namespace orrin
