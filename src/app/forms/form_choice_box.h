#pragma once
// The drop-down of a form: its caption and the outline it shares with the
// form's text fields.
#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace orrin {

// The caption over the drop-down: 12 px grey, 12 in from the left; it keeps
// its height while its text is empty.
QLabel *formChoiceCaption(const QString &text, QWidget *parent);

// The outline of the form fields: 1 px light grey, radius 16, blue while
// focused, red while the field's message shows ("invalid" property); 52
// high, the hand cursor, `placeholder` while nothing is chosen.
void styleFormChoiceBox(QComboBox *combo, const QString &placeholder);

}  // namespace orrin
