/*
 * Maps an ItemOfPartner to its stored fields and its text form through one table of eleven
 * entries. The adapter's methods and toString() only choose which helper walks the table, so the
 * record's layout is decided in kItemOfPartnerFields alone.
 */
#include "data/records/item_of_partner.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// Indices 0 to 10 match the struct's numbering and kFieldCount of 11. Each filter takes two
// neighbouring entries, a number and then its name: 4 and 5, then 6 and 7. The optional members,
// 2, 9 and 10, are listed like the others and need no special case here.
constexpr auto kItemOfPartnerFields =
    std::tuple{field<ItemOfPartner>(0, "id", &ItemOfPartner::id),
               field<ItemOfPartner>(1, "title", &ItemOfPartner::title),
               field<ItemOfPartner>(2, "image", &ItemOfPartner::image),
               field<ItemOfPartner>(3, "partner", &ItemOfPartner::partner),
               field<ItemOfPartner>(4, "filterOne", &ItemOfPartner::filterOne),
               field<ItemOfPartner>(5, "filterOneName", &ItemOfPartner::filterOneName),
               field<ItemOfPartner>(6, "filterTwo", &ItemOfPartner::filterTwo),
               field<ItemOfPartner>(7, "filterTwoName", &ItemOfPartner::filterTwoName),
               field<ItemOfPartner>(8, "body", &ItemOfPartner::body),
               field<ItemOfPartner>(9, "linkToVideo", &ItemOfPartner::linkToVideo),
               field<ItemOfPartner>(10, "linkToSite", &ItemOfPartner::linkToSite)};
}  // namespace

void ItemOfPartnerAdapter::writeRecord(RecordWriter &writer, const ItemOfPartner &record) const {
    fields::writeAll(writer, record, kItemOfPartnerFields);
}

ItemOfPartner ItemOfPartnerAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<ItemOfPartner>(reader, kItemOfPartnerFields);
}

bool ItemOfPartnerAdapter::check(RecordReader &reader) const {
    return fields::checkAll<ItemOfPartner>(reader, kItemOfPartnerFields);
}

QString ItemOfPartner::toString() const { return fields::textForm("ItemOfPartner", *this, kItemOfPartnerFields); }

}  // namespace orrin
