/*
 * Turns one workbook pick, made through an installed function or the system dialog, into the path
 * of a copy or into nothing. Two function-local statics hold the shared state: the installed
 * picker and the last dialog folder. The system pick reads that folder before it opens and updates
 * it afterwards, so one pick sets where the next starts; an installed picker bypasses this.
 */
#include "app/ui/picked_files.h"

#include "app/translations/app_translations.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/overlays.h"
#include "core/paths.h"
#include "io/picked_file_copy.h"

#include <QDir>
#include <QFileInfo>

namespace orrin {

namespace {
XlsxFilePicker &installedPicker() {
    static XlsxFilePicker picker;
    return picker;
}

QString &lastFolder() {
    static QString folder;
    return folder;
}

QString systemPick(QWidget *parent) {
    const QString path =
        chooseFileToOpen(fileDialogFolder(downloadsDir()), QStringLiteral("Excel workbook (*.xlsx)"), parent);
    rememberFileDialogFolder(path);
    return path;
}
}  // namespace

QString fileDialogFolder(const QString &fallback) {
    const QString &last = lastFolder();
    // The remembered folder may have vanished since the last dialog, so it is tested again at
    // every call.
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    if (!fallback.isEmpty() && QFileInfo(fallback).isDir()) return fallback;
    return QDir::homePath();
}

void rememberFileDialogFolder(const QString &path) {
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    // Both /data/a.xlsx and the folder /data are remembered as /data.
    lastFolder() = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

void forgetFileDialogFolder() { lastFolder().clear(); }

QString pickXlsxFile(QWidget *parent) {
    const XlsxFilePicker &picker = installedPicker();
    return picker ? picker(parent) : systemPick(parent);
}

std::optional<QString> pickAndCopyXlsxFile(QWidget *parent) {
    const QString picked = pickXlsxFile(parent);
    if (picked.isEmpty()) return std::nullopt;
    const PickedFileCopy copy = copyPickedFileToDocuments(picked);
    if (!copy) {
        Snackbars::show(t("apply_error"), t("apply_error_desc") + QStringLiteral(" - ") + copy.error,
                        MessageKind::Error);
        return std::nullopt;
    }
    return copy.path;
}

void setXlsxFilePicker(XlsxFilePicker picker) { installedPicker() = std::move(picker); }

// previous_ takes its copy before the body installs the new picker, so nested scopes unwind
// correctly in reverse order.
ScopedXlsxFilePicker::ScopedXlsxFilePicker(XlsxFilePicker picker) : previous_(installedPicker()) {
    setXlsxFilePicker(std::move(picker));
}

ScopedXlsxFilePicker::~ScopedXlsxFilePicker() { setXlsxFilePicker(std::move(previous_)); }

}  // namespace orrin
