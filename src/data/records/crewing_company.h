#pragma once
// A crewing company (no screen uses it): type id 20, box "crewingBox".
#include "data/box/box_date_time.h"
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QByteArray>
#include <QString>

namespace orrin {

struct CrewingCompany : StoredRecord {
    static constexpr int kTypeId = 20;
    static constexpr const char *kTypeName = "CrewingCompany";
    static constexpr const char *kBoxName = "crewingBox";
    static constexpr int kFieldCount = 12;

    qint64 id = 0;           // 0
    QString title;           // 1
    QString logo;            // 2
    qint64 country = 0;      // 3
    QString countryName;     // 4
    QString email;           // 5
    QString body;            // 6
    QString contactDetails;  // 7
    QString linkToMap;       // 8
    BoxDateTime created;     // 9
    BoxDateTime updated;     // 10
    bool active = false;     // 11

    // "CrewingCompany {id: ..., ...}"
    QString toString() const;
    // The record as a JSON object, members in this order: "id", "title",
    // "logo", "country", "country_name", "email", "body", "contact_details",
    // "link_to_map", "created", "updated" (ISO 8601 texts), "active".
    QByteArray toJson() const;
    bool operator==(const CrewingCompany &) const = default;
};

class CrewingCompanyAdapter final : public TypedRecordAdapter<CrewingCompany> {
public:
    int typeId() const override { return CrewingCompany::kTypeId; }
    void writeRecord(RecordWriter &writer, const CrewingCompany &record) const override;
    CrewingCompany readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
