/*
 * Extends the common survey state with the changed marks and the comparison against the port's
 * initial survey. The screen sets portId and calls loadInitialNetDispl(); onReady() then loads a
 * stored final survey into the inputs. Saving goes the other way: validateStepForms(), the check
 * for an initial survey, buildFinalSurvey(), then an add or a put under editKey. The cargo depends
 * on initialNetDispl and initialSurveyFound, which are set together.
 */
#include "modules/draft_survey/final_survey_controller.h"

#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "core/number_text.h"
#include "core/rounding.h"

namespace orrin {

FinalSurveyController::FinalSurveyController(QObject *parent) : SurveyControllerBase(parent) {
    // A box that does not open leaves its member as constructed; the load methods test isValid()
    // before they read.
    if (auto box = openRecordBox<InitialSurvey>()) initialSurveyBox = box.value();
    if (auto box = openRecordBox<FinalSurvey>()) finalSurveyBox = box.value();
    // The changed marks come first on the drafts step; none is required.
    inputs_.insert(inputs_.begin(), {{"dFValue", &dFValue, false, 0},
                                     {"dMValue", &dMValue, false, 0},
                                     {"dAValue", &dAValue, false, 0}});
    // The explicit base pointer type lets numbers, strings and the flag share one list.
    // marksChanged is not in it, since fillKindInput() does not read it.
    for (ObservableBase *o : std::initializer_list<ObservableBase *>{
             &dFValue.value, &dMValue.value, &dAValue.value, &dFSelect, &dMSelect, &dASelect, &initialNetDispl,
             &initialSurveyFound})
        watch(*o);
}

// The constructor would be too early for this: records are matched by portId, which the screen
// sets after creating the controller.
void FinalSurveyController::onReady() { loadFinalSurvey(); }

// The marks are passed on whether or not their section is open, so closing the section has to
// clear them, as toggleChangedMarks() does.
void FinalSurveyController::fillKindInput(DraftSurveyInput &in) const {
    in.dFValue = dFValue.value.get();
    in.dFSelect = dFSelect.get().toStdString();
    in.dMValue = dMValue.value.get();
    in.dMSelect = dMSelect.get().toStdString();
    in.dAValue = dAValue.value.get();
    in.dASelect = dASelect.get().toStdString();
    in.initialNetDispl = initialNetDispl.get();
}

// Needs portId to be set. If several initial surveys belong to the port, the first in box order
// counts. With no match both values are reset, so that nothing from an earlier call remains.
void FinalSurveyController::loadInitialNetDispl() {
    if (initialSurveyBox.isValid()) {
        for (const InitialSurvey &r : initialSurveyBox.values()) {
            if (!matchesSurveyPort(r)) continue;
            initialNetDispl.set(r.netDispl);
            initialSurveyFound.set(true);
            return;
        }
    }
    initialNetDispl.set(0.0);
    initialSurveyFound.set(false);
}

// Takes the first record of the port. Without a match it changes nothing, and isEditing and
// editKey keep their values.
void FinalSurveyController::loadFinalSurvey() {
    if (!finalSurveyBox.isValid()) return;
    for (const FinalSurvey &r : finalSurveyBox.values()) {
        if (!matchesSurveyPort(r)) continue;
        isEditing.set(true);
        editKey.set(qint64(r.storedKey ? r.storedKey->intValue() : 0));
        loadSurveyFields(r);
        // A survey stored before the changed marks existed has none: its
        // distance fields stay empty.
        auto loadMark = [](SurveyInput &in, const std::optional<double> &v) {
            in.text.setText(v ? numberQText(*v) : QString());
            // Zero is the value for an unchanged mark, so a record without distances also leaves
            // the section closed further down.
            in.value.set(v.value_or(0.0));
        };
        loadMark(dFValue, r.dFValue);
        loadMark(dMValue, r.dMValue);
        loadMark(dAValue, r.dAValue);
        dFSelect.set(r.dFSelect.value_or(QString()));
        dMSelect.set(r.dMSelect.value_or(QString()));
        dASelect.set(r.dASelect.value_or(QString()));
        // Any changed distance opens the section, so that what corrects the
        // drafts is also what the user sees.
        marksChanged.set(dFValue.value.get() != 0.0 || dMValue.value.get() != 0.0 || dAValue.value.get() != 0.0);
        return;
    }
}

// Closing discards the entries, so a section opened again starts with empty distances.
void FinalSurveyController::toggleChangedMarks() {
    if (marksChanged.get()) {
        marksChanged.set(false);
        clearChangedMarks();
    } else {
        marksChanged.set(true);
    }
}

// The text and the number of an input are separate members; both are reset so that the field and
// the calculation agree.
void FinalSurveyController::clearChangedMarks() {
    dFValue.text.clear();
    dMValue.text.clear();
    dAValue.text.clear();
    dFValue.value.set(0.0);
    dFSelect.set(QStringLiteral("NONE"));
    dMValue.value.set(0.0);
    dMSelect.set(QStringLiteral("NONE"));
    dAValue.value.set(0.0);
    dASelect.set(QStringLiteral("NONE"));
}

std::optional<double> FinalSurveyController::calcCargo() const {
    // Without this test the 0.0 in initialNetDispl would count as a real figure: a net
    // displacement of 12000 would give a cargo of 12000 instead of none.
    if (!initialSurveyFound.get()) return std::nullopt;
    // The qualifier is needed because this method hides the free function of the same name.
    return orrin::calcCargo(calcInput());
}

// Returns a record only when both the common fields and the cargo can be computed, so a partly
// filled one never reaches the box.
std::optional<FinalSurvey> FinalSurveyController::buildFinalSurvey() const {
    FinalSurvey r;
    DraftSurveyResult results;
    if (!fillSurveyFields(r, results)) return std::nullopt;
    const std::optional<double> cargo = calcCargo();
    if (!cargo) return std::nullopt;
    // A cargo of 1234.567 is stored as 1234.57.
    r.cargo = roundTo(*cargo, 2);
    // An untouched mark is stored as 0.0 and not as absent, so after loading its field shows a
    // zero rather than staying empty.
    r.dFValue = dFValue.value.get();
    r.dFSelect = dFSelect.get();
    r.dMValue = dMValue.value.get();
    r.dMSelect = dMSelect.get();
    r.dAValue = dAValue.value.get();
    r.dASelect = dASelect.get();
    return r;
}

BoxResult<std::uint32_t> FinalSurveyController::addFinalSurvey(const FinalSurvey &record) {
    return finalSurveyBox.add(record);
}

BoxStatus FinalSurveyController::updateFinalSurvey(const FinalSurvey &record) {
    // editKey is a plain 64-bit number; one that does not fit a box key ends in a failure, and
    // nothing is written.
    const std::optional<BoxKey> key = BoxKey::fromInt(editKey.get());
    if (!key) return BoxFailure{t("survey_key_out_of_range")};
    return finalSurveyBox.put(*key, record);
}

QString FinalSurveyController::noInitialSurveyMessage() {
    return t("survey_no_initial");
}

bool FinalSurveyController::saveFinalSurvey() {
    if (!validateStepForms()) return false;
    // buildFinalSurvey() would refuse this case too, but only with an empty result; testing it
    // here lets the user read the reason.
    if (!initialSurveyFound.get()) {
        Toasts::error(noInitialSurveyMessage());
        return false;
    }
    return storeSurvey(
        buildFinalSurvey(), [this](const FinalSurvey &r) { return addFinalSurvey(r); },
        [this](const FinalSurvey &r) { return updateFinalSurvey(r); });
}

}  // namespace orrin
