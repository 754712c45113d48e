/*
 * Turns passage inputs into whole minutes, adds them to the departure and formats the outcome. An
 * empty optional stands for "no passage" and travels from steamingMinutes through etaPassage to
 * the text functions, which then show zeros. requiredSpeed works the other way round, from two
 * moments to a speed. The functions keep no state.
 */
#include "modules/calculators/eta/eta_calc.h"

#include "core/rounding.h"

#include <cmath>

namespace orrin {

namespace {
constexpr long long kMinutesPerHour = 60;
constexpr long long kMinutesPerDay = 24 * kMinutesPerHour;
// Far beyond any date a passage can end on (about 1.9 million years), and
// small enough that the arithmetic in milliseconds cannot overflow.
constexpr double kMaxPassageMinutes = 1e12;
}  // namespace

UtcSign utcSignOf(const QString &text) {
    if (text == QLatin1String("+")) return UtcSign::Plus;
    if (text == QLatin1String("-")) return UtcSign::Minus;
    return UtcSign::None;
}

// For example 360 nm at 12 kn gives 60 x 360 / 12 = 1800 minutes.
std::optional<long long> steamingMinutes(double distance, double speed) {
    if (distance == 0.0 || speed == 0.0) return std::nullopt;
    if (distance < 0.0 || speed < 0.0) return std::nullopt;
    // 60 x distance / speed: an exact half minute (0.3 nm at 12 kn) stays
    // exact and rounds up, where distance / speed x 60 falls below it.
    const double minutes = roundHalfAway(60.0 * distance / speed);
    // A NaN input slips past the comparisons above and is stopped here. The check must precede the
    // cast, since converting an out-of-range double to an integer is undefined.
    if (!std::isfinite(minutes) || minutes > kMaxPassageMinutes) return std::nullopt;
    return (long long)minutes;
}

// 5.5 h gives 330, or -330 with Minus. An oversized or non-finite correction counts as 0, so the
// passage is still worked out without it.
long long utcCorrectionMinutes(double utcHours, UtcSign sign) {
    const double minutes = roundHalfAway(utcHours * 60.0);
    if (!std::isfinite(minutes) || std::abs(minutes) > kMaxPassageMinutes) return 0;
    return sign == UtcSign::Minus ? -(long long)minutes : (long long)minutes;
}

std::optional<EtaPassage> etaPassage(const EtaInputs &in) {
    const std::optional<long long> steaming = steamingMinutes(in.distance, in.speed);
    if (!steaming || !in.departure.isValid()) return std::nullopt;
    // The correction shifts the arrival clock but not the time under way: 1800 minutes with +5.5 h
    // moves the clock by 2130, while the result still carries 1800.
    const long long moved = *steaming + utcCorrectionMinutes(in.utcHours, in.utcSign);
    const QDateTime arrival = in.departure.addSecs(moved * 60);
    if (!arrival.isValid() || arrival.date().year() < 1 || arrival.date().year() > 9999) return std::nullopt;
    return EtaPassage{*steaming, arrival};
}

QString arrivalTimeText(const std::optional<EtaPassage> &passage) {
    if (!passage) return kDatePlaceholderText + QStringLiteral(" | ") + kTimePlaceholderText;
    return passage->arrival.toString(QStringLiteral("dd.MM.yyyy | HH:mm"));
}

// 1800 minutes: 1800 / 1440 = 1 day, 30 % 24 = 6 hours, 1800 % 60 = 0 minutes.
QString steamingTimeText(const std::optional<EtaPassage> &passage) {
    const long long w = passage ? std::llabs(passage->steamingMinutes) : 0;
    return QStringLiteral("%1 d / %2 hr / %3 m")
        .arg(w / kMinutesPerDay)
        .arg((w / kMinutesPerHour) % 24)
        .arg(w % kMinutesPerHour);
}

// The zero distance is tested first, so it gives 0 even for invalid or equal moments. 150 nm in 12
// h 30 min gives 150 / 12.5 = 12 kn.
std::optional<double> requiredSpeed(double distance, const QDateTime &current, const QDateTime &arrival) {
    if (distance == 0.0) return 0.0;
    if (!current.isValid() || !arrival.isValid()) return std::nullopt;
    const qint64 ms = current.msecsTo(arrival);
    if (ms == 0) return std::nullopt;
    const double hours = double(ms) / 3600000.0;
    const double speed = roundTo(distance / hours, 2);
    if (!std::isfinite(speed)) return std::nullopt;
    return speed;
}

// Seconds are dropped, so 09:05:42 counts as 09:05 and agrees with the minute shown in the row.
QDateTime combineDateAndTime(const QDate &date, const QTime &time) {
    return QDateTime(date, QTime(time.hour(), time.minute()), Qt::LocalTime);
}

QString nowDateText(const QDate &date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }
QString pickedDateText(const QDate &date) { return date.toString(QStringLiteral("d.M.yyyy")); }
QString nowTimeText(const QTime &time) { return time.toString(QStringLiteral("HH:mm")); }

}  // namespace orrin
