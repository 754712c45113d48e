#pragma once
// What the initial and the final survey controllers share: the text fields
// and observable numbers of the three steps, the ship particulars copied from
// the ship record, the step shown, the record being edited and the whole
// calculation chain (each `calc…` recomputes from the observables through
// draft_survey_calc, nothing is cached).
#include "app/controls/text_field_controller.h"
#include "app/forms/form_key.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "modules/draft_survey/draft_survey_calc.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orrin {

struct Ship;
struct DraftSurveyFields;

// The handle of one step's form. The step attaches its form widget; the save
// validates through it (every AppInputField inside, shown or hidden, shows
// its message). While no widget is attached the controller checks the
// step's texts itself, by the same rules.
class SurveyFormKey : public FormKey {
public:
    bool validate() const;
};

// One numeric input of a survey: the text of its field and the number the
// field's binding keeps equal to that text (0.0 for an empty text).
struct SurveyInput {
    TextFieldController text;
    ObservableDouble value;

    // The stored number shown again: the number text ("5.0" for 5) and the value.
    void load(double v);
    void clear();
};

class SurveyControllerBase : public Controller {
    Q_OBJECT
public:
    // The box the survey is saved in.
    virtual QString surveyBoxName() const = 0;
    virtual SurveyKind kind() const = 0;

    // ---- state shared by both surveys --------------------------------------
    SurveyFormKey draftsFormKey;
    SurveyFormKey hydrostaticsFormKey;
    SurveyFormKey resultsFormKey;

    // The twenty-nine inputs of the drafts and hydrostatics steps.
    SurveyInput fwdLeft, fwdRight, midLeft, midRight, aftLeft, aftRight;
    SurveyInput densityOfWater;
    SurveyInput fuelOil, lubOil, dieselOil, ballast, freshOfWater, other;
    SurveyInput draft1, draft3, displ1, displ3, tpc1, tpc3, lcf1, lcf3;
    SurveyInput mtcOne1, mtcOne3, mtcOne4, mtcOne6;
    SurveyInput mtcTwo1, mtcTwo3, mtcTwo4, mtcTwo6;

    ObservableInt currentStep{0};
    // The step whose form refused the last save (-1: none). The save moves to
    // that step; the mark goes once the step's texts pass again.
    ObservableInt refusedStep{-1};

    // Ship particulars (applyShipToSurvey).
    ObservableDouble lightShip{0.0};
    ObservableDouble lbp{0.0};
    Observable<QString> fromAFTorMiddle;
    ObservableDouble dFMarkValue{0.0};
    Observable<QString> dFMarkSelect;
    ObservableDouble dMMarkValue{0.0};
    Observable<QString> dMMarkSelect;
    ObservableDouble dAMarkValue{0.0};
    Observable<QString> dAMarkSelect;

    Observable<qint64> portId{0};
    // Box key of the stored survey being edited (valid while isEditing).
    Observable<qint64> editKey{0};
    ObservableBool isEditing{false};
    // Path of the ship's hydrostatic workbook, "NONE" when it has none.
    Observable<QString> urlFile{QStringLiteral("NONE")};
    // Columns read from that workbook (draft, displacement, TPC, LCF, MTC).
    Observable<std::vector<std::vector<double>>> hydrostaticColumns;

    // The inputs in the order of the steps' forms, with their record names.
    struct NamedInput {
        const char *name;
        SurveyInput *input;
        bool required;
        int step;  // 0 drafts, 1 hydrostatics
    };
    const std::vector<NamedInput> &surveyInputs() const { return inputs_; }
    // The input named like its record field ("fwdLeft"), or nullptr.
    SurveyInput *input(const QString &name) const;

    // ---- operations -------------------------------------------------------
    // Copies the particulars, the marks and urlFile of the ship.
    void applyShipToSurvey(const Ship &ship);
    // True when `recordPortId` is the port of this survey.
    bool matchesSurveyPort(qint64 recordPortId) const { return recordPortId == portId.get(); }

    void nextStep();
    void previousStep();
    void goToStep(int index);

