/*
 * Declares the ship record that loading cases refer to by id, and the adapter that stores it.
 */
#pragma once
// A ship of the cargo trimming calculator: type id 6, box "cargoTrimmingShipBox".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>

namespace orrin {

struct CargoTrimmingShip : StoredRecord {
    static constexpr int kTypeId = 6;
    static constexpr const char *kTypeName = "CargoTrimmingShip";
    static constexpr const char *kBoxName = "cargoTrimmingShipBox";
    static constexpr int kFieldCount = 3;

    // CargoTrimmingPort::shipId holds this value, so giving a stored ship another id leaves its
    // cases pointing at the old one.
    qint64 id = 0;    // 0
    QString title;    // 1
    QString created;  // 2

    // "CargoTrimmingShip {id: ..., ...}"
    QString toString() const;
    // Includes the id and the creation text, so a second ship made with the same title is not
    // equal to the first.
    bool operator==(const CargoTrimmingShip &) const = default;
};

class CargoTrimmingShipAdapter final : public TypedRecordAdapter<CargoTrimmingShip> {
public:
    int typeId() const override { return CargoTrimmingShip::kTypeId; }
    void writeRecord(RecordWriter &writer, const CargoTrimmingShip &record) const override;
    CargoTrimmingShip readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
