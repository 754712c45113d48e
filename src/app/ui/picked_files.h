#pragma once
// The open-file dialog of the spreadsheet imports: one .xlsx file. Tests
// install a picker that answers for the user.
#include <QString>
#include <functional>

class QWidget;

namespace orrin {

// Returns the picked file's path, or an empty text when the user cancelled.
using XlsxFilePicker = std::function<QString(QWidget *parent)>;

// Asks the installed picker, or the system's open-file dialog filtered to
// "*.xlsx" when none is installed.
QString pickXlsxFile(QWidget *parent = nullptr);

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
