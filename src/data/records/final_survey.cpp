/*
 * Completes the shared survey table with the final survey's own fields and uses it to store, read,
 * check and print the record. Storage covers all 66 fields, while toString() filters the table
 * down to a shorter text.
 */
#include "data/records/final_survey.h"

#include "data/records/draft_survey_field_table.h"

namespace orrin {

namespace {
using fields::field;

// 58 shared entries plus these 8 give 66. Index 58 stays a gap, so `cargo` has index 59 but
// position 58 in the tuple.
constexpr auto kFinalSurveyFields = std::tuple_cat(fields::draftSurveyCommonFields<FinalSurvey>(),
                                                   std::tuple{
                                                       field<FinalSurvey>(59, "cargo", &FinalSurvey::cargo),
                                                       field<FinalSurvey>(60, "created", &FinalSurvey::created),
                                                       field<FinalSurvey>(61, "dFValue", &FinalSurvey::dFValue),
                                                       field<FinalSurvey>(62, "dFSelect", &FinalSurvey::dFSelect),
                                                       field<FinalSurvey>(63, "dMValue", &FinalSurvey::dMValue),
                                                       field<FinalSurvey>(64, "dMSelect", &FinalSurvey::dMSelect),
                                                       field<FinalSurvey>(65, "dAValue", &FinalSurvey::dAValue),
                                                       field<FinalSurvey>(66, "dASelect", &FinalSurvey::dASelect),
                                                   });
// Stops the build if an entry is added or dropped without kFieldCount following. It checks the
// count only, not the indices or names.
static_assert(std::tuple_size_v<decltype(kFinalSurveyFields)> == FinalSurvey::kFieldCount);
}  // namespace

void FinalSurveyAdapter::writeRecord(RecordWriter &writer, const FinalSurvey &record) const {
    fields::writeAll(writer, record, kFinalSurveyFields);
}

FinalSurvey FinalSurveyAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<FinalSurvey>(reader, kFinalSurveyFields);
}

bool FinalSurveyAdapter::check(RecordReader &reader) const {
    return fields::checkAll<FinalSurvey>(reader, kFinalSurveyFields);
}

// The filter works on field indices: 24 (`mmm`) and the six marks, 61 to 66, are left out, so 59
// of the 66 fields are printed and `created`, index 60, comes last.
QString FinalSurvey::toString() const {
    return fields::textForm(
        "Port", *this, kFinalSurveyFields, [](int index) { return index != 24 && index <= 60; },
        fields::draftSurveySeparator);
}

}  // namespace orrin
