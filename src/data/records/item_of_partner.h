/*
 * Describes an item with three optional texts and declares the adapter that stores it. Links to
 * other data are held as plain integers, so a record can be copied freely without owning anything
 * beyond its own values.
 */
#pragma once
// An item that a partner offers (no screen uses it): type id 18, box "itemOfPartnerBox".
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>
#include <optional>

namespace orrin {

struct ItemOfPartner : StoredRecord {
    static constexpr int kTypeId = 18;
    static constexpr const char *kTypeName = "ItemOfPartner";
    static constexpr const char *kBoxName = "itemOfPartnerBox";
    static constexpr int kFieldCount = 11;

    qint64 id = 0;                       // 0
    QString title;                       // 1
    // Absent until set. An absent text and a present but empty one are unequal under operator==,
    // so code that clears this member must choose which of the two it means.
    std::optional<QString> image;        // 2
    // An integer reference; 0 is merely the starting value.
    qint64 partner = 0;                  // 3
    qint64 filterOne = 0;                // 4
    QString filterOneName;               // 5
    qint64 filterTwo = 0;                // 6
    QString filterTwoName;               // 7
    QString body;                        // 8
    std::optional<QString> linkToVideo;  // 9
    std::optional<QString> linkToSite;   // 10

    // "ItemOfPartner {id: ..., ...}"
    QString toString() const;
    bool operator==(const ItemOfPartner &) const = default;
};

class ItemOfPartnerAdapter final : public TypedRecordAdapter<ItemOfPartner> {
public:
    // Reads the struct's constant, keeping 18 in one place.
    int typeId() const override { return ItemOfPartner::kTypeId; }
    void writeRecord(RecordWriter &writer, const ItemOfPartner &record) const override;
    ItemOfPartner readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
