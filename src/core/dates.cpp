#include "core/dates.h"

#include "core/clock.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace orrin {

QString createdText() { return createdText(Clock::instance().now().date()); }

QString createdText(const QDate &d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

QString isoDateText(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

QString shortTimeText(const QTime &t) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(t, QStringLiteral("h:mm AP"));
}

QString isoDateTimeText(const QDateTime &t, int micros) {
    QString s = t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (micros > 0) s += QStringLiteral("%1").arg(micros % 1000, 3, 10, QLatin1Char('0'));
    if (t.timeSpec() == Qt::UTC) s += QLatin1Char('Z');
    return s;
}

QDateTime parseIsoDateTime(const QString &s, int *micros) {
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,6}))?)?(Z|[+-]\d{2}:?\d{2})?$)"));
    const auto m = re.match(s.trimmed());
    if (micros) *micros = 0;
    if (!m.hasMatch()) return {};
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    QString frac = m.captured(7);
    int ms = 0, us = 0;
    if (!frac.isEmpty()) {
        frac = frac.leftJustified(6, QLatin1Char('0'));
        ms = frac.left(3).toInt();
        us = frac.mid(3).toInt();
    }
    const QTime tm(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!d.isValid() || !tm.isValid()) return {};
    const QString zone = m.captured(8);
    QDateTime out;
    if (zone.isEmpty()) {
        out = QDateTime(d, tm, Qt::LocalTime);
        if (!out.isValid()) {
            // The zone skips this wall-clock time: count it with the offset
            // in effect before the gap, which lands past it.
            const QDateTime asUtc(d, tm, Qt::UTC);
            const int before = asUtc.addSecs(-86400).toLocalTime().offsetFromUtc();
            out = asUtc.addSecs(-before).toLocalTime();
        }
    } else if (zone == QLatin1String("Z")) {
        out = QDateTime(d, tm, Qt::UTC);
    } else {
        QString z = zone;
        z.remove(QLatin1Char(':'));
        const int sign = z[0] == QLatin1Char('-') ? -1 : 1;
        const int off = sign * (z.mid(1, 2).toInt() * 3600 + z.mid(3, 2).toInt() * 60);
        out = QDateTime(d, tm, QTimeZone(off)).toUTC();
    }
    if (micros) *micros = us;
    return out;
}

}  // namespace orrin
