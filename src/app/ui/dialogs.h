#pragma once
// Dialogs and bottom sheets. Both are QDialogs shown inside the application
// window, without a nested event loop; the host keeps them in opening order
// so the back action closes the top one.
//
// A hosted dialog is a child of the window (never a window of its own, so
// it needs no compositor), drawn as a rounded panel (radius 10; a sheet
// rounds its top corners only) with a 1-pixel edge and a soft shadow, in the
// theme's dialog colour. Under the top dialog a scrim covers the whole window
// (the pages, the app bar, their buttons and the dialogs below) and takes
// every click meant for them; toasts and snackbars stay above it all.
// Focus goes into the dialog when it opens, Tab and Backtab stay inside it,
// Escape closes it, and the focus returns to the opener when it closes.
// A dialog with no accessible name of its own is named by its title.
//
// A dialog that must keep its own colour sets the property "surfaceColor"
// (a QColor) before it is opened. The host adds the shadow's room to the
// dialog's layout margins. A dialog is never taller than its window: one
// that may not fit holds its body in a DialogBody (dialog_body.h), which
// scrolls while its title and buttons stay in view.
//
// The parts: dialog_stack (the open dialogs), dialog_scrim (the scrim and
// the window's layers), dialog_placement, dialog_panel (the painted panel),
// focus_history (who had the focus before a dialog took it).
#include <QColor>
#include <QDialog>
#include <QRect>

namespace orrin {

class DialogHost {
public:
    // Room around the panel for its shadow, added to the layout's margins.
    static constexpr int kShadow = 12;
    static constexpr int kRadius = 10;

    // Shows `dialog` (deleted when it closes) centred in the window and keeps
    // it on the stack.
    static void open(QDialog *dialog);
    // Like open(), centred over what `anchor` belongs to: the dialog that
    // holds it, else the window (a picker opened from a field).
    static void openNear(QDialog *dialog, QWidget *anchor);
    // A bottom sheet: the dialog sits at the bottom of the window, full width.
    static void openSheet(QDialog *sheet);
    static QDialog *top();
    static int count();
    // Asks the top dialog or sheet to close (reject); false when none is
    // open. A dialog leaves the stack when it is hidden: one whose reject()
    // keeps it open stays on top, over its scrim.
    static bool closeTop();
    // Closes the dialogs from the top down; stops at one that stays open.
    static void closeAll();

    // The colours of the surface in the theme in effect.
    static QColor surfaceColor();
    static QColor edgeColor();
    // The scrim over `window` while dialogs are open (nullptr when none).
    static QWidget *scrim(QWidget *window);
    // The title area of the top dialog or sheet of `window`, in the window's
    // coordinates: its panel from the top edge down to its body (a
    // DialogBody), or else down to the first item of its layout. Empty when
    // no dialog is open there.
    static QRect titleArea(QWidget *window);
};

}  // namespace orrin
