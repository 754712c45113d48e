/*
 * Holds the state and the save logic of a draft survey screen with three steps: drafts,
 * hydrostatics and results. Each input exists as a text and as a number; the texts are what the
 * checks and the stored typed values read, while the numbers go through calcInput into the
 * calculation functions. The table inputs_ ties every input to its step and drives both the change
 * signals and the checks. For a save, validateStepForms has to pass before fillSurveyFields reads
 * the texts, and finishSave then closes what is open and announces the result.
 */
#include "modules/draft_survey/survey_controller_base.h"

#include "app/translations/app_translations.h"
#include "app/controls/form_validator.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "data/records/draft_survey_fields.h"
#include "data/records/ship.h"
#include "data/storage.h"

#include <algorithm>

#include "app/ui/controller_registry.h"
#include "modules/draft_survey/draft_survey_report_controller.h"

namespace orrin {

// An attached form decides alone. Without one the detached check answers from the input texts, and
// a key with neither counts as valid.
bool SurveyFormKey::validate() const {
    if (form_) return validateForm(form_);
    return detachedCheck ? detachedCheck() : true;
}

// Both halves are set because they have different readers: calcInput takes the number, readInput
// and inputsValid take the text.
void SurveyInput::load(double v) {
    value.set(v);
    text.setText(numberQText(v));
}

// The number goes to 0 rather than to "unset", so the chain calculates with 0 for a cleared input.
void SurveyInput::clear() {
    text.clear();
    value.set(0.0);
}

// Each row gives the name for input(), the input, whether it must be filled, and the index of its
// step. An input left out of the table would neither signal its changes nor be checked. Only
// "other" may stay empty.
SurveyControllerBase::SurveyControllerBase(QObject *parent) : Controller(parent) {
    // Order of the forms: drafts step, then hydrostatics step.
    inputs_ = {
        {"fwdLeft", &fwdLeft, true, 0},
        {"fwdRight", &fwdRight, true, 0},
        {"midLeft", &midLeft, true, 0},
        {"midRight", &midRight, true, 0},
        {"aftLeft", &aftLeft, true, 0},
        {"aftRight", &aftRight, true, 0},
        {"densityOfWater", &densityOfWater, true, 0},
        {"fuelOil", &fuelOil, true, 0},
        {"lubOil", &lubOil, true, 0},
        {"dieselOil", &dieselOil, true, 0},
        {"ballast", &ballast, true, 0},
        {"freshOfWater", &freshOfWater, true, 0},
        {"other", &other, false, 0},
        {"draft1", &draft1, true, 1},
        {"draft3", &draft3, true, 1},
        {"displ1", &displ1, true, 1},
        {"displ3", &displ3, true, 1},
        {"tpc1", &tpc1, true, 1},
        {"tpc3", &tpc3, true, 1},
        {"lcf1", &lcf1, true, 1},
        {"lcf3", &lcf3, true, 1},
        {"mtcOne1", &mtcOne1, true, 1},
        {"mtcOne3", &mtcOne3, true, 1},
        {"mtcOne4", &mtcOne4, true, 1},
        {"mtcOne6", &mtcOne6, true, 1},
        {"mtcTwo1", &mtcTwo1, true, 1},
        {"mtcTwo3", &mtcTwo3, true, 1},
        {"mtcTwo4", &mtcTwo4, true, 1},
        {"mtcTwo6", &mtcTwo6, true, 1},
    };
    // The number and the text are followed separately: a new number affects the calculation, while
    // a new text can end the refusal of a step.
    for (const NamedInput &n : inputs_) {
        watch(n.input->value);
        connect(&n.input->text, &TextFieldController::textChanged, this,
                &SurveyControllerBase::forgetRefusalOnceValid);
    }
    // The ship's values feed the chain as well, so they signal like the inputs. The workbook is
    // left out because calcInput does not read it.
    for (ObservableBase *o : std::initializer_list<ObservableBase *>{
             &lightShip, &lbp, &fromAFTorMiddle, &dFMarkValue, &dFMarkSelect, &dMMarkValue, &dMMarkSelect,
             &dAMarkValue, &dAMarkSelect})
        watch(*o);

    // These let a save be checked while the page of a step is not built; they read the texts and
    // need no widget.
    draftsFormKey.detachedCheck = [this] { return inputsValid(0); };
    hydrostaticsFormKey.detachedCheck = [this] { return inputsValid(1); };
    resultsFormKey.detachedCheck = [] { return true; };  // the results step has no input
}

void SurveyControllerBase::watch(ObservableBase &o) {
    connect(&o, &ObservableBase::changed, this, &SurveyControllerBase::inputsChanged);
}

// Compares the exact name, case included, and gives nullptr for a name that is not in the table,
// so the result needs a check before use.
SurveyInput *SurveyControllerBase::input(const QString &name) const {
    for (const NamedInput &n : inputs_)
        if (name == QLatin1String(n.name)) return n.input;
    return nullptr;
}

// The values are set one by one, and each change can reach inputsChanged while the rest still
// belong to the previous ship. Whatever follows that signal must cope with such a mix; the
// complete set is there once dAMarkSelect is set.
void SurveyControllerBase::applyShipToSurvey(const Ship &ship) {
    lightShip.set(ship.lightShip);
    lbp.set(ship.lbp);
    fromAFTorMiddle.set(ship.fromAFTorMiddle);
    dFMarkValue.set(ship.dFMarkValue);
    dFMarkSelect.set(ship.dFMarkSelect);
    dMMarkValue.set(ship.dMMarkValue);
    dMMarkSelect.set(ship.dMMarkSelect);
    dAMarkValue.set(ship.dAMarkValue);
    dAMarkSelect.set(ship.dAMarkSelect);
    // A ship without a workbook gets the same "NONE" text that the ship form uses for it.
    urlFile.set(ship.urlFile.value_or(QStringLiteral("NONE")));
}

void SurveyControllerBase::nextStep() { goToStep(currentStep.get() + 1); }
void SurveyControllerBase::previousStep() { goToStep(currentStep.get() - 1); }
// The clamp keeps the index within the three steps: from step 2, nextStep asks for 3 and stays at
// 2; from step 0, previousStep asks for -1 and stays at 0.
void SurveyControllerBase::goToStep(int index) { currentStep.set(std::clamp(index, 0, 2)); }

// Stops at the first step that fails, so the later forms are not validated in that call. With
// valid drafts and a bad hydrostatics text, refusedStep and currentStep both become 1 and the
// result is false.
bool SurveyControllerBase::validateStepForms() {
    const SurveyFormKey *forms[] = {&draftsFormKey, &hydrostaticsFormKey, &resultsFormKey};
    for (int step = 0; step < 3; ++step) {
        if (forms[step]->validate()) continue;
        // Set before the step changes, so that code following currentStep already finds the
        // refusal in place.
        refusedStep.set(step);
        goToStep(step);
        return false;
    }
    refusedStep.set(-1);
    return true;
}

// Runs on every text change of an input. It uses inputsValid, which only reads the texts, and not
// the form's own validation; -1 means that no step is refused.
void SurveyControllerBase::forgetRefusalOnceValid() {
    const int step = refusedStep.get();
    if (step >= 0 && inputsValid(step)) refusedStep.set(-1);
}

// An empty text fails only where the input is required, but a filled one must always read as a
// number: "other" may be empty, yet "abc" in it refuses the step. A step without rows, such as the
// results, passes.
bool SurveyControllerBase::inputsValid(int step) const {
    for (const NamedInput &n : inputs_) {
        if (n.step != step) continue;
        const QString t = n.input->text.text();
        if (t.isEmpty()) {
            if (n.required) return false;
        } else if (!parseNumber(t)) {
            return false;
        }
    }
    return true;
}

// Both an empty and an unreadable text end in emptyValue, so the caller cannot tell them from a
// typed number of that size. The step checks have to run first.
double SurveyControllerBase::readInput(const SurveyInput &in, double emptyValue) {
    const QString t = in.text.text();
    if (t.isEmpty()) return emptyValue;
    // The forms refuse a text that is no number before a save reads it.
    return parseNumber(t).value_or(emptyValue);
}

void SurveyControllerBase::refreshSurveyMenu() {
    // The survey menu that opened this screen shows its report button as
    // soon as the port has an initial survey. Without a menu there is no
    // button to refresh, and no controller is left behind in the registry.
    if (auto *report = ControllerRegistry::instance().find<DraftSurveyReportController>())
        report->refreshReportAvailability();
}

// Closing comes before the signal, so a dialog or message that a listener opens in answer to
// surveySaved is not closed along with the old ones.
void SurveyControllerBase::finishSave() {
    Snackbars::closeShowing();
    DialogHost::closeAll();
    emit surveySaved();
}

// Fills the record from two sources: typed values come from the texts, calculated ones from a
// single run of the chain, which is also handed back in `res`. It writes all of its fields even
// when a result is missing, so on false the record holds placeholder zeros and must not be stored.
bool SurveyControllerBase::fillSurveyFields(DraftSurveyFields &r, DraftSurveyResult &res) const {
    res = calcDraftSurvey(calcInput());
    bool computable = true;
    // A result of the chain, rounded to 3 decimals; a missing one refuses the save.
    auto r3 = [&computable](const std::optional<double> &v) {
        // The 0 only lets the remaining assignments go on; the flag stays lowered, whatever later
        // results give.
        if (!v) {
            computable = false;
            return 0.0;
        }
        // A result of 7.12345 is stored as 7.123.
        return roundTo(*v, 3);
    };

    r.id = surveyId();
    r.portId = portId.get();
    r.fwdLeft = readInput(fwdLeft);
    r.fwdRight = readInput(fwdRight);
    r.midLeft = readInput(midLeft);
    r.midRight = readInput(midRight);
    r.aftLeft = readInput(aftLeft);
    r.aftRight = readInput(aftRight);
    r.fCor = r3(res.fCor);
    r.mCor = r3(res.mCor);
    r.aCor = r3(res.aCor);
    r.fp = r3(res.fp);
    r.mp = r3(res.mp);
    r.ap = r3(res.ap);
    // relTrim is a plain number and cannot be missing, so it is rounded directly and has no say in
    // `computable`.
    r.relTrim = roundTo(res.relTrim, 3);
    r.tTrim = r3(res.tTrim);
    r.densityOfWater = readInput(densityOfWater);
    r.fuelOil = readInput(fuelOil);
    r.lubOil = readInput(lubOil);
    r.dieselOil = readInput(dieselOil);
    r.ballast = readInput(ballast);
    r.freshOfWater = readInput(freshOfWater);
    r.other = readInput(other, 0.0);
    // Stored as the chain gives it, without the rounding to 3 decimals that the other results get.
    r.total = res.total;
    r.mmm = r3(res.mmm);
    r.draft1 = readInput(draft1);
    // In the draft, displ, tpc and lcf groups, 1 and 3 are the typed table rows and 2 is the
    // calculated one between them. For draft2 that is the chain's rounded mmm, while the mmm field
    // above takes the result before that step.
    r.draft2 = r3(res.mmmRounded);
    r.draft3 = readInput(draft3);
    r.displ1 = readInput(displ1);
    r.displ2 = r3(res.displ);
    r.displ3 = readInput(displ3);
    r.tpc1 = readInput(tpc1);
    r.tpc2 = r3(res.tpc);
    r.tpc3 = readInput(tpc3);
    r.lcf1 = readInput(lcf1);
    r.lcf2 = r3(res.lcf);
    r.lcf3 = readInput(lcf3);
    r.mtcOne1 = readInput(mtcOne1);
    // The two mtc groups have six fields each: 2 and 5 are calculated, the other four typed. Here
    // 2 is mmm plus a half and 5 its MTC; in mtcTwo the same places hold mmm minus a half.
    r.mtcOne2 = r3(res.mmmPlusHalf);
    r.mtcOne3 = readInput(mtcOne3);
    r.mtcOne4 = readInput(mtcOne4);
    r.mtcOne5 = r3(res.mtcPlusHalf);
    r.mtcOne6 = readInput(mtcOne6);
    r.mtcTwo1 = readInput(mtcTwo1);
    r.mtcTwo2 = r3(res.mmmMinusHalf);
    r.mtcTwo3 = readInput(mtcTwo3);
    r.mtcTwo4 = readInput(mtcTwo4);
    r.mtcTwo5 = r3(res.mtcMinusHalf);
    r.mtcTwo6 = readInput(mtcTwo6);
    // These take the chain's own rounded results, while displ2, tpc2 and lcf2 above take the
    // results before that rounding, so the two may differ.
    r.displ = r3(res.displRounded);
    r.tpc = r3(res.tpcRounded);
    r.lcf = r3(res.lcfRounded);
    r.deltaMtc = r3(res.deltaMtc);
    r.firstTCorr = r3(res.firstTCorr);
    r.secondTCorr = r3(res.secondTCorr);
    r.displCorrForTrim = r3(res.displCorrForTrim);
    r.displCorrForDensity = r3(res.displCorrForDensity);
    r.netDispl = r3(res.netDispl);
    r.created = recordDateText();
    return computable;
}

// Loads the typed values only. Calculated fields such as draft2 or netDispl are left out because
// the chain derives them again from these inputs and the ship, which applyShipToSurvey supplies.
// The identity, port and date of the record are not taken over either.
void SurveyControllerBase::loadSurveyFields(const DraftSurveyFields &r) {
    fwdLeft.load(r.fwdLeft);
    fwdRight.load(r.fwdRight);
    midLeft.load(r.midLeft);
    midRight.load(r.midRight);
    aftLeft.load(r.aftLeft);
    aftRight.load(r.aftRight);
    densityOfWater.load(r.densityOfWater);
    fuelOil.load(r.fuelOil);
    lubOil.load(r.lubOil);
    dieselOil.load(r.dieselOil);
    ballast.load(r.ballast);
    freshOfWater.load(r.freshOfWater);
    other.load(r.other);
    draft1.load(r.draft1);
    draft3.load(r.draft3);
    displ1.load(r.displ1);
    displ3.load(r.displ3);
    tpc1.load(r.tpc1);
    tpc3.load(r.tpc3);
    lcf1.load(r.lcf1);
    lcf3.load(r.lcf3);
    mtcOne1.load(r.mtcOne1);
    mtcOne3.load(r.mtcOne3);
    mtcOne4.load(r.mtcOne4);
    mtcOne6.load(r.mtcOne6);
    mtcTwo1.load(r.mtcTwo1);
    mtcTwo3.load(r.mtcTwo3);
    mtcTwo4.load(r.mtcTwo4);
    mtcTwo6.load(r.mtcTwo6);
}

QString SurveyControllerBase::uncomputableSaveMessage() {
    return t("survey_uncomputable");
}

// The result is always false, so a save can show the reason and leave in one statement.
bool SurveyControllerBase::refuseSave(const QString &why) {
    Toasts::error(why);
    return false;
}

// ---- the chain --------------------------------------------------------------

DraftSurveyInput SurveyControllerBase::calcInput() const {
    // A fresh snapshot of the numbers on each call; nothing is cached, so no result can lag behind
    // an input.
    DraftSurveyInput in;
    in.kind = kind();
    in.lbp = lbp.get();
    in.lightShip = lightShip.get();
    in.fromAFTorMiddle = fromAFTorMiddle.get().toStdString();
    in.dFMarkValue = dFMarkValue.get();
    in.dFMarkSelect = dFMarkSelect.get().toStdString();
    in.dMMarkValue = dMMarkValue.get();
    in.dMMarkSelect = dMMarkSelect.get().toStdString();
    in.dAMarkValue = dAMarkValue.get();
    in.dAMarkSelect = dAMarkSelect.get().toStdString();
    in.fwdLeft = fwdLeft.value.get();
    in.fwdRight = fwdRight.value.get();
    in.midLeft = midLeft.value.get();
    in.midRight = midRight.value.get();
    in.aftLeft = aftLeft.value.get();
    in.aftRight = aftRight.value.get();
    in.densityOfWater = densityOfWater.value.get();
    in.fuelOil = fuelOil.value.get();
    in.lubOil = lubOil.value.get();
    in.dieselOil = dieselOil.value.get();
    in.ballast = ballast.value.get();
    in.freshOfWater = freshOfWater.value.get();
    in.other = other.value.get();
    in.draft1 = draft1.value.get();
    in.draft3 = draft3.value.get();
    in.displ1 = displ1.value.get();
    in.displ3 = displ3.value.get();
    in.tpc1 = tpc1.value.get();
    in.tpc3 = tpc3.value.get();
    in.lcf1 = lcf1.value.get();
    in.lcf3 = lcf3.value.get();
    in.mtcOne1 = mtcOne1.value.get();
    in.mtcOne3 = mtcOne3.value.get();
    in.mtcOne4 = mtcOne4.value.get();
    in.mtcOne6 = mtcOne6.value.get();
    in.mtcTwo1 = mtcTwo1.value.get();
    in.mtcTwo3 = mtcTwo3.value.get();
    in.mtcTwo4 = mtcTwo4.value.get();
    in.mtcTwo6 = mtcTwo6.value.get();
    // Comes last, so the step specific to the kind of survey receives an input whose common fields
    // are already set.
    fillKindInput(in);
    return in;
}

// Each of these getters takes its own snapshot and runs one function of the chain on it. The
// `orrin::` is required: inside the class the plain name would find the member itself, which takes
// no input.
double SurveyControllerBase::calcRelTrimRaw() const { return orrin::calcRelTrimRaw(calcInput()); }
double SurveyControllerBase::calcRelTrim() const { return orrin::calcRelTrim(calcInput()); }
double SurveyControllerBase::calcMarksDistance() const { return orrin::calcMarksDistance(calcInput()); }
// An empty optional means that the chain has no value for the current inputs; a missing result of
// this kind is what makes fillSurveyFields refuse the save.
std::optional<double> SurveyControllerBase::calcFCor() const { return orrin::calcFCor(calcInput()); }
std::optional<double> SurveyControllerBase::calcMCor() const { return orrin::calcMCor(calcInput()); }
std::optional<double> SurveyControllerBase::calcACor() const { return orrin::calcACor(calcInput()); }
std::optional<double> SurveyControllerBase::calcFp() const { return orrin::calcFp(calcInput()); }
std::optional<double> SurveyControllerBase::calcMp() const { return orrin::calcMp(calcInput()); }
std::optional<double> SurveyControllerBase::calcAp() const { return orrin::calcAp(calcInput()); }
std::optional<double> SurveyControllerBase::calcTTrim() const { return orrin::calcTTrim(calcInput()); }
std::optional<double> SurveyControllerBase::calcMmm() const { return orrin::calcMmm(calcInput()); }
std::optional<double> SurveyControllerBase::calcMmmRounded() const { return orrin::calcMmmRounded(calcInput()); }
std::optional<double> SurveyControllerBase::calcMmmPlusHalf() const { return orrin::calcMmmPlusHalf(calcInput()); }
std::optional<double> SurveyControllerBase::calcMmmMinusHalf() const { return orrin::calcMmmMinusHalf(calcInput()); }
std::optional<double> SurveyControllerBase::calcDispl() const { return orrin::calcDispl(calcInput()); }
std::optional<double> SurveyControllerBase::calcTpc() const { return orrin::calcTpc(calcInput()); }
std::optional<double> SurveyControllerBase::calcLcf() const { return orrin::calcLcf(calcInput()); }
std::optional<double> SurveyControllerBase::calcDisplRounded() const { return orrin::calcDisplRounded(calcInput()); }
std::optional<double> SurveyControllerBase::calcTpcRounded() const { return orrin::calcTpcRounded(calcInput()); }
std::optional<double> SurveyControllerBase::calcLcfRounded() const { return orrin::calcLcfRounded(calcInput()); }
std::optional<double> SurveyControllerBase::calcMtcPlusHalf() const { return orrin::calcMtcPlusHalf(calcInput()); }
std::optional<double> SurveyControllerBase::calcMtcMinusHalf() const { return orrin::calcMtcMinusHalf(calcInput()); }
std::optional<double> SurveyControllerBase::calcDeltaMtc() const { return orrin::calcDeltaMtc(calcInput()); }
std::optional<double> SurveyControllerBase::calcFirstTCorr() const { return orrin::calcFirstTCorr(calcInput()); }
std::optional<double> SurveyControllerBase::calcSecondTCorr() const { return orrin::calcSecondTCorr(calcInput()); }
std::optional<double> SurveyControllerBase::calcDisplCorrForTrim() const {
    return orrin::calcDisplCorrForTrim(calcInput());
}
std::optional<double> SurveyControllerBase::calcDisplCorrForDensity() const {
    return orrin::calcDisplCorrForDensity(calcInput());
}
// Unlike its neighbours this always gives a number, so the total can be shown even while other
// results are missing.
double SurveyControllerBase::calcTotal() const { return orrin::calcTotal(calcInput()); }
std::optional<double> SurveyControllerBase::calcNetDispl() const { return orrin::calcNetDispl(calcInput()); }

}  // namespace orrin
