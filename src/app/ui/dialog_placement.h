#pragma once
// Where a hosted dialog sits in its window and how big it is.
class QDialog;

namespace orrin::dialog_host {

// Sizes a dialog to its content (never below its size at opening), within
// the window, centred over what it stands for, and inside the window. A
// bottom sheet takes the window's bottom edge, full width (at most 1170).
void place(QDialog *d);

}  // namespace orrin::dialog_host
