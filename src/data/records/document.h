/*
 * Defines a document record whose dates and attachment lists may be absent, and the adapter that
 * stores it. The optional members let a record tell "no value" apart from a value that happens to
 * be empty.
 */
#pragma once
// A seafarer's document (no screen uses it): type id 19, box "documentBox".
#include "data/box/box_date_time.h"
#include "data/box/record_adapter.h"
#include "data/records/stored_record.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace orrin {

struct Document : StoredRecord {
    static constexpr int kTypeId = 19;
    static constexpr const char *kTypeName = "Document";
    static constexpr const char *kBoxName = "documentBox";
    static constexpr int kFieldCount = 8;

    qint64 id = 0;                              // 0
    QString name;                               // 1
    QString category;                           // 2
    QString number;                             // 3
    // Starts as std::nullopt, so test it before reading the date; the same goes for the three
    // members below.
    std::optional<BoxDateTime> dateOfIssue;     // 4
    std::optional<BoxDateTime> dateOfExpire;    // 5
    // An absent list and a present list of no entries are different states, and operator== treats
    // them as unequal.
    std::optional<QStringList> documentImages;  // 6
    std::optional<QStringList> documentFiles;   // 7

    // "Document {id: ..., ...}"
    QString toString() const;
    bool operator==(const Document &) const = default;
};

class DocumentAdapter final : public TypedRecordAdapter<Document> {
public:
    // Taken from the struct, so the adapter and the record share one id.
    int typeId() const override { return Document::kTypeId; }
    void writeRecord(RecordWriter &writer, const Document &record) const override;
    Document readRecord(RecordReader &reader) const override;
    bool check(RecordReader &reader) const override;
};

}  // namespace orrin
