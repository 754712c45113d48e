#pragma once
// The state of the edit-ship form. It belongs to the edit page: each
// opening starts afresh and loads the ship stored under `shipKey` once the
// page's first frame is up.
#include "modules/draft_survey/ship_form_controller.h"

namespace orrin {

class DraftSurveyShipEditController : public ShipFormController {
    Q_OBJECT
public:
    using ShipFormController::ShipFormController;

    Observable<qint64> id{0};
    Observable<QString> shipKey;

    // The ready hook: loadShipForEdit.
    void onReady() override { loadShipForEdit(); }

    // Fills the form from the ship under `shipKey`; without one the form
    // keeps its initial values.
    void loadShipForEdit();
    // True once a stored ship was loaded.
    bool hasLoadedShip() const { return loaded_; }

    // Rewrites the ship under `key` from the form, keeping the loaded id and
    // stamping `created` anew, then empties the text fields. False, with
    // nothing stored, when the form does not pass checkForm, when no ship was
    // loaded or the key no longer holds one (it was deleted meanwhile), or
    // when the box refuses the write (an error toast then says why).
    bool updateShip(const QString &key);

    // Deletes the ship under `key` (and compacts the box). False when the
    // box refuses (an error toast says why).
    bool deleteShip(const QString &key);

private:
    bool loaded_ = false;
};

}  // namespace orrin
