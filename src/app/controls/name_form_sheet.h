#pragma once
// The bottom sheet of a one-field record form (a ship's or a port's name, a
// new tank's name): a heading, the required name field over the form's text
// field and the save button, at least 210 high. The button checks the field
// ("Obligatory field" under it when empty), runs the form's store and closes
// the sheet once something was stored.
#include <QDialog>

namespace orrin {

class AppInputField;
class ColoredButton;
class TextFieldController;

struct NameFormSheetOptions {
    QString title;       // the heading
    QString fieldLabel;  // the field's label and hint
    QString buttonText;
    TextFieldController *text = nullptr;  // the controller's name field
    // Object names of the sheet, its field and its button.
    QString sheetName = QStringLiteral("nameFormSheet");
    QString fieldName = QStringLiteral("nameField");
    QString buttonName = QStringLiteral("saveName");
};

class NameFormSheet : public QDialog {
    Q_OBJECT
public:
    QString title() const { return title_; }
    AppInputField *nameField() const { return name_; }
    ColoredButton *saveButton() const { return save_; }

    // The save button: checks the name, stores and closes the sheet.
    void save();

protected:
    NameFormSheet(const NameFormSheetOptions &options, QWidget *parent);
    // Stores the record; false when nothing was stored (the sheet stays).
    virtual bool store() = 0;

private:
    void restyle();
    QString title_;
    AppInputField *name_;
    ColoredButton *save_;
};

}  // namespace orrin
