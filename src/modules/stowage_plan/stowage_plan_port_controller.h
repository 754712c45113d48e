#pragma once
// The state of a stowage plan port's "Calc" tab: the port's name, arrival
// date and time, stowage factor and nine hold weights as typed, the numbers
// bound to them, and the load, save and delete of the port record.
//
// Made by the port screen with the key and record it was opened with; the
// start-up hook reads the record stored under that key.
#include "app/controls/text_field_controller.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "data/storage.h"
#include "modules/stowage_plan/stowage_plan_calc.h"

#include <QDateTime>
#include <array>

namespace orrin {

class StowagePlanPortController : public Controller {
    Q_OBJECT
public:
    StowagePlanPortController(QString portKey, StowagePlanPort openedRecord, QObject *parent = nullptr);

    TypedBox<StowagePlanPort> portBox;
    TextFieldController portNameText;
    TextFieldController sfText;
    std::array<TextFieldController, kStowageHoldCount> holdWeightTexts;
    ObservableDouble sfValue;
    std::array<ObservableDouble, kStowageHoldCount> holdWeightValues;
    // The starting point of both pickers: when the controller was made.
    const QDateTime openedAt;
    Observable<QString> arrivalDateText;
    Observable<QString> arrivalTimeText;
    Observable<qint64> recordId;
    Observable<QString> recordKey;

    // deleteRecord's box.
    const TypedBox<StowagePlanPort> &mainBox() const { return portBox; }
    const StowagePlanPort &openedRecord() const { return opened_; }

    void onInit() override { loadStowagePlanPort(); }
    // Fills the fields from the record stored under the opened key (the
    // opened record itself when the key no longer holds one).
    void loadStowagePlanPort();

    // The figures of the Calc tab from the bound numbers.
    StowagePlanInput calcInput() const;
    StowagePlanResult results() const { return calcStowagePlan(calcInput()); }

    // A picked date as "d.M.yyyy" (no leading zeros) and a picked time as
    // the interface's localised time-of-day text.
    void setArrivalDate(const QDate &date);
    void setArrivalTime(const QTime &time);

    // Stores the port from the fields under `key`, keeping `recordId` and
    // `shipId`. False, with nothing stored, when the name is empty, the
    // stowage factor or a hold weight does not read as a number, or the box
    // refuses (an error toast says why).
    bool saveStowagePlanPort(qint64 shipId, const QString &key);
    // Deletes the opened record (and compacts the box) and its entry list in
    // the settings store, so no later port finds it. False when the box refuses.
    bool deleteStowagePlanPort();

signals:
    // A number that a result reads has changed.
    void resultsChanged();

private:
    StowagePlanPort opened_;
};

}  // namespace orrin
