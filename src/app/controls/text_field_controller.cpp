/*
 * Stores one text and emits textChanged only on a real change, which stops echoes between fields
 * and controller.
 */
#include "app/controls/text_field_controller.h"

namespace orrin {

void TextFieldController::setText(const QString &text) {
    if (text_ == text) return;
    text_ = text;
    emit textChanged(text_, false);
}

void TextFieldController::setTextFromUser(const QString &text) {
    if (text_ == text) return;
    text_ = text;
    emit textChanged(text_, true);
}

}  // namespace orrin
