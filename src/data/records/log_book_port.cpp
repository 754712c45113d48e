/*
 * Stores, reads, checks and prints a LogBookPort, with all four operations led by the same
 * constant table.
 */
#include "data/records/log_book_port.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// Entries run from 0 to 3 in the order of the struct's members. Index and member pointer must stay
// paired: swapping the pointers of `id` and `shipId` would still compile, as both are qint64.
constexpr auto kLogBookPortFields = std::tuple{
    field<LogBookPort>(0, "id", &LogBookPort::id), field<LogBookPort>(1, "shipId", &LogBookPort::shipId),
    field<LogBookPort>(2, "title", &LogBookPort::title), field<LogBookPort>(3, "created", &LogBookPort::created)};
}  // namespace

void LogBookPortAdapter::writeRecord(RecordWriter &writer, const LogBookPort &record) const {
    fields::writeAll(writer, record, kLogBookPortFields);
}

LogBookPort LogBookPortAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<LogBookPort>(reader, kLogBookPortFields);
}

bool LogBookPortAdapter::check(RecordReader &reader) const {
    return fields::checkAll<LogBookPort>(reader, kLogBookPortFields);
}

QString LogBookPort::toString() const { return fields::textForm("LogBookPort", *this, kLogBookPortFields); }

}  // namespace orrin
