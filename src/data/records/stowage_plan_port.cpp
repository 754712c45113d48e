/*
 * One constexpr table ties each field's number and name to its member pointer, and writing,
 * reading, checking and the text form all run from that table. A field added to the struct takes
 * part in them only once it has a row here. The adapter methods keep no state of their own: the
 * caller hands in the reader or writer.
 */
#include "data/records/stowage_plan_port.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// The numbers run from 0 to 15 without a gap, in step with kFieldCount (16) and with the numbers
// noted beside the members in the header.
constexpr auto kStowagePlanPortFields =
    std::tuple{field<StowagePlanPort>(0, "id", &StowagePlanPort::id),
               field<StowagePlanPort>(1, "shipId", &StowagePlanPort::shipId),
               field<StowagePlanPort>(2, "title", &StowagePlanPort::title),
               field<StowagePlanPort>(3, "dateToPort", &StowagePlanPort::dateToPort),
               field<StowagePlanPort>(4, "timeToPort", &StowagePlanPort::timeToPort),
               field<StowagePlanPort>(5, "sfft3", &StowagePlanPort::sfft3),
               field<StowagePlanPort>(6, "ch1Weight", &StowagePlanPort::ch1Weight),
               field<StowagePlanPort>(7, "ch2Weight", &StowagePlanPort::ch2Weight),
               field<StowagePlanPort>(8, "ch3Weight", &StowagePlanPort::ch3Weight),
               field<StowagePlanPort>(9, "ch4Weight", &StowagePlanPort::ch4Weight),
               field<StowagePlanPort>(10, "ch5Weight", &StowagePlanPort::ch5Weight),
               field<StowagePlanPort>(11, "ch6Weight", &StowagePlanPort::ch6Weight),
               field<StowagePlanPort>(12, "ch7Weight", &StowagePlanPort::ch7Weight),
               field<StowagePlanPort>(13, "ch8Weight", &StowagePlanPort::ch8Weight),
               field<StowagePlanPort>(14, "ch9Weight", &StowagePlanPort::ch9Weight),
               field<StowagePlanPort>(15, "created", &StowagePlanPort::created)};
}  // namespace

void StowagePlanPortAdapter::writeRecord(RecordWriter &writer, const StowagePlanPort &record) const {
    fields::writeAll(writer, record, kStowagePlanPortFields);
}

StowagePlanPort StowagePlanPortAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<StowagePlanPort>(reader, kStowagePlanPortFields);
}

bool StowagePlanPortAdapter::check(RecordReader &reader) const {
    return fields::checkAll<StowagePlanPort>(reader, kStowagePlanPortFields);
}

QString StowagePlanPort::toString() const {
    // The lambda is false only for index 1, so shipId is the one field it turns down; if the table
    // is renumbered, this 1 has to follow.
    return fields::textForm("StowagePlanPort", *this, kStowagePlanPortFields, [](int index) { return index != 1; });
}

}  // namespace orrin
