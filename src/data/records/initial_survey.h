#pragma once
// The draft survey before cargo work at a port (by `portId`): type id 3,
// box "initialSurveyBox", under the box's auto-increment integer keys.
// 60 fields: indices 0 to 57, 59 and 60.
#include "data/box/record_adapter.h"
#include "data/records/draft_survey_fields.h"

namespace orrin {

struct InitialSurvey : DraftSurveyFields {
    static constexpr int kTypeId = 3;
    static constexpr const char *kTypeName = "InitialSurvey";
    static constexpr const char *kBoxName = "initialSurveyBox";
    static constexpr int kFieldCount = 60;

    qint64 constant = 0;  // 59: netDispl less the ship's lightShip, whole tonnes

    // The copy the draft survey report works on: all 60 fields, in no box.
    InitialSurvey reportCopy() const {
        InitialSurvey c = *this;
        c.forgetStorage();
        return c;
    }

    // "Port {id: ..., portId: ..., fwdLeft: ...,fwdRight: ...,...,constant: ...,created: ...}"
    QString toString() const;
    bool operator==(const InitialSurvey &) const = default;
};

class InitialSurveyAdapter final : public TypedRecordAdapter<InitialSurvey> {
public:
    int typeId() const override { return InitialSurvey::kTypeId; }
    void writeRecord(RecordWriter &writer, const InitialSurvey &record) const override;
    InitialSurvey readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
