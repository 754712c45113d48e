/*
 * Declares a plain value record with 16 numbered fields and the stateless adapter that passes it
 * through a RecordWriter or RecordReader. The adapter reports the record's own kTypeId, the same
 * constant that registration and the table of boxes use.
 */
#pragma once
// A port of a stowage plan ship (by `shipId`): type id 13, box "stowagePlanPort".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>
#include <optional>

namespace orrin {

struct StowagePlanPort : StoredRecord {
    static constexpr int kTypeId = 13;
    static constexpr const char *kTypeName = "StowagePlanPort";
    static constexpr const char *kBoxName = "stowagePlanPort";
    static constexpr int kFieldCount = 16;

    qint64 id = 0;                      // 0
    qint64 shipId = 0;                  // 1
    QString title;                      // 2
    // An empty optional differs from one that holds an empty text or 0.0, so "no value" and "zero"
    // stay apart when two records are compared.
    std::optional<QString> dateToPort;  // 3
    std::optional<QString> timeToPort;  // 4
    std::optional<double> sfft3;        // 5
    std::optional<double> ch1Weight;    // 6
    std::optional<double> ch2Weight;    // 7
    std::optional<double> ch3Weight;    // 8
    std::optional<double> ch4Weight;    // 9
    std::optional<double> ch5Weight;    // 10
    std::optional<double> ch6Weight;    // 11
    std::optional<double> ch7Weight;    // 12
    std::optional<double> ch8Weight;    // 13
    std::optional<double> ch9Weight;    // 14
    QString created;                    // 15

    // "StowagePlanPort {id: ..., ...}"
    QString toString() const;
    // The base part compares as equal whatever it holds, so a port read from a box equals an
    // unsaved one with the same field values.
    bool operator==(const StowagePlanPort &) const = default;
};

class StowagePlanPortAdapter final : public TypedRecordAdapter<StowagePlanPort> {
public:
    int typeId() const override { return StowagePlanPort::kTypeId; }
    void writeRecord(RecordWriter &writer, const StowagePlanPort &record) const override;
    StowagePlanPort readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
