#pragma once
// The system's file and folder choosers, as every part of the application
// opens them. Each is modal and blocks until the user answers. When it
// closes, the window it was opened from is activated again and the focus
// goes back to the control that had it (else into the top dialog): a
// keyboard user goes on with Tab, Return and Escape at once, also where no
// window manager hands the activation back.
#include <QString>

class QWidget;

namespace orrin {

// An existing folder, starting in `startFolder`; empty when cancelled.
// `from` is the widget the chooser stands for (else the focus widget).
QString chooseExistingFolder(const QString &startFolder, QWidget *from = nullptr);

// One existing file matching `nameFilter` ("Excel workbook (*.xlsx)"),
// starting in `startFolder`; empty when cancelled.
QString chooseFileToOpen(const QString &startFolder, const QString &nameFilter, QWidget *from = nullptr);

}  // namespace orrin
