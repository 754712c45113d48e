#pragma once
// The bottom sheet of a port form: a title, the port-name field and the
// save button, 210 high. The add and the edit form differ in their title
// and their save. The sheet works on the registered DraftSurveyPortController
// (the port list's); without one it registers its own, released when the
// sheet goes.
#include <QDialog>

namespace orrin {

class AppInputField;
class ColoredButton;
class DraftSurveyPortController;

class PortFormSheet : public QDialog {
    Q_OBJECT
public:
    ~PortFormSheet() override;

    DraftSurveyPortController *controller() const { return controller_; }
    QString title() const { return title_; }
    AppInputField *nameField() const { return name_; }
    ColoredButton *saveButton() const { return save_; }

    // The save button: checks the name, saves and closes the sheet.
    void save();

protected:
    PortFormSheet(const QString &title, QWidget *parent);
    // Stores the port; false when nothing was stored.
    virtual bool store() = 0;

private:
    void restyle();
    DraftSurveyPortController *controller_;
    QString title_;
    AppInputField *name_;
    ColoredButton *save_;
};

}  // namespace orrin
