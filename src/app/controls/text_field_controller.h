#pragma once
// The text of a form field, owned by a screen's controller. The controller
// reads and clears it; the AppInputFields built over it show it and write
// the user's edits into it. Text set here by code reaches the fields but
// never their bound numbers.
#include <QObject>
#include <QString>

namespace orrin {

class TextFieldController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString text() const { return text_; }
    // Sets the text from code: the fields show it; their change handlers do not run.
    void setText(const QString &text);
    void clear() { setText(QString()); }

    // Called by a field when the user changed its text.
    void setTextFromUser(const QString &text);

signals:
    // byUser is true for edits typed (or pasted) into a field.
    void textChanged(const QString &text, bool byUser);

private:
    QString text_;
};

}  // namespace orrin
