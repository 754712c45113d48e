/*
 * Gives each member of Ship its stored index and runs the shared templates over that list. Values
 * are found by index when read back, so old boxes stay readable only while the indices and the
 * member types hold.
 */
#include "data/records/ship.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// `urlFile` is the one optional entry. A stored ship without index 11 loads with it empty, while
// one without index 12 fails with "Cannot read Ship: field 12 (created) is missing."
constexpr auto kShipFields = std::tuple{field<Ship>(0, "id", &Ship::id),
                                        field<Ship>(1, "title", &Ship::title),
                                        field<Ship>(2, "lightShip", &Ship::lightShip),
                                        field<Ship>(3, "lbp", &Ship::lbp),
                                        field<Ship>(4, "fromAFTorMiddle", &Ship::fromAFTorMiddle),
                                        field<Ship>(5, "dFMarkValue", &Ship::dFMarkValue),
                                        field<Ship>(6, "dFMarkSelect", &Ship::dFMarkSelect),
                                        field<Ship>(7, "dMMarkValue", &Ship::dMMarkValue),
                                        field<Ship>(8, "dMMarkSelect", &Ship::dMMarkSelect),
                                        field<Ship>(9, "dAMarkValue", &Ship::dAMarkValue),
                                        field<Ship>(10, "dAMarkSelect", &Ship::dAMarkSelect),
                                        field<Ship>(11, "urlFile", &Ship::urlFile),
                                        field<Ship>(12, "created", &Ship::created)};
}  // namespace

void ShipAdapter::writeRecord(RecordWriter &writer, const Ship &record) const {
    fields::writeAll(writer, record, kShipFields);
}

Ship ShipAdapter::readRecord(RecordReader &reader) const { return fields::readAll<Ship>(reader, kShipFields); }

// Looks at the stored tags and builds no Ship. The table has no nested records, so it either
// returns true or throws.
bool ShipAdapter::check(RecordReader &reader) const { return fields::checkAll<Ship>(reader, kShipFields); }

// Prints all 13 fields, with an empty `urlFile` shown as "null".
QString Ship::toString() const { return fields::textForm("Ship", *this, kShipFields); }

}  // namespace orrin
