#pragma once
// The texts of the report dialogs' date and time fields, which the reports
// print as they are: "Pick a date" / "Pick a time" until something is
// picked, then the date as "yyyy-MM-dd" and the time of day in the form of
// the application's language: Russian on the 24-hour clock ("21:05"),
// English in the system's form ("9:05 PM", or "21:05" where the system uses
// the 24-hour clock).
//
// A report-dialog controller holds
//   Observable<std::optional<QDate>> reportDate;
//   Observable<std::optional<QTime>> reportTime;
// and its dialogs show reportDateLabelShared(*controller).
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <type_traits>

namespace orrin {

QString reportDateLabel(const std::optional<QDate> &date);
QString reportTimeLabel(const std::optional<QTime> &time);
QString reportTimeLabel(const std::optional<QTime> &time, bool use24HourClock);

// Whether the system's short time format is on the 24-hour clock.
bool systemUses24HourClock();
// Whether times of day are written on the 24-hour clock: always in Russian,
// in English as the system is set.
bool timeUses24HourClock();
// The pattern of the time text in the field and in the time picker, so both
// show one form: "HH:mm" on the 24-hour clock, else "h:mm AP" (en_US).
QString reportTimePattern(bool use24HourClock);
inline QString reportTimePattern() { return reportTimePattern(timeUses24HourClock()); }

// `controller` is a report-dialog controller or a pointer to one.
template <class Controller>
QString reportDateLabelShared(const Controller &controller) {
    if constexpr (std::is_pointer_v<Controller>)
        return reportDateLabel(controller->reportDate.get());
    else
        return reportDateLabel(controller.reportDate.get());
}
template <class Controller>
QString reportTimeLabelShared(const Controller &controller) {
    if constexpr (std::is_pointer_v<Controller>)
        return reportTimeLabel(controller->reportTime.get());
    else
        return reportTimeLabel(controller.reportTime.get());
}

}  // namespace orrin
