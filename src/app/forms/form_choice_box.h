#pragma once
// The drop-down of a form: a caption over it, the combo box with the outline
// it shares with the form's text fields, and a message under it.
//
// - The caption (12 px grey, in a shade that reads on the theme's surfaces,
//   12 in from the left) shows the label once a
//   choice is shown and keeps its height while empty; before, the combo
//   box's placeholder says the label.
// - The outline: 1 px light grey, radius 16, blue while focused, the theme's
//   error outline while a message shows; 52 high, the hand cursor, an arrow
//   at its end that lets clicks through to the box.
// - The message takes the theme's message colour, follows a theme switch,
//   and is hidden while empty.
#include "app/controls/app_combo_box.h"

#include <QWidget>

class QLabel;

namespace orrin {

class FormChoiceBox : public QWidget {
    Q_OBJECT
public:
    explicit FormChoiceBox(const QString &label, QWidget *parent = nullptr);

    AppComboBox *comboBox() const { return combo_; }
    QLabel *caption() const { return caption_; }
    QLabel *messageLabel() const { return message_; }
    QLabel *arrow() const { return arrow_; }
    QString label() const { return label_; }

    // Shows `choice` (none when empty or not in the list) without emitting chosen().
    void showChoice(const QString &choice);
    // The message under the box; an empty one hides it and clears the error outline.
    void setMessage(const QString &message);
    QString message() const;

signals:
    // The user (or a program through the combo box) chose the item `text`.
    void chosen(const QString &text);

private:
    void restyle();
    void showCaption();
    QString label_;
    QLabel *caption_;
    AppComboBox *combo_;
    QLabel *arrow_;
    QLabel *message_;
};

}  // namespace orrin
