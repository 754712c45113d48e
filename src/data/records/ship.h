/*
 * Declares the ship record and the adapter that moves it between memory and its box. Apart from
 * one optional text its members are plain values, so they have no way to say that nothing was
 * entered.
 */
#pragma once
// The draft survey calculator's ship: type id 1, box "shipBox".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>
#include <optional>

namespace orrin {

struct Ship : StoredRecord {
    static constexpr int kTypeId = 1;
    static constexpr const char *kTypeName = "Ship";
    static constexpr const char *kBoxName = "shipBox";
    static constexpr int kFieldCount = 13;

    qint64 id = 0;                   // 0
    QString title;                   // 1
    // Zero is both the default and a possible stored value, so the record alone cannot tell an
    // unset number from a real 0.
    double lightShip = 0.0;          // 2
    double lbp = 0.0;                // 3
    QString fromAFTorMiddle;         // 4
    double dFMarkValue = 0.0;        // 5
    QString dFMarkSelect;            // 6
    double dMMarkValue = 0.0;        // 7
    QString dMMarkSelect;            // 8
    double dAMarkValue = 0.0;        // 9
    QString dAMarkSelect;            // 10
    std::optional<QString> urlFile;  // 11
    QString created;                 // 12

    // "Ship {id: ..., ...}"
    QString toString() const;
    // Reals are compared exactly, without a tolerance, so 0.1 + 0.2 and 0.3 count as different.
    bool operator==(const Ship &) const = default;
};

class ShipAdapter final : public TypedRecordAdapter<Ship> {
public:
    int typeId() const override { return Ship::kTypeId; }
    void writeRecord(RecordWriter &writer, const Ship &record) const override;
    Ship readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
