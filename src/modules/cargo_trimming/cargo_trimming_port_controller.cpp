/*
 * Holds the state of one case and links typing, calculation and storage. A change of a number or a
 * hold choice is passed on as one signal, and a listener then asks for the results, which are
 * worked out from a fresh snapshot of the numbers. One list pairs each numeric input with its
 * record member and drives the signal, the load and the save alike. Load, save and delete go by
 * the record key, which must be set before the controller becomes ready.
 */
#include "modules/cargo_trimming/cargo_trimming_port_controller.h"

#include "core/number_text.h"

namespace orrin {

void CargoTrimmingNumber::fill(double v) {
    value.set(v);
    text.setText(numberQText(v));
}

CargoTrimmingPortController::CargoTrimmingPortController(QObject *parent)
    : Controller(parent),
      portRecords(recordBox<CargoTrimmingPort>()),
      holdChoices{QStringLiteral("CH 1"), QStringLiteral("CH 2"), QStringLiteral("CH 3"),
                  QStringLiteral("CH 4"), QStringLiteral("CH 5"), QStringLiteral("CH 6"),
                  QStringLiteral("CH 7"), QStringLiteral("CH 8"), QStringLiteral("CH 9")} {
    // The auto data switch and the uploaded flag are not connected here; the screen listens to
    // those observables itself.
    for (const NumberField &f : numberFields())
        connect(&f.input->value, &ObservableBase::changed, this, &CargoTrimmingPortController::inputsChanged);
    connect(&chChoiceFirst, &ObservableBase::changed, this, &CargoTrimmingPortController::inputsChanged);
    connect(&chChoiceSecond, &ObservableBase::changed, this, &CargoTrimmingPortController::inputsChanged);
}

// An input added to this list takes part in the signal, the load and the save, but not in the
// formulas: inputs() copies its members by hand and needs a line of its own.
QList<CargoTrimmingPortController::NumberField> CargoTrimmingPortController::numberFields() {
    using P = CargoTrimmingPort;
    return {{&remainedCargo, &P::remainedCargo}, {&requestedTrim, &P::requestedTrim}, {&lbp, &P::lbp},
            {&fwdLeft, &P::fwdLeft},             {&fwdRight, &P::fwdRight},           {&midLeft, &P::midLeft},
            {&midRight, &P::midRight},           {&aftLeft, &P::aftLeft},             {&aftRight, &P::aftRight},
            {&lcgFirst, &P::lcgFirst},           {&lcgSecond, &P::lcgSecond},         {&lcf, &P::lcf},
            {&tpc, &P::tpc},                     {&mtc, &P::mtc}};
}

// The snapshot takes the observable values, not the texts, so an input counts in the results
// through its value alone.
CargoTrimmingInputs CargoTrimmingPortController::inputs() const {
    CargoTrimmingInputs in;
    in.remainedCargo = remainedCargo.value();
    in.requestedTrim = requestedTrim.value();
    in.lbp = lbp.value();
    in.fwdLeft = fwdLeft.value();
    in.fwdRight = fwdRight.value();
    in.midLeft = midLeft.value();
    in.midRight = midRight.value();
    in.aftLeft = aftLeft.value();
    in.aftRight = aftRight.value();
    in.lcgFirst = lcgFirst.value();
    in.lcgSecond = lcgSecond.value();
    in.lcf = lcf.value();
    in.tpc = tpc.value();
    in.mtc = mtc.value();
    return in;
}

double CargoTrimmingPortController::meanFwdDraft() const { return cargo_trimming::meanFwdDraft(inputs()); }
double CargoTrimmingPortController::meanMidDraft() const { return cargo_trimming::meanMidDraft(inputs()); }
double CargoTrimmingPortController::meanAftDraft() const { return cargo_trimming::meanAftDraft(inputs()); }
double CargoTrimmingPortController::presentTrim() const { return cargo_trimming::presentTrim(inputs()); }
double CargoTrimmingPortController::trimChange() const { return cargo_trimming::trimChange(inputs()); }
std::optional<double> CargoTrimmingPortController::sinkage() const { return cargo_trimming::sinkage(inputs()); }
std::optional<double> CargoTrimmingPortController::finalAftDraft() const {
    return cargo_trimming::finalAftDraft(inputs());
}
std::optional<double> CargoTrimmingPortController::finalFwdDraft() const {
    return cargo_trimming::finalFwdDraft(inputs());
}
double CargoTrimmingPortController::lcgSpan() const { return cargo_trimming::lcgSpan(inputs()); }
double CargoTrimmingPortController::firstHoldArm() const { return cargo_trimming::firstHoldArm(inputs()); }
double CargoTrimmingPortController::secondHoldArm() const { return cargo_trimming::secondHoldArm(inputs()); }
std::optional<double> CargoTrimmingPortController::firstHoldQuantity() const {
    return cargo_trimming::firstHoldQuantity(inputs());
}
std::optional<double> CargoTrimmingPortController::secondHoldQuantity() const {
    return cargo_trimming::secondHoldQuantity(inputs());
}

// Only the first call loads. A second load would put the stored record over what has been typed
// since.
void CargoTrimmingPortController::onReady() {
    if (loaded_) return;
    loaded_ = true;
    loadCargoTrimmingPort();
}

void CargoTrimmingPortController::loadCargoTrimmingPort() {
    if (recordKey().isEmpty()) return;
    const std::optional<CargoTrimmingPort> stored = portRecords.get(BoxKey(recordKey()));
    if (!stored) return;
    const CargoTrimmingPort &r = *stored;
    titleText.setText(r.title);
    if (r.chChoiceFirst) chChoiceFirst.set(*r.chChoiceFirst);
    if (r.chChoiceSecond) chChoiceSecond.set(*r.chChoiceSecond);
    // A number absent from the record leaves its input empty, while a stored 0 is present and
    // appears as "0.0".
    for (const NumberField &f : numberFields()) {
        if (const std::optional<double> &v = r.*(f.field)) f.input->fill(*v);
    }
    // The screen and its hold data panel listen to these, so setting them also brings back the
    // panel, the loaded mark and the apply button of the stored case.
    if (r.autoData) autoData.set(*r.autoData);
    if (r.fileUrlData) fileUrlData.set(*r.fileUrlData);
    if (r.fileUploadedData) fileUploadedData.set(*r.fileUploadedData);
}

std::optional<CargoTrimmingPort> CargoTrimmingPortController::recordToSave(qint64 shipId) const {
    if (titleText.text().isEmpty() || chChoiceFirst().isEmpty() || chChoiceSecond().isEmpty()) return std::nullopt;
    CargoTrimmingPort r;
    r.id = recordId();
    r.shipId = shipId;
    r.title = titleText.text();
    r.chChoiceFirst = chChoiceFirst();
    r.chChoiceSecond = chChoiceSecond();
    // numberFields() hands out pointers to the inputs and so is not const; the cast is acceptable
    // because this loop only reads through them.
    for (const NumberField &f : const_cast<CargoTrimmingPortController *>(this)->numberFields()) {
        // The stored number is the text's, as typed; a text that is no
        // number refuses the save.
        const std::optional<double> v = parseNumber(f.input->text.text());
        if (!v) return std::nullopt;
        r.*(f.field) = *v;
    }
    // The results come from the observable values and the numbers above from the texts, so a
    // consistent record needs both halves of each input in step. A result that cannot be worked
    // out is stored as absent, and the port card then shows no results block.
    r.chFirst = firstHoldQuantity();
    r.chSecond = secondHoldQuantity();
    r.fwdDraft = finalFwdDraft();
    r.aftDraft = finalAftDraft();
    // The date is renewed at each save, not kept from the first one.
    r.created = recordDateText();
    r.autoData = autoData();
    r.fileUrlData = fileUrlData();
    r.fileUploadedData = fileUploadedData();
    return r;
}

// Both refusals come before the box is touched, so a case that is not complete leaves the stored
// one as it was. The screen shows the text of the failure.
BoxStatus CargoTrimmingPortController::saveCargoTrimmingPort(qint64 shipId) {
    if (recordKey().isEmpty()) return BoxFailure{QStringLiteral("The case has no key.")};
    std::optional<CargoTrimmingPort> r = recordToSave(shipId);
    if (!r) return BoxFailure{QStringLiteral("The case is not complete.")};
    return portRecords.put(BoxKey(recordKey()), *r);
}

BoxStatus CargoTrimmingPortController::deleteCargoTrimmingPort() {
    if (recordKey().isEmpty()) return BoxFailure{QStringLiteral("The case has no key.")};
    return deleteRecord(*this, BoxKey(recordKey()));
}

}  // namespace orrin
