#pragma once
// Dialogs and bottom sheets. Both are QDialogs opened window-modal without a
// nested event loop; the host keeps them in opening order so the back action
// closes the top one.
//
// The host gives every dialog the application's surface: a frameless window
// drawn as a rounded panel (radius 16; a sheet rounds its top corners only)
// with a 1-pixel edge and a soft shadow, in the theme's dialog colour, over a
// scrim that dims the window below while any dialog is open. A dialog that
// must keep its own colour sets the property "surfaceColor" (a QColor)
// before it is opened. The host adds the shadow's room to the dialog's
// layout margins.
#include <QColor>
#include <QDialog>

namespace orrin {

class DialogHost {
public:
    // Room around the panel for its shadow, added to the layout's margins.
    static constexpr int kShadow = 12;
    static constexpr int kRadius = 16;

    // Shows `dialog` (deleted when it closes) and keeps it on the stack.
    static void open(QDialog *dialog);
    // Like open(), placed beside `anchor` (below it when there is room, else
    // above, else at the side) so that it does not cover it.
    static void openNear(QDialog *dialog, QWidget *anchor);
    // A bottom sheet: the dialog sits at the bottom of the window, full width.
    static void openSheet(QDialog *sheet);
    static QDialog *top();
    static int count();
    // Closes the top dialog or sheet (reject); false when none is open.
    static bool closeTop();
    static void closeAll();

    // The colours of the surface in the theme in effect.
    static QColor surfaceColor();
    static QColor edgeColor();
    // The scrim over `window` while dialogs are open (nullptr when none).
    static QWidget *scrim(QWidget *window);
};

}  // namespace orrin
