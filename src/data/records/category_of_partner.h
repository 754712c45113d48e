/*
 * Declares a category that owns its partners by value, and the adapter that stores the two
 * together.
 */
#pragma once
// A partner category holding whole copies of its partners (no screen uses it): type id 16, box "categoryOfPartnerBox".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"
#include "data/records/partner.h"

#include <QString>
#include <vector>

namespace orrin {

struct CategoryOfPartner : StoredRecord {
    static constexpr int kTypeId = 16;
    static constexpr const char *kTypeName = "CategoryOfPartner";
    static constexpr const char *kBoxName = "categoryOfPartnerBox";
    static constexpr int kFieldCount = 3;

    qint64 id = 0;                  // 0
    QString title;                  // 1
    // Copying a category copies each partner, and a later change to a partner held elsewhere does
    // not reach the copy in here.
    std::vector<Partner> partners;  // 2

    // "CategoryOfPartner {id: ..., ...}"
    QString toString() const;
    // The partner lists must agree in length, order and content: the same two partners in swapped
    // order make unequal categories.
    bool operator==(const CategoryOfPartner &) const = default;
};

class CategoryOfPartnerAdapter final : public TypedRecordAdapter<CategoryOfPartner> {
public:
    int typeId() const override { return CategoryOfPartner::kTypeId; }
    void writeRecord(RecordWriter &writer, const CategoryOfPartner &record) const override;
    CategoryOfPartner readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
