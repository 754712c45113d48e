/*
 * Loads, computes and stores the one record that a port's initial survey screen edits. onReady()
 * looks it up by port and remembers its key in editKey; saving rebuilds the record from the inputs
 * and adds it or puts it back under that key.
 */
#include "modules/draft_survey/initial_survey_controller.h"

#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"

namespace orrin {

InitialSurveyController::InitialSurveyController(QObject *parent) : SurveyControllerBase(parent) {
    if (auto box = openRecordBox<InitialSurvey>()) initialSurveyBox = box.value();
}

void InitialSurveyController::onReady() { loadInitialSurvey(); }

// The first record of the port wins. With no match or no open box, the inputs stay as they are.
void InitialSurveyController::loadInitialSurvey() {
    if (!initialSurveyBox.isValid()) return;
    for (const InitialSurvey &r : initialSurveyBox.values()) {
        if (!matchesSurveyPort(r)) continue;
        isEditing.set(true);
        editKey.set(qint64(r.storedKey ? r.storedKey->intValue() : 0));
        loadSurveyFields(r);
        return;
    }
}

std::optional<InitialSurvey> InitialSurveyController::buildInitialSurvey() const {
    InitialSurvey r;
    DraftSurveyResult results;
    // An initial survey exists to yield the constant, so a record without one is refused even if
    // the common fields are complete.
    if (!fillSurveyFields(r, results) || !results.constant) return std::nullopt;
    r.constant = *results.constant;
    return r;
}

BoxResult<std::uint32_t> InitialSurveyController::addInitialSurvey(const InitialSurvey &record) {
    return initialSurveyBox.add(record);
}

BoxStatus InitialSurveyController::updateInitialSurvey(const InitialSurvey &record) {
    // Written under the key it was loaded from, whatever else the box holds.
    const std::optional<BoxKey> key = BoxKey::fromInt(editKey.get());
    if (!key) return BoxFailure{t("survey_key_out_of_range")};
    return initialSurveyBox.put(*key, record);
}

bool InitialSurveyController::saveInitialSurvey() {
    // Runs before the record is built, so invalid forms never reach the box.
    if (!validateStepForms()) return false;
    return storeSurvey(
        buildInitialSurvey(), [this](const InitialSurvey &r) { return addInitialSurvey(r); },
        [this](const InitialSurvey &r) { return updateInitialSurvey(r); });
}

std::optional<std::int64_t> InitialSurveyController::calcConstant() const {
    // Qualified because the method hides the free function of the same name.
    return orrin::calcConstant(calcInput());
}

}  // namespace orrin
