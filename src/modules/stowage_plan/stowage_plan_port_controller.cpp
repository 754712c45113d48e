/*
 * Holds the state of one port page: it loads the stored record into texts and numbers, turns the
 * numbers into the calculation's input and writes the record back. The factor and each weight live
 * twice, as text for the input field and as a number for the calculation, and loading sets both. A
 * change of any of these numbers raises resultsChanged, so a listener needs only that one signal.
 */
#include "modules/stowage_plan/stowage_plan_port_controller.h"

#include "app/controls/report_labels.h"
#include "app/ui/overlays.h"
#include "core/clock.h"
#include "core/number_text.h"
#include "data/log_book_item.h"

namespace orrin {

namespace {
using WeightField = std::optional<double> StowagePlanPort::*;
// Lets the loops reach the nine weights by index: 0 is ch1Weight, 8 is ch9Weight. The order has to
// match holdWeightTexts and holdWeightValues, or a weight would be stored under another hold.
constexpr std::array<WeightField, kStowageHoldCount> kWeightFields{
    &StowagePlanPort::ch1Weight, &StowagePlanPort::ch2Weight, &StowagePlanPort::ch3Weight,
    &StowagePlanPort::ch4Weight, &StowagePlanPort::ch5Weight, &StowagePlanPort::ch6Weight,
    &StowagePlanPort::ch7Weight, &StowagePlanPort::ch8Weight, &StowagePlanPort::ch9Weight};
}  // namespace

StowagePlanPortController::StowagePlanPortController(QString portKey, StowagePlanPort openedRecord, QObject *parent)
    : Controller(parent),
      portBox(recordBox<StowagePlanPort>()),
      openedAt(Clock::instance().now()),
      opened_(std::move(openedRecord)) {
    recordKey.set(std::move(portKey));
    connect(&sfValue, &ObservableBase::changed, this, &StowagePlanPortController::resultsChanged);
    for (ObservableDouble &w : holdWeightValues)
        connect(&w, &ObservableBase::changed, this, &StowagePlanPortController::resultsChanged);
}

void StowagePlanPortController::loadStowagePlanPort() {
    recordId.set(opened_.id);
    // The stored record wins over the one the page was opened with, which may be older; opened_
    // serves when the box has none under this key.
    const StowagePlanPort port = portBox.get(BoxKey(recordKey())).value_or(opened_);
    portNameText.setText(port.title);
    if (port.dateToPort) arrivalDateText.set(*port.dateToPort);
    if (port.timeToPort) arrivalTimeText.set(*port.timeToPort);
    if (port.sfft3) {
        sfText.setText(numberQText(*port.sfft3));
        sfValue.set(*port.sfft3);
    }
    for (int i = 0; i < kStowageHoldCount; ++i) {
        const std::optional<double> &w = port.*kWeightFields[i];
        if (!w) continue;
        holdWeightTexts[i].setText(numberQText(*w));
        holdWeightValues[i].set(*w);
    }
}

StowagePlanInput StowagePlanPortController::calcInput() const {
    StowagePlanInput in;
    in.sfFt3PerLt = sfValue();
    for (int i = 0; i < kStowageHoldCount; ++i) in.weights[i] = holdWeightValues[i]();
    return in;
}

void StowagePlanPortController::setArrivalDate(const QDate &date) {
    if (!date.isValid()) return;
    // Day and month get no leading zero: day 5 of month 3 begins "5.3.".
    arrivalDateText.set(QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year()));
}

void StowagePlanPortController::setArrivalTime(const QTime &time) {
    if (!time.isValid()) return;
    arrivalTimeText.set(reportTimeLabel(QTime(time.hour(), time.minute())));
}

// All checks come before the put, so refused input writes nothing. They return false without a
// toast; only a failed write shows one here.
bool StowagePlanPortController::saveStowagePlanPort(qint64 shipId, const QString &key) {
    if (portNameText.text().isEmpty()) return false;
    const std::optional<double> sf = parseNumber(sfText.text());
    if (!sf) return false;
    StowagePlanPort port;
    for (int i = 0; i < kStowageHoldCount; ++i) {
        const QString typed = holdWeightTexts[i].text();
        if (!typed.isEmpty() && !parseNumber(typed)) return false;  // the bound number would be stale
        port.*kWeightFields[i] = holdWeightValues[i]();
    }
    port.id = recordId();
    port.shipId = shipId;
    port.title = portNameText.text();
    port.dateToPort = arrivalDateText();
    port.timeToPort = arrivalTimeText();
    port.sfft3 = *sf;
    port.created = recordDateText();
    const BoxStatus put = portBox.put(BoxKey(key), port);
    if (!put) {
        Toasts::error(put.error());
        return false;
    }
    return true;
}

bool StowagePlanPortController::deleteStowagePlanPort() {
    const BoxStatus status = deleteRecord(*this, BoxKey(recordKey()));
    if (!status) {
        Toasts::error(status.error());
        return false;
    }
    // The entry list is stored apart from the record and goes only after the record's deletion
    // succeeded, so a failed deletion leaves the port with its list.
    removeLogBookList(recordKey());
    return true;
}

}  // namespace orrin
