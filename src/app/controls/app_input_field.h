#pragma once
// The form field of every form: an outlined text field with a floating
// label, an optional leading icon, an optional required message and, for
// numbers, the numeric input rules and a bound observable number.
//
// A screen builds it from options (designated initialisers in declaration order):
//   new AppInputField({.label = "Draft", .hint = "Draft", .isNumeric = true,
//                      .boundNumber = &ctrl->draft, .textController = &ctrl->draftText});
// or, for the usual numeric calculator input whose label is also its hint:
//   AppInputField::numeric("Draft", &ctrl->draft, &ctrl->draftText);
#include "app/controls/corner_radii.h"
#include "app/controls/icon_font.h"
#include "app/controls/numeric_input.h"
#include "app/controls/text_field_controller.h"
#include "app/ui/observable.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace orrin {

enum class KeyboardKind { Text, Multiline, Number, Phone, Email };

struct AppInputFieldOptions {
    QString label;
    QString hint;
    // When given, an empty text fails validation with this message.
    std::optional<QString> requiredMessage;
    // Numeric input rules: length limit (numericMaxLength, 8 when absent),
    // "," to ".", only digits, "-" and ".".
    bool isNumeric = false;
    // The bound number is a whole number.
    bool isInteger = false;
    // Receives the parsed text on every user edit (0 for an empty text).
    ObservableDouble *boundNumber = nullptr;
    ObservableInt *boundInteger = nullptr;
    // Holds the text; absent: the field keeps its own.
    TextFieldController *textController = nullptr;
    std::optional<int> numericMaxLength;
    std::optional<int> maxLength;
    // Free text (no numeric input): absent, the field is one line of text
    // that wraps and grows as it gets long; more than one, it shows that
    // many lines, takes new lines and longer text scrolls; 1, a single-line
    // field. Numeric fields are one line.
    //
    // In a one-line field Enter never starts a new line: it submits
    // (returnPressed) or, with nothing listening, moves on to the next
    // field; a line break pasted or dropped in becomes a space; and the
    // text reaches its controller without the blanks around it (a text of
    // blanks only stays as typed).
    std::optional<int> maxLines;
    // A one-line field hands its text to the controller as typed, blanks
    // around it included (a display name that is not stored).
    bool keepOuterBlanks = false;
    std::optional<IconGlyph> prefixIcon;
    std::optional<KeyboardKind> keyboardKind;
    QMargins contentPadding{7, 18, 7, 18};
    std::optional<CornerRadii> cornerRadii;
    bool centerText = false;
    // Draws the label in the theme's text colour (black, or white in the dark
    // theme) instead of grey.
    bool labelInTextColor = false;
    // The message of a numeric text that does not read as a number ("Enter
    // a valid number" when absent).
    std::optional<QString> unparsableMessage;
    // What assistive technology calls the field when its label alone does
    // not say it (a grid cell: "DISPL, mt upper"); absent: the label, or the
    // hint when there is no label.
    QString accessibleName;
};

class AppInputField : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool invalid READ isInvalid NOTIFY invalidChanged)
public:
    explicit AppInputField(const AppInputFieldOptions &options, QWidget *parent = nullptr);
    ~AppInputField() override;
    // A numeric field whose label and hint are `label`.
    static AppInputField *numeric(const QString &label, ObservableDouble *bound,
                                  TextFieldController *text = nullptr, QWidget *parent = nullptr);

    const AppInputFieldOptions &options() const { return options_; }
    QString label() const { return options_.label; }
    QString text() const;
    // Sets the text from code: the bound number is not touched.
    void setText(const QString &text);
    void clear() { setText(QString()); }

    // Runs the field's validator: shows the message under the field and
    // returns false when the field fails. A numeric text that does not read
    // as a number always fails; an empty text fails when a required message
    // is given; any other text (blanks included) passes.
    bool validate();
    // The message shown under the field ("" when none).
    QString errorText() const { return errorText_; }
    void clearError();
    // True while the field shows a message or holds a number that does not parse.
    bool isInvalid() const { return !errorText_.isEmpty() || unparsable_; }
    // The text does not read as a number (only for fields with a bound number).
    bool hasUnparsableNumber() const { return unparsable_; }

    // The editor inside: a QLineEdit for numbers and single-line fields, else
    // a QPlainTextEdit (lineEdit() is then null).
    QWidget *editor() const;
    QLineEdit *lineEdit() const { return line_; }
    QPlainTextEdit *plainTextEdit() const { return multi_; }
    QLabel *errorLabel() const { return error_; }
    // Free text with a length limit: the count against it ("120/520") under
    // the field, and the note shown while an edit went past the limit.
    QLabel *counterLabel() const { return counter_; }
    QLabel *limitNote() const { return limitNote_; }
    // The outlined box (editor and label) above the message.
    QWidget *outline() const { return frame_; }

    // Whether the label floats on the outline (focus or text).
    bool labelFloats() const;

signals:
    // Every change of the text by the user, after the input rules.
    void textEdited(const QString &text);
    // Enter in a one-line free-text field.
    void returnPressed();
    void invalidChanged(bool invalid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class InputFrame;
    void onUserEdit(const QString &text);
    void applyToBound(const QString &text);
    void setEditorText(const QString &text);
    void setUnparsable(bool v);
    void setErrorText(const QString &text);
    void updatePlaceholder();
    void rememberValue();
    void enforceMultiLineRules();
    void updateCounter(bool refused);
    // A growing field's editor takes the height of its laid-out text.
    void fitToText();
    InputRules inputRules() const;
    void updateInvalidProperty(bool before);
    bool isNumberField() const;
    // Free text in a growing editor that stays one line.
    bool isOneLine() const;
    // The text as the controller keeps it.
    QString storedText(const QString &text) const;
    // Line breaks become spaces (one-line fields); true when it changed the text.
    bool joinLines();
    bool hasFocusInside() const;

    AppInputFieldOptions options_;
    QWidget *frame_ = nullptr;
    QLineEdit *line_ = nullptr;
    QPlainTextEdit *multi_ = nullptr;
    QLabel *error_ = nullptr;
    QLabel *icon_ = nullptr;
    QLabel *counter_ = nullptr;
    QLabel *limitNote_ = nullptr;
    QPointer<TextFieldController> controller_;
    QString errorText_;
    EditingValue lastValue_;  // the editor's text and selection before the next edit
    bool unparsable_ = false;
    bool settingText_ = false;
    int lineHeight_ = 0;
};

}  // namespace orrin
