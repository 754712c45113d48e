#pragma once
// Date texts used by records and screens.
#include <QDateTime>
#include <QString>

namespace orrin {

// The `created` text of the calculators' records: "dd-MM-yyyy" of now (clock).
QString createdText();
QString createdText(const QDate &d);

// "yyyy-MM-dd" (report dialogs and reports).
QString isoDateText(const QDate &d);

// Short English (United States) time text, "h:mm AP" ("3:05 PM").
QString shortTimeText(const QTime &t);

// ISO 8601 extended date-time: "YYYY-MM-DDTHH:MM:SS.mmm", three more digits
// when the microseconds are not zero, "Z" when the time is UTC.
// Qt keeps milliseconds only, so `micros` carries the sub-millisecond part.
QString isoDateTimeText(const QDateTime &t, int micros = 0);

// Parses the form above (and the usual ISO 8601 variants); invalid on failure.
// A local time (no zone) is read as that wall-clock time whatever zone the
// computer is in: one the zone repeats is the first of the two, one it skips
// (clocks going forward) is moved past the gap (02:30 becomes 03:30).
QDateTime parseIsoDateTime(const QString &s, int *micros = nullptr);

}  // namespace orrin
