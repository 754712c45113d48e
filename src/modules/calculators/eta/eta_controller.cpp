/*
 * Holds each moment twice, as a date and time that the calculations read and as the texts that the
 * rows show. The "now" and "chosen" setters write both sides together, while the constructor sets
 * just the values and reset() just the texts. Four lookup functions map an EtaMoment to its
 * fields, so the actions are written once for all three moments. Results are worked out afresh on
 * each call from the current values.
 */
#include "modules/calculators/eta/eta_controller.h"

#include "app/controls/report_labels.h"
#include "app/ui/dialogs.h"
#include "core/clock.h"
#include "reports/report_pickers.h"

#include <QPointer>

namespace orrin {

// The clock is read once, so the three moments start out equal. The texts keep their placeholders,
// which means a passage can be computed from the creation minute while the row still reads
// 00.00.0000.
EtaCalcController::EtaCalcController() : pickerDefault(Clock::instance().now()) {
    const QDate d = pickerDefault.date();
    const QTime t(pickerDefault.time().hour(), pickerDefault.time().minute());
    for (EtaMoment m : {EtaMoment::Departure, EtaMoment::PanelCurrent, EtaMoment::PanelArrival}) {
        dateOf(m).set(d);
        timeOf(m).set(t);
    }
}

// A new EtaMoment needs its own case here and in the three lookups below; through the default it
// would share the departure's fields.
Observable<QDate> &EtaCalcController::dateOf(EtaMoment m) {
    switch (m) {
        case EtaMoment::PanelCurrent: return panelCurrentDate;
        case EtaMoment::PanelArrival: return panelArrivalDate;
        default: return departureDate;
    }
}

Observable<QTime> &EtaCalcController::timeOf(EtaMoment m) {
    switch (m) {
        case EtaMoment::PanelCurrent: return panelCurrentTime;
        case EtaMoment::PanelArrival: return panelArrivalTime;
        default: return departureTime;
    }
}

Observable<QString> &EtaCalcController::dateTextOf(EtaMoment m) {
    switch (m) {
        case EtaMoment::PanelCurrent: return panelCurrentDateText;
        case EtaMoment::PanelArrival: return panelArrivalDateText;
        default: return departureDateText;
    }
}

Observable<QString> &EtaCalcController::timeTextOf(EtaMoment m) {
    switch (m) {
        case EtaMoment::PanelCurrent: return panelCurrentTimeText;
        case EtaMoment::PanelArrival: return panelArrivalTimeText;
        default: return departureTimeText;
    }
}

// The cast is needed because the lookups return mutable references; this method just reads through
// them.
QDateTime EtaCalcController::momentOf(EtaMoment m) const {
    auto *self = const_cast<EtaCalcController *>(this);
    return combineDateAndTime(self->dateOf(m).get(), self->timeOf(m).get());
}

std::optional<EtaPassage> EtaCalcController::passage() const {
    EtaInputs in;
    in.departure = momentOf(EtaMoment::Departure);
    in.distance = distance();
    in.speed = speed();
    in.utcHours = utcHours();
    in.utcSign = utcSignOf(utcSign());
    return etaPassage(in);
}

// The orrin:: prefix is required: inside the class the member of the same name hides the free
// function.
QString EtaCalcController::arrivalTimeText() const { return orrin::arrivalTimeText(passage()); }
QString EtaCalcController::steamingTimeText() const { return orrin::steamingTimeText(passage()); }

std::optional<double> EtaCalcController::requiredSpeed() const {
    return orrin::requiredSpeed(panelDistance(), momentOf(EtaMoment::PanelCurrent), momentOf(EtaMoment::PanelArrival));
}

// Changes the date alone; the time of the moment stays as it was until setTimeNow or
// setChosenTime.
void EtaCalcController::setDateNow(EtaMoment m) {
    const QDateTime now = Clock::instance().now();
    dateOf(m).set(now.date());
    dateTextOf(m).set(nowDateText(now.date()));
}

void EtaCalcController::setTimeNow(EtaMoment m) {
    const QTime now = Clock::instance().now().time();
    timeOf(m).set(QTime(now.hour(), now.minute()));
    timeTextOf(m).set(nowTimeText(now));
}

// An invalid date is dropped before either write, so value and text cannot drift apart.
void EtaCalcController::setChosenDate(EtaMoment m, const QDate &date) {
    if (!date.isValid()) return;
    dateOf(m).set(date);
    dateTextOf(m).set(pickedDateText(date));
}

void EtaCalcController::setChosenTime(EtaMoment m, const QTime &time) {
    if (!time.isValid()) return;
    const QTime t(time.hour(), time.minute());
    timeOf(m).set(t);
    timeTextOf(m).set(reportTimeLabel(t));
}

// The choice arrives through the accepted signal. The dialog belongs to the context widget, not to
// this controller, so the QPointer guards against a controller that is gone by then. The picker
// opens at the creation date even if another date was chosen before.
void EtaCalcController::chooseDate(EtaMoment m, QWidget *context) {
    auto *dialog = new ReportDatePickerDialog(pickerDefault.date(), kFirstPickableDate, kLastPickableDate, context);
    dialog->setObjectName(QStringLiteral("etaDatePicker"));
    QPointer<EtaCalcController> self(this);
    connect(dialog, &QDialog::accepted, dialog, [self, dialog, m] {
        if (self) self->setChosenDate(m, dialog->selectedDate());
    });
    DialogHost::open(dialog);
}

void EtaCalcController::chooseTime(EtaMoment m, QWidget *context) {
    auto *dialog = new ReportTimePickerDialog(QTime(pickerDefault.time().hour(), pickerDefault.time().minute()), context);
    dialog->setObjectName(QStringLiteral("etaTimePicker"));
    QPointer<EtaCalcController> self(this);
    connect(dialog, &QDialog::accepted, dialog, [self, dialog, m] {
        if (self) self->setChosenTime(m, dialog->selectedTime());
    });
    DialogHost::open(dialog);
}

void EtaCalcController::toggleArrivalMode() { arrivalMode.set(!arrivalMode()); }

// Since the moments survive, a distance and speed typed after a reset still count from the last
// departure set, though its row shows placeholders. The empty sign reads as UtcSign::None, which
// adds the correction.
void EtaCalcController::reset() {
    for (CalculatorField *f : {&utcHours, &distance, &speed, &panelDistance}) f->clear();
    utcSign.set(QString());
    for (EtaMoment m : {EtaMoment::Departure, EtaMoment::PanelCurrent, EtaMoment::PanelArrival}) {
        dateTextOf(m).set(kDatePlaceholderText);
        timeTextOf(m).set(kTimePlaceholderText);
    }
}

// Must name each observable that passage() reads; one left out would not refresh the arrival and
// steaming texts. The row texts are absent because no calculation uses them.
QList<const ObservableBase *> EtaCalcController::passageValues() const {
    return {&distance.number, &speed.number, &utcSign, &utcHours.number, &departureDate, &departureTime};
}

// The same rule for requiredSpeed(): the panel's distance and both of its moments, and nothing
// from the passage above the panel.
QList<const ObservableBase *> EtaCalcController::requiredSpeedValues() const {
    return {&panelDistance.number, &panelCurrentDate, &panelCurrentTime, &panelArrivalDate, &panelArrivalTime};
}

}  // namespace orrin
