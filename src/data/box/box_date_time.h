#pragma once
// A date-time value of the record encoding: microseconds since
// 1970-01-01T00:00:00Z and whether the time is UTC or local. The box files
// keep milliseconds, so the microseconds below a millisecond are dropped
// (floored) when the value is written.
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace orrin {

struct BoxDateTime {
    std::int64_t microsSinceEpoch = 0;
    bool isUtc = false;

    // `extraMicros` (0..999) adds what QDateTime cannot hold.
    static BoxDateTime fromQDateTime(const QDateTime &t, int extraMicros = 0);
    static BoxDateTime fromMillis(std::int64_t ms, bool utc) { return {ms * 1000, utc}; }

    // Milliseconds since the epoch, floored (what a box file stores).
    std::int64_t millis() const;
    // The microseconds below the millisecond (0..999).
    int subMillisMicros() const { return int(microsSinceEpoch - millis() * 1000); }
    QDateTime toQDateTime() const;

    // "2026-12-27T07:31:09.123" (+ three digits of microseconds when not
    // zero, + "Z" when UTC).
    QString isoText() const;
    // The same with a blank between date and time (record text forms).
    QString text() const;

    friend bool operator==(const BoxDateTime &, const BoxDateTime &) = default;
};

}  // namespace orrin
