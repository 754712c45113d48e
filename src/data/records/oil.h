/*
 * Declares the oil tank record and the adapter that stores and restores it. Most members are
 * optional, so a tank can be saved with values still absent, and that absence survives a write and
 * a read as a stored null.
 */
#pragma once
// An oil tank of the oil calculator's one list: type id 5, box "oilBox".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>
#include <optional>

namespace orrin {

struct Oil : StoredRecord {
    static constexpr int kTypeId = 5;
    static constexpr const char *kTypeName = "Oil";
    static constexpr const char *kBoxName = "oilBox";
    // Has to equal the number of entries in the field table of oil.cpp, whose indices run from 0
    // to 41.
    static constexpr int kFieldCount = 42;

    qint64 id = 0;                               // 0
    QString title;                               // 1
    // An empty optional is not the same as 0.0: the first is stored as null and printed as "null",
    // the second is stored as a real number, and the two compare unequal.
    std::optional<double> trueTrim;              // 2
    std::optional<double> densityBarge;          // 3
    std::optional<double> sounding;              // 4
    std::optional<double> density;               // 5
    std::optional<double> temp;                  // 6
    std::optional<double> corrTemp;              // 7
    std::optional<double> weight;                // 8
    std::optional<QString> selectInterp;         // 9
    // The digits in the interp names are not field indices: `interpOne12` is field 15 and
    // `interpTwoOne12` is field 23. Go by the trailing number when matching a member to the table.
    std::optional<double> interpOne1;            // 10
    std::optional<double> interpOne3;            // 11
    std::optional<double> interpOne4;            // 12
    std::optional<double> interpOne5;            // 13
    std::optional<double> interpOne7;            // 14
    std::optional<double> interpOne12;           // 15
    std::optional<double> interpOne13;           // 16
    std::optional<double> interpOne15;           // 17
    std::optional<double> interpTwoOne1;         // 18
    std::optional<double> interpTwoOne3;         // 19
    std::optional<double> interpTwoOne4;         // 20
    std::optional<double> interpTwoOne5;         // 21
    std::optional<double> interpTwoOne7;         // 22
    std::optional<double> interpTwoOne12;        // 23
    std::optional<double> interpTwoOne13;        // 24
    std::optional<double> interpTwoOne15;        // 25
    std::optional<double> interpTwoTwo1;         // 26
    std::optional<double> interpTwoTwo3;         // 27
    std::optional<double> interpTwoTwo4;         // 28
    std::optional<double> interpTwoTwo6;         // 29
    QString created;                             // 30
    // Has three states: empty, false and true. A plain `if (autoVolumeTrim)` asks whether a value
    // is present, so it also passes for a stored false.
    std::optional<bool> autoVolumeTrim;          // 31
    std::optional<bool> autoSoundingVolume;      // 32
    std::optional<QString> unit;                 // 33
    std::optional<QString> fileUrlVolumeTrim;    // 34
    std::optional<QString> fileUrlSounding;      // 35
    std::optional<QString> fileUrlVolume;        // 36
    std::optional<bool> fileUploadedVolumeTrim;  // 37
    std::optional<bool> fileUploadedSounding;    // 38
    std::optional<bool> fileUploadedVolume;      // 39
    std::optional<double> correctSounding;       // 40
    std::optional<double> weightM3;              // 41

    // "Oil {id: ..., ...}"
    QString toString() const;
    // Covers all 42 fields, also those the text form leaves out. A NaN in a real field makes a
    // record unequal even to its own copy.
    bool operator==(const Oil &) const = default;
};

class OilAdapter final : public TypedRecordAdapter<Oil> {
public:
    int typeId() const override { return Oil::kTypeId; }
    void writeRecord(RecordWriter &writer, const Oil &record) const override;
    Oil readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
