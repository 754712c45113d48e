#pragma once
// The dimmed layer under the top dialog of a window, and the order of the
// window's layers from the bottom: its content, the dialogs below the top
// one, the scrim, the top dialog, the toasts and snackbars.
class QWidget;

namespace orrin::dialog_host {

// Puts the layers of `window` back in order.
void restack(QWidget *window);
// Shows the scrim over every window that holds an open dialog (making it
// when `mayCreate`: only when a dialog opens, never while windows are going
// away) and removes the rest.
void updateScrims(bool mayCreate = false);
// Asks the overlay host of `window` to lay its toasts out anew (they keep
// off the top dialog's title).
void relayoutOverlays(QWidget *window);
// The scrim shown over `window`, or nullptr.
QWidget *visibleScrim(QWidget *window);

}  // namespace orrin::dialog_host
