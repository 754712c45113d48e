/*
 * Plugs the creation of a port into the shared port sheet, whose save calls store() and closes
 * only on true.
 */
#include "modules/draft_survey/port_add_form.h"

#include "app/translations/app_translations.h"
#include "modules/draft_survey/port_controller.h"

namespace orrin {

DraftSurveyPortAddForm::DraftSurveyPortAddForm(qint64 shipId, QWidget *parent)
    : PortFormSheet(t("draft_survey_calc_port_add"), parent), shipId_(shipId) {}

bool DraftSurveyPortAddForm::store() { return controller()->addPort(shipId_); }

}  // namespace orrin
