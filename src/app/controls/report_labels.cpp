/*
 * Turns an optional date or time into the text shown for it, with one prompt for both an unset and
 * an invalid value.
 */
#include "app/controls/report_labels.h"

#include "app/translations/app_translations.h"
#include "core/dates.h"

#include <QLocale>

namespace orrin {

QString reportDateLabel(const std::optional<QDate> &date) {
    if (!date || !date->isValid()) return QStringLiteral("Pick a date");
    return isoDateText(*date);
}

QString reportTimeLabel(const std::optional<QTime> &time) { return reportTimeLabel(time, timeUses24HourClock()); }

bool timeUses24HourClock() { return appSpeaksRussian() || systemUses24HourClock(); }

QString reportTimeLabel(const std::optional<QTime> &time, bool use24HourClock) {
    if (!time || !time->isValid()) return QStringLiteral("Pick a time");
    // The locale is fixed, so the marker reads AM or PM whatever the system language.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(*time, reportTimePattern(use24HourClock));
}

QString reportTimePattern(bool use24HourClock) {
    return use24HourClock ? QStringLiteral("HH:mm") : QStringLiteral("h:mm AP");
}

bool systemUses24HourClock() {
    const QString f = QLocale::system().timeFormat(QLocale::ShortFormat);
    // An "a" in the pattern is the AM/PM marker: "h:mm AP" gives false, "HH:mm" gives true.
    return !f.contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

}  // namespace orrin
