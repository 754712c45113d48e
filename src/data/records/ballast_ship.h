/*
 * Declares a three-field ship record and the adapter that moves it between memory and a
 * RecordWriter or RecordReader.
 */
#pragma once
// A ship of the ballast calculator: type id 8, box "ballastShipBox".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>

namespace orrin {

struct BallastShip : StoredRecord {
    static constexpr int kTypeId = 8;
    static constexpr const char *kTypeName = "BallastShip";
    static constexpr const char *kBoxName = "ballastShipBox";
    static constexpr int kFieldCount = 3;

    qint64 id = 0;    // 0
    QString title;    // 1
    QString created;  // 2

    // "BallastShip {id: ..., ...}"
    QString toString() const;
    // Covers the StoredRecord base as well as the three members, so two ships with the same title
    // but different ids are unequal.
    bool operator==(const BallastShip &) const = default;
};

class BallastShipAdapter final : public TypedRecordAdapter<BallastShip> {
public:
    int typeId() const override { return BallastShip::kTypeId; }
    void writeRecord(RecordWriter &writer, const BallastShip &record) const override;
    BallastShip readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
