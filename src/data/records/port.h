#pragma once
// A port of call of a draft survey ship (by `shipId`): type id 2, box "portBox".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>

namespace orrin {

struct Port : StoredRecord {
    static constexpr int kTypeId = 2;
    static constexpr const char *kTypeName = "Port";
    static constexpr const char *kBoxName = "portBox";
    static constexpr int kFieldCount = 4;

    qint64 id = 0;      // 0
    qint64 shipId = 0;  // 1
    QString title;      // 2
    QString created;    // 3

    // "Port {id: ..., ...}"
    QString toString() const;
    bool operator==(const Port &) const = default;
};

class PortAdapter final : public TypedRecordAdapter<Port> {
public:
    int typeId() const override { return Port::kTypeId; }
    void writeRecord(RecordWriter &writer, const Port &record) const override;
    Port readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
