#include "modules/draft_survey/port_form_sheet.h"

#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/draft_survey/port_controller.h"

namespace orrin {

namespace {
NameFormSheetOptions portSheet(const QString &title, DraftSurveyPortController *controller) {
    NameFormSheetOptions o;
    o.title = title;
    o.fieldLabel = t("title_port_form");
    o.buttonText = t("draft_survey_calc_port_save");
    o.text = &controller->titleText;
    o.sheetName = QStringLiteral("portFormSheet");
    o.fieldName = QStringLiteral("portTitle");
    o.buttonName = QStringLiteral("savePort");
    return o;
}
}  // namespace

// The controller is registered with the sheet as its owner before the form
// is built over its name field.
PortFormSheet::PortFormSheet(const QString &title, QWidget *parent)
    : PortFormSheet(title, ControllerRegistry::instance().put<DraftSurveyPortController>(this), parent) {}

PortFormSheet::PortFormSheet(const QString &title, DraftSurveyPortController *controller, QWidget *parent)
    : NameFormSheet(portSheet(title, controller), parent), controller_(controller) {}

PortFormSheet::~PortFormSheet() { ControllerRegistry::instance().releaseOwner(this); }

}  // namespace orrin