    // ---- the calculation chain (see draft_survey_calc.h) -------------------
    // The observables as the chain's input.
    DraftSurveyInput calcInput() const;
    double calcRelTrimRaw() const;
    double calcRelTrim() const;
    double calcMarksDistance() const;
    std::optional<double> calcFCor() const;
    std::optional<double> calcMCor() const;
    std::optional<double> calcACor() const;
    std::optional<double> calcFp() const;
    std::optional<double> calcMp() const;
    std::optional<double> calcAp() const;
    std::optional<double> calcTTrim() const;
    std::optional<double> calcMmm() const;
    std::optional<double> calcMmmRounded() const;
    std::optional<double> calcMmmPlusHalf() const;
    std::optional<double> calcMmmMinusHalf() const;
    std::optional<double> calcDispl() const;
    std::optional<double> calcTpc() const;
    std::optional<double> calcLcf() const;
    std::optional<double> calcDisplRounded() const;
    std::optional<double> calcTpcRounded() const;
    std::optional<double> calcLcfRounded() const;
    std::optional<double> calcMtcPlusHalf() const;
    std::optional<double> calcMtcMinusHalf() const;
    std::optional<double> calcDeltaMtc() const;
    std::optional<double> calcFirstTCorr() const;
    std::optional<double> calcSecondTCorr() const;
    std::optional<double> calcDisplCorrForTrim() const;
    std::optional<double> calcDisplCorrForDensity() const;
    double calcTotal() const;
    std::optional<double> calcNetDispl() const;

    // The text of the toast that refuses a save whose results cannot be
    // computed (a division by zero somewhere in the chain).
    static QString uncomputableSaveMessage();

signals:
    // Any observable that a calculation reads has changed.
    void inputsChanged();
    // A save stored the survey; the screen closes itself.
    void surveySaved();

protected:
    explicit SurveyControllerBase(QObject *parent = nullptr);

    // The survey's own inputs of the chain (the final survey's marks, ...).
    virtual void fillKindInput(DraftSurveyInput &in) const { (void)in; }
    // Tells inputsChanged() whenever `o` changes.
    void watch(ObservableBase &o);

    // The three step forms in order; false at the first that fails (its
    // fields show their messages, later forms are not asked): that step
    // becomes refusedStep and the current step, so its messages are seen.
    bool validateStepForms();
    // What the detached forms check (no widget attached): the required texts
    // of `step` are not empty and every non-empty text reads as a number.
    bool inputsValid(int step) const;
    // Clears refusedStep once the texts of that step pass.
    void forgetRefusalOnceValid();

    // The text of an input read as a number; empty text gives `emptyValue`.
    static double readInput(const SurveyInput &in, double emptyValue = 0.0);

    // Fills the fields both survey records share: the inputs read from their
    // texts (an empty `other` reads 0.0), the chain's results rounded to 3
    // decimals, `id`, `portId` and `created`. False, with `r` half filled,
    // when a result of the chain cannot be computed.
    bool fillSurveyFields(DraftSurveyFields &r, DraftSurveyResult &results) const;
    // Shows a stored survey again: each input gets its stored number (text
    // and value); the computed fields are recomputed, not loaded.
    void loadSurveyFields(const DraftSurveyFields &r);

    // Closes the overlays (snackbars, dialogs), then asks the screen to close.
    void finishSave();

    // Refreshes the report availability of the survey menu after a save.
    void refreshSurveyMenu();

    // The end of a save: refuses a record that could not be computed, then
    // updates the loaded record (`update`) or adds a new one (`add`, after
    // which the screen edits it), and closes the screen. A failed write is
    // shown and keeps the screen open.
    template <class Record, class Add, class Update>
    bool storeSurvey(const std::optional<Record> &record, Add add, Update update) {
        if (!record) return refuseSave(uncomputableSaveMessage());
        if (isEditing.get()) {
            if (const auto s = update(*record); !s) return refuseSave(s.error());
        } else {
            const auto s = add(*record);
            if (!s) return refuseSave(s.error());
            isEditing.set(true);
            editKey.set(qint64(s.value()));
        }
        refreshSurveyMenu();
        finishSave();
        return true;
    }
    // Shows `why` as an error toast; false.
    static bool refuseSave(const QString &why);

    std::vector<NamedInput> inputs_;
};

}  // namespace orrin
