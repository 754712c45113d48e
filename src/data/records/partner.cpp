/*
 * Maps the members of Partner to stored indices and lets the shared templates do the writing,
 * reading, checking and printing. The items are stored inside the partner, so each of these steps
 * goes on into the nested records.
 */
#include "data/records/partner.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// Only `image` may be null or missing. Entry 8 must be present even for a partner without items,
// where it is stored as a list of length 0.
constexpr auto kPartnerFields = std::tuple{field<Partner>(0, "id", &Partner::id),
                                           field<Partner>(1, "title", &Partner::title),
                                           field<Partner>(2, "subTitle", &Partner::subTitle),
                                           field<Partner>(3, "logo", &Partner::logo),
                                           field<Partner>(4, "image", &Partner::image),
                                           field<Partner>(5, "category", &Partner::category),
                                           field<Partner>(6, "categoryName", &Partner::categoryName),
                                           field<Partner>(7, "body", &Partner::body),
                                           field<Partner>(8, "itemsOfPartner", &Partner::itemsOfPartner)};
}  // namespace

void PartnerAdapter::writeRecord(RecordWriter &writer, const Partner &record) const {
    fields::writeAll(writer, record, kPartnerFields);
}

Partner PartnerAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<Partner>(reader, kPartnerFields);
}

// May return false without any error, when the adapter of a nested item can tell only by reading.
bool PartnerAdapter::check(RecordReader &reader) const { return fields::checkAll<Partner>(reader, kPartnerFields); }

QString Partner::toString() const { return fields::textForm("Partner", *this, kPartnerFields); }

}  // namespace orrin
