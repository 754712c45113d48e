#include "data/box/box_date_time.h"

#include "core/dates.h"

namespace orrin {

BoxDateTime BoxDateTime::fromQDateTime(const QDateTime &t, int extraMicros) {
    return {t.toMSecsSinceEpoch() * 1000 + extraMicros, t.timeSpec() == Qt::UTC};
}

std::int64_t BoxDateTime::millis() const {
    std::int64_t q = microsSinceEpoch / 1000;
    if (microsSinceEpoch % 1000 < 0) --q;  // floor for times before 1970
    return q;
}

QDateTime BoxDateTime::toQDateTime() const {
    return QDateTime::fromMSecsSinceEpoch(millis(), isUtc ? Qt::UTC : Qt::LocalTime);
}

QString BoxDateTime::isoText() const { return isoDateTimeText(toQDateTime(), subMillisMicros()); }

QString BoxDateTime::text() const {
    QString s = isoText();
    const qsizetype t = s.indexOf(QLatin1Char('T'));
    if (t >= 0) s[t] = QLatin1Char(' ');
    return s;
}

}  // namespace orrin
