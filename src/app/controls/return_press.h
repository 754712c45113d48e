#pragma once
// Return and Enter press a focused button, as Space does.
//
// Qt's buttons take Space always, but Return and Enter only as a dialog's
// default button (QPushButton's autoDefault): outside a dialog a focused
// button ignores them. pressOnReturn() makes `button` take Return and Enter
// (the main and the keypad key) while it has the focus: one press runs its
// click once; a held key that repeats runs it no more. A push button that
// already takes them itself (autoDefault or default in a dialog) is left to
// do so, so nothing runs twice; its held key does not repeat either.
class QAbstractButton;

namespace orrin {

void pressOnReturn(QAbstractButton *button);

}  // namespace orrin
