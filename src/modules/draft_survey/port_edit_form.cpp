/*
 * Opens the shared port sheet on a stored port. The base constructor supplies the controller, so
 * the prefill can only follow it.
 */
#include "modules/draft_survey/port_edit_form.h"

#include "modules/draft_survey/port_controller.h"

namespace orrin {

DraftSurveyPortEditForm::DraftSurveyPortEditForm(const Port &port, QWidget *parent)
    : PortFormSheet(port.title, parent), port_(port) {
    controller()->prefillPortName(port.title);
}

bool DraftSurveyPortEditForm::store() {
    // A port without a box key has no entry to rewrite; the false keeps the sheet open.
    if (!port_.storedKey) return false;
    const QString key = port_.storedKey->isText() ? port_.storedKey->textValue() : port_.storedKey->toString();
    return controller()->updatePort(key, port_.id, port_.shipId);
}

}  // namespace orrin
