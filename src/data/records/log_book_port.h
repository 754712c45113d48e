/*
 * Defines the log-book port as a plain value and the adapter that carries it to and from storage.
 * The port refers to its ship by number only, so neither record owns the other.
 */
#pragma once
// A log-book port of a log-book ship (no screen uses it): type id 11, box "logBookPortBox".
#include "data/box/box_date_time.h"
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>

namespace orrin {

struct LogBookPort : StoredRecord {
    static constexpr int kTypeId = 11;
    static constexpr const char *kTypeName = "LogBookPort";
    static constexpr const char *kBoxName = "logBookPortBox";
    static constexpr int kFieldCount = 4;

    qint64 id = 0;        // 0
    // Starts at 0 and must be filled in by whoever creates the record; nothing in the struct
    // derives it.
    qint64 shipId = 0;    // 1
    QString title;        // 2
    BoxDateTime created;  // 3

    // "LogBookPort {id: ..., ...}"
    QString toString() const;
    // Equality includes the StoredRecord base, not just the four members.
    bool operator==(const LogBookPort &) const = default;
};

class LogBookPortAdapter final : public TypedRecordAdapter<LogBookPort> {
public:
    int typeId() const override { return LogBookPort::kTypeId; }
    void writeRecord(RecordWriter &writer, const LogBookPort &record) const override;
    LogBookPort readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
