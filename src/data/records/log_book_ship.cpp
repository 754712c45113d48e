/*
 * Stores, reads, checks and prints a LogBookShip by passing one constant table to the shared field
 * helpers.
 */
#include "data/records/log_book_ship.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// Three entries, 0 to 2, for a kFieldCount of 3. The table is constexpr and local to this source
// file, so it needs no set-up at run time before the adapter is used.
constexpr auto kLogBookShipFields =
    std::tuple{field<LogBookShip>(0, "id", &LogBookShip::id), field<LogBookShip>(1, "title", &LogBookShip::title),
               field<LogBookShip>(2, "created", &LogBookShip::created)};
}  // namespace

void LogBookShipAdapter::writeRecord(RecordWriter &writer, const LogBookShip &record) const {
    fields::writeAll(writer, record, kLogBookShipFields);
}

LogBookShip LogBookShipAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<LogBookShip>(reader, kLogBookShipFields);
}

bool LogBookShipAdapter::check(RecordReader &reader) const {
    return fields::checkAll<LogBookShip>(reader, kLogBookShipFields);
}

QString LogBookShip::toString() const { return fields::textForm("LogBookShip", *this, kLogBookShipFields); }

}  // namespace orrin
