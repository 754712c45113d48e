/*
 * Holds the inputs of one loading case as a value record, together with the adapter that writes,
 * reads and checks it. Optional members keep "not given" apart from zero, false or an empty text.
 */
#pragma once
// A loading case of a cargo trimming ship (by `shipId`): type id 7, box "cargoTrimmingPortBox".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>
#include <optional>

namespace orrin {

struct CargoTrimmingPort : StoredRecord {
    static constexpr int kTypeId = 7;
    static constexpr const char *kTypeName = "CargoTrimmingPort";
    static constexpr const char *kBoxName = "cargoTrimmingPortBox";
    static constexpr int kFieldCount = 27;

    qint64 id = 0;                          // 0
    // Links by value only: nothing in this struct checks that a ship with this id exists.
    qint64 shipId = 0;                      // 1
    QString title;                          // 2
    std::optional<QString> chChoiceFirst;   // 3
    std::optional<QString> chChoiceSecond;  // 4
    std::optional<double> remainedCargo;    // 5
    std::optional<double> requestedTrim;    // 6
    std::optional<double> lbp;              // 7
    std::optional<double> fwdLeft;          // 8
    std::optional<double> fwdRight;         // 9
    std::optional<double> midLeft;          // 10
    std::optional<double> midRight;         // 11
    std::optional<double> aftLeft;          // 12
    std::optional<double> aftRight;         // 13
    std::optional<double> lcgFirst;         // 14
    std::optional<double> lcgSecond;        // 15
    std::optional<double> lcf;              // 16
    std::optional<double> tpc;              // 17
    std::optional<double> mtc;              // 18
    std::optional<double> chFirst;          // 19
    std::optional<double> chSecond;         // 20
    std::optional<double> fwdDraft;         // 21
    std::optional<double> aftDraft;         // 22
    QString created;                        // 23
    // Numbers 24 to 26 come after `created` and get false from the field test in toString, so
    // moving a member across this border changes what that test says of it.
    std::optional<bool> autoData;           // 24
    std::optional<QString> fileUrlData;     // 25
    std::optional<bool> fileUploadedData;   // 26

    // "CargoTrimmingShip {id: ..., ...}"
    QString toString() const;
    // Two empty optionals are equal, but an empty one and one holding 0.0 are not, so a cleared
    // draft and a draft of zero make different cases.
    bool operator==(const CargoTrimmingPort &) const = default;
};

class CargoTrimmingPortAdapter final : public TypedRecordAdapter<CargoTrimmingPort> {
public:
    int typeId() const override { return CargoTrimmingPort::kTypeId; }
    void writeRecord(RecordWriter &writer, const CargoTrimmingPort &record) const override;
    CargoTrimmingPort readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
