/*
 * Defines the log-book ship record and its adapter. The struct holds values and storage constants,
 * while the adapter declares no data of its own and works on the record or reader passed to it.
 */
#pragma once
// A log-book ship (no screen uses it): type id 10, box "logBookShipBox".
#include "data/box/box_date_time.h"
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>

namespace orrin {

struct LogBookShip : StoredRecord {
    static constexpr int kTypeId = 10;
    static constexpr const char *kTypeName = "LogBookShip";
    static constexpr const char *kBoxName = "logBookShipBox";
    // Equals the number of indexed members below, 0 to 2; a new member raises both.
    static constexpr int kFieldCount = 3;

    qint64 id = 0;        // 0
    QString title;        // 1
    BoxDateTime created;  // 2

    // "LogBookShip {id: ..., ...}"
    QString toString() const;
    // Two ships with equal id, title and date still have their StoredRecord bases compared.
    bool operator==(const LogBookShip &) const = default;
};

class LogBookShipAdapter final : public TypedRecordAdapter<LogBookShip> {
public:
    int typeId() const override { return LogBookShip::kTypeId; }
    void writeRecord(RecordWriter &writer, const LogBookShip &record) const override;
    LogBookShip readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
