#pragma once
// The date and time texts that the report dialogs show and hand to the
// reports, which print them and put the date into file names.
#include <QDate>
#include <QString>
#include <QTime>

namespace orrin {

// "Pick a date" while no date is picked (an invalid date), else "yyyy-MM-dd".
QString reportDateLabel(const QDate &reportDate);

// "Pick a time" while no time is picked (an invalid time), else the short
// English (United States) time of day, "3:05 PM".
QString reportTimeLabel(const QTime &reportTime);

}  // namespace orrin
