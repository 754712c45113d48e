#pragma once
// Keeps the focused control in sight. Qt's scroll areas follow the focus on
// Tab only; here every way a control can take the focus counts: Tab, a click
// on a half-hidden field, a screen reader's SetFocus action, the window
// activated again, a program. Each scroll area around the focused widget
// scrolls it clear of its edges, the innermost first. While a mouse button
// is held nothing scrolls, so nothing moves under the pointer.
class QWidget;

namespace orrin {

// Starts following the focus for the whole application; calling it again
// does nothing. The pages with scroll areas call it when they are built.
void followFocusIntoView();

// Scrolls every scroll area around `widget` so that it shows whole (as much
// as fits), `margin` pixels clear of the viewport's top and bottom. The
// editor of a compound control (a field whose focus proxy it is) shows with
// the whole control around it.
void scrollIntoView(QWidget *widget, int margin = 16);

}  // namespace orrin
