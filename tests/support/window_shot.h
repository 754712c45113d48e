#pragma once
// A picture of a window as the user sees it: the window (with the scrim a
// dialog lays over it) and every dialog of it drawn where it stands.
#include <QImage>

class QWidget;

namespace orrin::testing {

// The window with its open dialogs and sheets on top, those opened from a
// dialog (a picker) above it.
QImage windowWithDialogs(QWidget *window);

}  // namespace orrin::testing
