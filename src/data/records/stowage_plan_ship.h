/*
 * Declares a small value record and the stateless adapter that carries it to and from a box. Port
 * records point back to it by holding its `id` in their shipId.
 */
#pragma once
// A ship of the stowage plan: type id 12, box "stowagePlanShip".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>

namespace orrin {

struct StowagePlanShip : StoredRecord {
    // Has to equal the type's 1-based place in RecordTypes in storage.cpp, where a static_assert
    // checks it: twelfth entry, type id 12.
    static constexpr int kTypeId = 12;
    static constexpr const char *kTypeName = "StowagePlanShip";
    static constexpr const char *kBoxName = "stowagePlanShip";
    static constexpr int kFieldCount = 3;

    qint64 id = 0;    // 0
    QString title;    // 1
    QString created;  // 2

    // "StowagePlanShip {id: ..., ...}"
    QString toString() const;
    bool operator==(const StowagePlanShip &) const = default;
};

class StowagePlanShipAdapter final : public TypedRecordAdapter<StowagePlanShip> {
public:
    int typeId() const override { return StowagePlanShip::kTypeId; }
    void writeRecord(RecordWriter &writer, const StowagePlanShip &record) const override;
    StowagePlanShip readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
