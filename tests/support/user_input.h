#pragma once
// Input that QTest does not offer: a mouse wheel turned over a widget, and
// the actions assistive technology runs on a control.
#include <QString>
#include <QStringList>

class QWidget;

namespace orrin::testing {

// Turns the wheel `notches` steps (positive: towards the user, the page
// moves down) over the middle of `w`, delivered as the window system's
// wheel is: to `w` first, and on to each parent while none accepts it.
// Returns the widget that took it, or nullptr.
QWidget *turnWheel(QWidget *w, int notches);

// The actions the accessibility interface of `w` offers.
QStringList accessibleActions(QWidget *w);
// Runs one of them ("Toggle", "Press", "SetFocus", ...), as a screen reader
// or voice control does; false when `w` does not offer it.
bool runAccessibleAction(QWidget *w, const QString &action);

// What assistive technology reads as the name and as the value of `w`.
QString accessibleNameOf(QWidget *w);
QString accessibleValueOf(QWidget *w);

}  // namespace orrin::testing
