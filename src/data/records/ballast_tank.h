/*
 * Describes one tank as a plain value record, with an adapter that writes, reads and checks it.
 * The measurements, choices and results are optional, so a value that was not given stays distinct
 * from zero or an empty text; the two ids, the title and the creation text are plain members. The
 * tank refers to its ship by id alone and holds no pointer to it.
 */
#pragma once
// A ballast tank of a ballast ship (by `shipId`): type id 9, box "ballastTankBox".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>
#include <optional>

namespace orrin {

struct BallastTank : StoredRecord {
    static constexpr int kTypeId = 9;
    static constexpr const char *kTypeName = "BallastTank";
    static constexpr const char *kBoxName = "ballastTankBox";
    // Has to equal the number of entries in kBallastTankFields; the trailing numbers on the
    // members below are the ones used there.
    static constexpr int kFieldCount = 40;

    qint64 id = 0;                               // 0
    qint64 shipId = 0;                           // 1
    QString title;                               // 2
    std::optional<double> sounding;              // 3
    std::optional<double> density;               // 4
    std::optional<double> trueTrim;              // 5
    std::optional<QString> selectInterp;         // 6
    // Has three states: empty, false and true. Test the value and not just has_value(), since a
    // set optional may hold false.
    std::optional<bool> autoVolumeTrim;          // 7
    std::optional<bool> autoSoundingVolume;      // 8
    std::optional<QString> unit;                 // 9
    std::optional<QString> fileUrlVolumeTrim;    // 10
    std::optional<QString> fileUrlSounding;      // 11
    std::optional<QString> fileUrlVolume;        // 12
    std::optional<bool> fileUploadedVolumeTrim;  // 13
    std::optional<bool> fileUploadedSounding;    // 14
    std::optional<bool> fileUploadedVolume;      // 15
    std::optional<double> interpOne1;            // 16
    std::optional<double> interpOne3;            // 17
    std::optional<double> interpOne4;            // 18
    std::optional<double> interpOne5;            // 19
    std::optional<double> interpOne7;            // 20
    std::optional<double> interpOne12;           // 21
    std::optional<double> interpOne13;           // 22
    std::optional<double> interpOne15;           // 23
    std::optional<double> interpTwoOne1;         // 24
    std::optional<double> interpTwoOne3;         // 25
    std::optional<double> interpTwoOne4;         // 26
    std::optional<double> interpTwoOne5;         // 27
    std::optional<double> interpTwoOne7;         // 28
    std::optional<double> interpTwoOne12;        // 29
    std::optional<double> interpTwoOne13;        // 30
    std::optional<double> interpTwoOne15;        // 31
    std::optional<double> interpTwoTwo1;         // 32
    std::optional<double> interpTwoTwo3;         // 33
    std::optional<double> interpTwoTwo4;         // 34
    std::optional<double> interpTwoTwo6;         // 35
    std::optional<double> totalVolume;           // 36
    std::optional<double> totalWeight;           // 37
    QString created;                             // 38
    // Sits after `created` in number, so the optional fields are not one unbroken range: a test
    // for numbers 3 to 37 misses this one.
    std::optional<double> correctSounding;       // 39

    // "BallastTank {id: ..., ...}"
    QString toString() const;
    // Compares the base and then the members in order. An empty optional is unequal to one holding
    // 0.0, and a NaN is unequal to itself, so a tank with a NaN sounding does not even equal its
    // own copy.
    bool operator==(const BallastTank &) const = default;
};

class BallastTankAdapter final : public TypedRecordAdapter<BallastTank> {
public:
    int typeId() const override { return BallastTank::kTypeId; }
    void writeRecord(RecordWriter &writer, const BallastTank &record) const override;
    BallastTank readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
