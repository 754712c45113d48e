#include "reports/report_saving.h"

#include <QDir>
#include <QSaveFile>

#include "app/ui/file_dialogs.h"
#include "app/ui/overlays.h"
#include "app/ui/picked_files.h"
#include "core/paths.h"

namespace orrin {

namespace {
FolderChooser &installedChooser() {
    static FolderChooser chooser;
    return chooser;
}
}  // namespace

FolderChooser systemFolderChooser() {
    // Opens in the folder of the last file dialog, else the documents folder.
    return [] {
        const QString folder = chooseExistingFolder(fileDialogFolder(documentsDir()));
        rememberFileDialogFolder(folder);
        return folder;
    };
}

FolderChooser reportFolderChooser() {
    const FolderChooser &installed = installedChooser();
    return installed ? installed : systemFolderChooser();
}

void setReportFolderChooser(FolderChooser chooser) { installedChooser() = std::move(chooser); }

ScopedReportFolderChooser::ScopedReportFolderChooser(FolderChooser chooser) : previous_(installedChooser()) {
    setReportFolderChooser(std::move(chooser));
}

ScopedReportFolderChooser::~ScopedReportFolderChooser() { setReportFolderChooser(std::move(previous_)); }

QString reportFilePath(const QString &folder, const QString &name) {
    // Two reports of one day (two ships, two ports) share a name: the later
    // one takes "name (1).pdf" rather than replacing the earlier one.
    return freeFilePath(folder, safeFileName(name + QStringLiteral(".pdf")));
}

QString saveReportPdf(const QString &name, const QByteArray &bytes, const FolderChooser &chooser) {
    if (bytes.isEmpty()) return {};
    const QString folder = chooser ? chooser() : reportFolderChooser()();
    if (folder.isEmpty()) return {};
    if (!QDir(folder).exists()) return {};

    const QString path = reportFilePath(folder, name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return {};
    }
    if (!file.commit()) return {};
    Toasts::success(QStringLiteral("The file was successfully saved"));
    return path;
}

}  // namespace orrin
