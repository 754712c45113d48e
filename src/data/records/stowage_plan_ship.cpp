/*
 * Writes, reads, checks and prints a three-field record by handing one shared field table to the
 * generic helpers in `fields`. Because the same rows serve each direction, a field's number and
 * name are stated in one place.
 */
#include "data/records/stowage_plan_ship.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

constexpr auto kStowagePlanShipFields = std::tuple{field<StowagePlanShip>(0, "id", &StowagePlanShip::id),
                                                   field<StowagePlanShip>(1, "title", &StowagePlanShip::title),
                                                   field<StowagePlanShip>(2, "created", &StowagePlanShip::created)};
}  // namespace

void StowagePlanShipAdapter::writeRecord(RecordWriter &writer, const StowagePlanShip &record) const {
    fields::writeAll(writer, record, kStowagePlanShipFields);
}

StowagePlanShip StowagePlanShipAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<StowagePlanShip>(reader, kStowagePlanShipFields);
}

bool StowagePlanShipAdapter::check(RecordReader &reader) const {
    return fields::checkAll<StowagePlanShip>(reader, kStowagePlanShipFields);
}

// No index filter is passed here, unlike in StowagePlanPort::toString, which turns down its
// parent's id.
QString StowagePlanShip::toString() const { return fields::textForm("StowagePlanShip", *this, kStowagePlanShipFields); }

}  // namespace orrin
