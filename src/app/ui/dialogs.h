#pragma once
// Dialogs and bottom sheets. Both are QDialogs opened window-modal without a
// nested event loop; the host keeps them in opening order so the back action
// closes the top one.
#include <QDialog>

namespace orrin {

class DialogHost {
public:
    // Shows `dialog` (deleted when it closes) and keeps it on the stack.
    static void open(QDialog *dialog);
    // A bottom sheet: the dialog sits at the bottom of the window, full width.
    static void openSheet(QDialog *sheet);
    static QDialog *top();
    static int count();
    // Closes the top dialog or sheet (reject); false when none is open.
    static bool closeTop();
    static void closeAll();
};

}  // namespace orrin
