#pragma once
// The ship the benchmarks store by the thousand: every field filled as an
// officer would, the title and id told apart by the caller.
#include "data/records/ship.h"

#include <QString>

namespace orrin::bench {

inline Ship benchShip(qint64 id, const QString &title, int i) {
    Ship s;
    s.id = id;
    s.title = title;
    s.lightShip = 5120.5 + i;
    s.lbp = 180.25;
    s.fromAFTorMiddle = i % 2 ? QStringLiteral("From AFT") : QStringLiteral("From Middle");
    s.dFMarkValue = 1.25;
    s.dFMarkSelect = QStringLiteral("Behind FP");
    s.dMMarkValue = 0.0;
    s.dMMarkSelect = QStringLiteral("NONE");
    s.dAMarkValue = 3.5;
    s.dAMarkSelect = QStringLiteral("Front of AP");
    s.created = QStringLiteral("07-03-2025");
    return s;
}

}  // namespace orrin::bench
