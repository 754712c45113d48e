#pragma once
// The last few widgets that had the focus, newest last, noted from the
// application's start: a dialog that takes the focus while it is being
// built must still find who opened it.
class QWidget;

namespace orrin {

// Who had the focus before `inside` (a dialog, or any widget) took it: the
// focus widget when it lies outside `inside`, else the newest widget of the
// history outside it, else nullptr.
QWidget *focusBefore(QWidget *inside);

}  // namespace orrin
