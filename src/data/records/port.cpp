/*
 * Ties the four members of Port to their stored indices and passes them to the shared record
 * templates for writing, reading, checking and printing.
 */
#include "data/records/port.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// No entry is optional, so a stored port that lacks any of the four fails to read.
constexpr auto kPortFields =
    std::tuple{field<Port>(0, "id", &Port::id), field<Port>(1, "shipId", &Port::shipId),
               field<Port>(2, "title", &Port::title), field<Port>(3, "created", &Port::created)};
}  // namespace

void PortAdapter::writeRecord(RecordWriter &writer, const Port &record) const {
    fields::writeAll(writer, record, kPortFields);
}

Port PortAdapter::readRecord(RecordReader &reader) const { return fields::readAll<Port>(reader, kPortFields); }

bool PortAdapter::check(RecordReader &reader) const { return fields::checkAll<Port>(reader, kPortFields); }

QString Port::toString() const { return fields::textForm("Port", *this, kPortFields); }

}  // namespace orrin
