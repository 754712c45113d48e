#pragma once
// The open-file dialog of the spreadsheet imports: one .xlsx file. Tests
// install a picker that answers for the user.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace orrin {

// Returns the picked file's path, or an empty text when the user cancelled.
using XlsxFilePicker = std::function<QString(QWidget *parent)>;

// Asks the installed picker, or the system's open-file dialog filtered to
// "*.xlsx" when none is installed. The dialog opens in the folder of the
// last file dialog (fileDialogFolder), else in the downloads folder, where
// the templates are copied.
QString pickXlsxFile(QWidget *parent = nullptr);

// Lets the user pick an .xlsx file (pickXlsxFile) and copies it into the
// documents folder (copyPickedFileToDocuments). Returns the copy's path;
// none when the user cancelled, or when the copy failed (then the error
// snackbar has been shown).
std::optional<QString> pickAndCopyXlsxFile(QWidget *parent = nullptr);

// The folder a file dialog opens in: the last folder a file was picked from
// or saved to in this session, else `fallback` (the user's downloads or
// documents folder), never the folder the program was started from.
QString fileDialogFolder(const QString &fallback);
// Remembers the folder of `path` (a folder, or a file in it) for the next
// file dialog; an empty path changes nothing.
void rememberFileDialogFolder(const QString &path);
// Forgets the remembered folder (tests).
void forgetFileDialogFolder();

// Installs `picker`; an empty function restores the system's dialog.
void setXlsxFilePicker(XlsxFilePicker picker);

class ScopedXlsxFilePicker {
public:
    explicit ScopedXlsxFilePicker(XlsxFilePicker picker);
    ~ScopedXlsxFilePicker();
    ScopedXlsxFilePicker(const ScopedXlsxFilePicker &) = delete;
    ScopedXlsxFilePicker &operator=(const ScopedXlsxFilePicker &) = delete;

private:
    XlsxFilePicker previous_;
};

}  // namespace orrin
