#pragma once
// Validation of a form before its action runs: every AppInputField is asked
// (none is skipped after a failure, so each shows its own message), also the
// fields of panels that are hidden at the moment (stepper steps, closed panels).
#include <QList>

class QWidget;

namespace orrin {

class AppInputField;

// True when every field passes; otherwise the focus goes to the first
// refused field on screen.
bool validateFields(const QList<AppInputField *> &fields);
// Validates every AppInputField inside `form` (visible or not).
bool validateForm(QWidget *form);

}  // namespace orrin
