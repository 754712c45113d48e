#pragma once
// The draft survey after cargo work at a port (by `portId`): type id 4,
// box "finalSurveyBox", under the box's auto-increment integer keys.
// 66 fields: indices 0 to 57 and 59 to 66.
#include "data/box/record_adapter.h"
#include "data/records/draft_survey_fields.h"

#include <optional>

namespace orrin {

struct FinalSurvey : DraftSurveyFields {
    static constexpr int kTypeId = 4;
    static constexpr const char *kTypeName = "FinalSurvey";
    static constexpr const char *kBoxName = "finalSurveyBox";
    static constexpr int kFieldCount = 66;

    double cargo = 0.0;  // 59: netDispl less the initial survey's, t
    // Draft marks of this survey when they differ from the ship's (0 and
    // "NONE" when unchanged); empty in the report's copy.
    std::optional<double> dFValue;    // 61
    std::optional<QString> dFSelect;  // 62
    std::optional<double> dMValue;    // 63
    std::optional<QString> dMSelect;  // 64
    std::optional<double> dAValue;    // 65
    std::optional<QString> dASelect;  // 66

    // Built from the 60 shared fields and `cargo`; the six mark fields are
    // empty, and the record belongs to no box.
    static FinalSurvey named(const DraftSurveyFields &common, double cargo) {
        FinalSurvey f;
        static_cast<DraftSurveyFields &>(f) = common;
        f.cargo = cargo;
        f.forgetStorage();
        return f;
    }
    // The copy the draft survey report works on (see named()).
    FinalSurvey reportCopy() const { return named(*this, cargo); }

    // "Port {id: ..., portId: ..., fwdLeft: ...,fwdRight: ...,...,cargo: ...,created: ...}"
    QString toString() const;
    bool operator==(const FinalSurvey &) const = default;
};

class FinalSurveyAdapter final : public TypedRecordAdapter<FinalSurvey> {
public:
    int typeId() const override { return FinalSurvey::kTypeId; }
    void writeRecord(RecordWriter &writer, const FinalSurvey &record) const override;
    FinalSurvey readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
