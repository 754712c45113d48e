/*
 * Completes the shared survey table with `constant` and `created`, then stores, reads, checks and
 * prints an InitialSurvey through it.
 */
#include "data/records/initial_survey.h"

#include "data/records/draft_survey_field_table.h"

namespace orrin {

namespace {
using fields::field;

// 58 shared entries plus 2 make the 60 that the assertion below expects; index 58 is skipped.
constexpr auto kInitialSurveyFields =
    std::tuple_cat(fields::draftSurveyCommonFields<InitialSurvey>(),
                   std::tuple{field<InitialSurvey>(59, "constant", &InitialSurvey::constant),
                              field<InitialSurvey>(60, "created", &InitialSurvey::created)});
static_assert(std::tuple_size_v<decltype(kInitialSurveyFields)> == InitialSurvey::kFieldCount);
}  // namespace

void InitialSurveyAdapter::writeRecord(RecordWriter &writer, const InitialSurvey &record) const {
    fields::writeAll(writer, record, kInitialSurveyFields);
}

InitialSurvey InitialSurveyAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<InitialSurvey>(reader, kInitialSurveyFields);
}

bool InitialSurveyAdapter::check(RecordReader &reader) const {
    return fields::checkAll<InitialSurvey>(reader, kInitialSurveyFields);
}

// Leaves out only index 24, so 59 pairs are printed. The word "Port" is part of the expected text,
// so it stays although the type has another name.
QString InitialSurvey::toString() const {
    return fields::textForm(
        "Port", *this, kInitialSurveyFields, [](int index) { return index != 24; }, fields::draftSurveySeparator);
}

}  // namespace orrin
