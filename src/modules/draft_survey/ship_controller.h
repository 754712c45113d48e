#pragma once
// The state of the add-ship form; the ship list registers it, so the add
// page works on the list's instance and keeps what was typed while the list
// stays open.
#include "modules/draft_survey/ship_form_controller.h"

namespace orrin {

class DraftSurveyShipController : public ShipFormController {
    Q_OBJECT
public:
    using ShipFormController::ShipFormController;

    // Stores a new ship built from the form under a new key and id, then
    // empties the form. False, with nothing stored or emptied, when the form
    // does not pass checkForm or the box refuses the write (an error toast
    // then says why).
    bool addShip();
};

}  // namespace orrin
