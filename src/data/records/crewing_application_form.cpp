/*
 * Moves a CrewingApplicationForm to and from its stored fields, and into its text form, by handing
 * one constant table to the generic helpers in `fields`. The adapter's three methods and
 * toString() share that table, so a field added to it reaches all four at once.
 */
#include "data/records/crewing_application_form.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// Indices follow the numbers noted beside the struct's members; 0 to 2 make three entries,
// matching kFieldCount.
constexpr auto kCrewingApplicationFormFields =
    std::tuple{field<CrewingApplicationForm>(0, "id", &CrewingApplicationForm::id),
               field<CrewingApplicationForm>(1, "nameCompany", &CrewingApplicationForm::nameCompany),
               field<CrewingApplicationForm>(2, "createdRequest", &CrewingApplicationForm::createdRequest)};
}  // namespace

void CrewingApplicationFormAdapter::writeRecord(RecordWriter &writer, const CrewingApplicationForm &record) const {
    fields::writeAll(writer, record, kCrewingApplicationFormFields);
}

CrewingApplicationForm CrewingApplicationFormAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<CrewingApplicationForm>(reader, kCrewingApplicationFormFields);
}

bool CrewingApplicationFormAdapter::check(RecordReader &reader) const {
    return fields::checkAll<CrewingApplicationForm>(reader, kCrewingApplicationFormFields);
}

QString CrewingApplicationForm::toString() const {
    return fields::textForm("CrewingApplicationForm", *this, kCrewingApplicationFormFields);
}

}  // namespace orrin
