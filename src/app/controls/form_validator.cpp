#include "app/controls/form_validator.h"

#include "app/controls/app_input_field.h"

namespace orrin {

bool validateFields(const QList<AppInputField *> &fields) {
    bool ok = true;
    for (AppInputField *f : fields)
        if (f && !f->validate()) ok = false;
    return ok;
}

bool validateForm(QWidget *form) {
    if (!form) return true;
    return validateFields(form->findChildren<AppInputField *>());
}

}  // namespace orrin
