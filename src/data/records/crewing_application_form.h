/*
 * Pairs a plain value record with the adapter that passes it through a RecordWriter or
 * RecordReader. The struct carries its own storage constants, and the adapter takes its type id
 * from there, so the number 15 is set in one place.
 */
#pragma once
// A crewing application (no screen uses it): type id 15, box "applicationFormBox".
#include "data/box/box_date_time.h"
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>

namespace orrin {

struct CrewingApplicationForm : StoredRecord {
    static constexpr int kTypeId = 15;
    static constexpr const char *kTypeName = "CrewingApplicationForm";
    static constexpr const char *kBoxName = "applicationFormBox";
    static constexpr int kFieldCount = 3;

    // The initialiser keeps a default-made record from holding an indeterminate integer; QString
    // starts empty by itself.
    qint64 id = 0;               // 0
    QString nameCompany;         // 1
    BoxDateTime createdRequest;  // 2

    // "CrewingApplicationForm {id: ..., ...}"
    QString toString() const;
    // Compares the StoredRecord base as well as the three members.
    bool operator==(const CrewingApplicationForm &) const = default;
};

class CrewingApplicationFormAdapter final : public TypedRecordAdapter<CrewingApplicationForm> {
public:
    int typeId() const override { return CrewingApplicationForm::kTypeId; }
    void writeRecord(RecordWriter &writer, const CrewingApplicationForm &record) const override;
    CrewingApplicationForm readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
