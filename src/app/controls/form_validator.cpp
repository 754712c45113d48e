/*
 * Checks input fields and gathers one overall result: validateForm collects the fields beneath a
 * widget, and validateFields asks each in turn, then focuses the first visible failure.
 */
#include "app/controls/form_validator.h"

#include "app/controls/app_input_field.h"

namespace orrin {

bool validateFields(const QList<AppInputField *> &fields) {
    bool ok = true;
    AppInputField *firstRefused = nullptr;
    for (AppInputField *f : fields) {
        // Null entries count as passed.
        if (!f || f->validate()) continue;
        ok = false;
        // A hidden field that fails still makes the result false, but the focus goes to a visible
        // one.
        if (!firstRefused && f->isVisible()) firstRefused = f;
    }
    // The user lands on the first field to put right.
    if (firstRefused && firstRefused->editor()) firstRefused->editor()->setFocus(Qt::OtherFocusReason);
    return ok;
}

bool validateForm(QWidget *form) {
    if (!form) return true;
    return validateFields(form->findChildren<AppInputField *>());
}

}  // namespace orrin
