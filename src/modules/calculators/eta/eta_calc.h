#pragma once
// Passage planning: the arrival moment and the steaming time of a passage
// from its distance and speed, and the speed needed to cover a distance
// between two moments. Moments are local date-times; durations are counted
// in whole minutes.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace orrin {

enum class UtcSign { None, Plus, Minus };
// "+" and "-" are the signs; any other text is no sign (counted as "+").
UtcSign utcSignOf(const QString &text);

struct EtaInputs {
    QDateTime departure;
    double distance = 0.0;  // nm
    double speed = 0.0;     // kn
    double utcHours = 0.0;  // zone correction of the arrival clock
    UtcSign utcSign = UtcSign::None;
};

struct EtaPassage {
    long long steamingMinutes = 0;  // time under way
    QDateTime arrival;              // departure + steaming time ± the correction
};

// distance / speed to the nearest minute; nothing while either is 0 (not
// entered) or negative, or when the passage does not fit a date.
std::optional<long long> steamingMinutes(double distance, double speed);
// The UTC correction in whole minutes (".5" h is 30 min), "-" taking it off.
long long utcCorrectionMinutes(double utcHours, UtcSign sign);
// The passage, or nothing (see steamingMinutes) also when the arrival
// falls outside the years 1 to 9999.
std::optional<EtaPassage> etaPassage(const EtaInputs &in);

// "27.12.2026 | 09:05"; "00.00.0000 | 00:00" without a passage.
QString arrivalTimeText(const std::optional<EtaPassage> &passage);
// "1 d / 6 hr / 0 m" of the steaming time; "0 d / 0 hr / 0 m" without a passage.
QString steamingTimeText(const std::optional<EtaPassage> &passage);

// distance / the time from `current` to `arrival` in hours (minutes
// included), rounded to 2 decimals; negative when the arrival lies before
// the current moment. 0 while the distance is 0; nothing for equal moments.
std::optional<double> requiredSpeed(double distance, const QDateTime &current, const QDateTime &arrival);

// The local date-time of `date` at the hour and minute of `time`.
QDateTime combineDateAndTime(const QDate &date, const QTime &time);

// Texts of the date and time rows.
inline const QString kDatePlaceholderText = QStringLiteral("00.00.0000");
inline const QString kTimePlaceholderText = QStringLiteral("00:00");
QString nowDateText(const QDate &date);     // "05.03.2026"
QString pickedDateText(const QDate &date);  // "5.3.2026"
QString nowTimeText(const QTime &time);     // "09:05"

}  // namespace orrin
