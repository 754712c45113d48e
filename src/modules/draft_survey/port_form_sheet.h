#pragma once
// The bottom sheet of a port form: a title, the port-name field and the
// save button (NameFormSheet). The add and the edit form differ in their
// title and their save. The sheet works on the registered
// DraftSurveyPortController (the port list's); without one it registers its
// own, released when the sheet goes.
#include "app/controls/name_form_sheet.h"

namespace orrin {

class DraftSurveyPortController;

class PortFormSheet : public NameFormSheet {
    Q_OBJECT
public:
    ~PortFormSheet() override;

    DraftSurveyPortController *controller() const { return controller_; }

protected:
    PortFormSheet(const QString &title, QWidget *parent);

private:
    PortFormSheet(const QString &title, DraftSurveyPortController *controller, QWidget *parent);
    DraftSurveyPortController *controller_;
};

}  // namespace orrin
