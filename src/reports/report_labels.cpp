/*
 * Formats a picked date or time, or a prompt for an invalid one; seconds are dropped first, so
 * 15:05:42 becomes 15:05.
 */
#include "reports/report_labels.h"

#include "core/dates.h"

namespace orrin {

QString reportDateLabel(const QDate &reportDate) {
    return reportDate.isValid() ? isoDateText(reportDate) : QStringLiteral("Pick a date");
}

QString reportTimeLabel(const QTime &reportTime) {
    return reportTime.isValid() ? shortTimeText(QTime(reportTime.hour(), reportTime.minute()))
                                : QStringLiteral("Pick a time");
}

}  // namespace orrin
