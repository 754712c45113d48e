#include "app/ui/picked_files.h"

#include <QApplication>
#include <QFileDialog>

namespace orrin {

namespace {
XlsxFilePicker &installedPicker() {
    static XlsxFilePicker picker;
    return picker;
}

QString systemPick(QWidget *parent) {
    if (!parent) parent = QApplication::activeWindow();
    return QFileDialog::getOpenFileName(parent, QString(), QString(), QStringLiteral("Excel (*.xlsx)"));
}
}  // namespace

QString pickXlsxFile(QWidget *parent) {
    const XlsxFilePicker &picker = installedPicker();
    return picker ? picker(parent) : systemPick(parent);
}

void setXlsxFilePicker(XlsxFilePicker picker) { installedPicker() = std::move(picker); }

ScopedXlsxFilePicker::ScopedXlsxFilePicker(XlsxFilePicker picker) : previous_(installedPicker()) {
    setXlsxFilePicker(std::move(picker));
}

ScopedXlsxFilePicker::~ScopedXlsxFilePicker() { setXlsxFilePicker(std::move(previous_)); }

}  // namespace orrin
