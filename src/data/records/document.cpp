/*
 * Gives Document its stored form and its text form, with one table of eight fields as the single
 * description of both. DocumentAdapter passes the table to the write, read and check helpers, and
 * toString() passes it to textForm().
 */
#include "data/records/document.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// A tuple is needed because the member pointers have different types: integer, text, optional date
// and optional list. Indices 0 to 7 match the numbers in the struct; giving an existing index to
// another member would make records already stored under the old layout read differently.
constexpr auto kDocumentFields = std::tuple{field<Document>(0, "id", &Document::id),
                                            field<Document>(1, "name", &Document::name),
                                            field<Document>(2, "category", &Document::category),
                                            field<Document>(3, "number", &Document::number),
                                            field<Document>(4, "dateOfIssue", &Document::dateOfIssue),
                                            field<Document>(5, "dateOfExpire", &Document::dateOfExpire),
                                            field<Document>(6, "documentImages", &Document::documentImages),
                                            field<Document>(7, "documentFiles", &Document::documentFiles)};
}  // namespace

void DocumentAdapter::writeRecord(RecordWriter &writer, const Document &record) const {
    fields::writeAll(writer, record, kDocumentFields);
}

Document DocumentAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<Document>(reader, kDocumentFields);
}

bool DocumentAdapter::check(RecordReader &reader) const { return fields::checkAll<Document>(reader, kDocumentFields); }

QString Document::toString() const { return fields::textForm("Document", *this, kDocumentFields); }

}  // namespace orrin
