/*
 * Writes, reads, checks and prints a cargo trimming ship, with one three-entry table behind all
 * four operations.
 */
#include "data/records/cargo_trimming_ship.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// Each entry ties a number to a member, and the numbers agree with those in the struct. A fourth
// member would need an entry here and a kFieldCount of 4, or it would be left out of writing and
// reading.
constexpr auto kCargoTrimmingShipFields =
    std::tuple{field<CargoTrimmingShip>(0, "id", &CargoTrimmingShip::id),
               field<CargoTrimmingShip>(1, "title", &CargoTrimmingShip::title),
               field<CargoTrimmingShip>(2, "created", &CargoTrimmingShip::created)};
}  // namespace

void CargoTrimmingShipAdapter::writeRecord(RecordWriter &writer, const CargoTrimmingShip &record) const {
    fields::writeAll(writer, record, kCargoTrimmingShipFields);
}

CargoTrimmingShip CargoTrimmingShipAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<CargoTrimmingShip>(reader, kCargoTrimmingShipFields);
}

bool CargoTrimmingShipAdapter::check(RecordReader &reader) const {
    return fields::checkAll<CargoTrimmingShip>(reader, kCargoTrimmingShipFields);
}

QString CargoTrimmingShip::toString() const {
    return fields::textForm("CargoTrimmingShip", *this, kCargoTrimmingShipFields);
}

}  // namespace orrin
