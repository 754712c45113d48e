/*
 * Writes, reads, checks and prints a partner category by handing one field table to the shared
 * helpers.
 */
#include "data/records/category_of_partner.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// The whole partner list is a single field, number 2, so the table keeps three entries whether the
// category holds no partner or fifty. The partners' own fields are not listed here.
constexpr auto kCategoryOfPartnerFields =
    std::tuple{field<CategoryOfPartner>(0, "id", &CategoryOfPartner::id),
               field<CategoryOfPartner>(1, "title", &CategoryOfPartner::title),
               field<CategoryOfPartner>(2, "partners", &CategoryOfPartner::partners, "created")};
}  // namespace

void CategoryOfPartnerAdapter::writeRecord(RecordWriter &writer, const CategoryOfPartner &record) const {
    fields::writeAll(writer, record, kCategoryOfPartnerFields);
}

CategoryOfPartner CategoryOfPartnerAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<CategoryOfPartner>(reader, kCategoryOfPartnerFields);
}

bool CategoryOfPartnerAdapter::check(RecordReader &reader) const {
    return fields::checkAll<CategoryOfPartner>(reader, kCategoryOfPartnerFields);
}

QString CategoryOfPartner::toString() const {
    return fields::textForm("CategoryOfPartner", *this, kCategoryOfPartnerFields);
}

}  // namespace orrin
