/*
 * Writes, reads, checks and prints a ballast ship through one field table, which the three adapter
 * methods and toString share.
 */
#include "data/records/ballast_ship.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// Numbers 0 to 2 match kFieldCount and the declaration order. A member left out here would still
// be compared by operator== but neither written nor read.
constexpr auto kBallastShipFields =
    std::tuple{field<BallastShip>(0, "id", &BallastShip::id), field<BallastShip>(1, "title", &BallastShip::title),
               field<BallastShip>(2, "created", &BallastShip::created)};
}  // namespace

void BallastShipAdapter::writeRecord(RecordWriter &writer, const BallastShip &record) const {
    fields::writeAll(writer, record, kBallastShipFields);
}

BallastShip BallastShipAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<BallastShip>(reader, kBallastShipFields);
}

bool BallastShipAdapter::check(RecordReader &reader) const {
    return fields::checkAll<BallastShip>(reader, kBallastShipFields);
}

QString BallastShip::toString() const { return fields::textForm("BallastShip", *this, kBallastShipFields); }

}  // namespace orrin
