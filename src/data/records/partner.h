/*
 * Declares a partner record that owns its items by value, together with its adapter. Copying,
 * comparing or storing a partner therefore takes the whole list of items along.
 */
#pragma once
// A partner holding whole copies of its items (no screen uses it): type id 17, box "partnerBox".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"
#include "data/records/item_of_partner.h"

#include <QString>
#include <optional>
#include <vector>

namespace orrin {

struct Partner : StoredRecord {
    static constexpr int kTypeId = 17;
    static constexpr const char *kTypeName = "Partner";
    static constexpr const char *kBoxName = "partnerBox";
    // Counts the item list as one field, however many items it holds: indices 0 to 8.
    static constexpr int kFieldCount = 9;

    qint64 id = 0;                              // 0
    QString title;                              // 1
    QString subTitle;                           // 2
    QString logo;                               // 3
    std::optional<QString> image;               // 4
    qint64 category = 0;                        // 5
    QString categoryName;                       // 6
    QString body;                               // 7
    // These are copies, so a change to an item held elsewhere does not show up here. The element
    // type needs its own adapter, since each item is stored as a full record.
    std::vector<ItemOfPartner> itemsOfPartner;  // 8

    // "Partner {id: ..., ...}"
    QString toString() const;
    // The lists are equal only if they have the same length and equal items in the same order.
    bool operator==(const Partner &) const = default;
};

class PartnerAdapter final : public TypedRecordAdapter<Partner> {
public:
    int typeId() const override { return Partner::kTypeId; }
    void writeRecord(RecordWriter &writer, const Partner &record) const override;
    Partner readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
