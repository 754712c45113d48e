/*
 * Declares the value type kept in the news box and the adapter that carries it between memory and
 * stored bytes. The record holds just data; the adapter writes it out, builds it again from a
 * reader, or checks stored fields without handing back a record.
 */
#pragma once
// A news article in six languages (no screen uses it): type id 14, box "newsBox".
#include "data/box/box_date_time.h"
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>

namespace orrin {

struct News : StoredRecord {
    static constexpr int kTypeId = 14;
    static constexpr const char *kTypeName = "News";
    static constexpr const char *kBoxName = "newsBox";
    static constexpr int kFieldCount = 18;

    // The trailing numbers run from 0 to 17, which makes the 18 of kFieldCount. None of these
    // members is optional, so a default-made article has empty texts, not nulls.
    qint64 id = 0;             // 0
    QString title;             // 1
    QString titleRussian;      // 2
    QString titleIndian;       // 3
    QString titlePhilippines;  // 4
    QString titleGreek;        // 5
    QString titleIndonesian;   // 6
    QString body;              // 7
    QString bodyRussian;       // 8
    QString bodyIndia;         // 9
    QString bodyPhilippines;   // 10
    QString bodyGreek;         // 11
    QString bodyIndonesian;    // 12
    QString image;             // 13
    BoxDateTime published;     // 14
    BoxDateTime created;       // 15
    BoxDateTime updated;       // 16
    bool active = false;       // 17

    // "News {id: ..., ...}"
    QString toString() const;
    // Compares the base and then each member, so two articles that differ just in `updated` are
    // unequal.
    bool operator==(const News &) const = default;
};

class NewsAdapter final : public TypedRecordAdapter<News> {
public:
    int typeId() const override { return News::kTypeId; }
    void writeRecord(RecordWriter &writer, const News &record) const override;
    News readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
