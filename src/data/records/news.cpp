/*
 * Stores, reads, checks and prints a News record through a single table of eighteen fields. The
 * title and the body are each held in six members, one per language version, as separate fields
 * rather than as a list or map. Supporting another language therefore means new members and new
 * table entries, not just new data.
 */
#include "data/records/news.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// Titles fill 1 to 6 and bodies 7 to 12 in the same language order, so a body's index is its
// title's plus 6: titleGreek is 5 and bodyGreek is 11. The names are not fully parallel:
// titleIndian at 3 goes with bodyIndia at 9.
constexpr auto kNewsFields = std::tuple{field<News>(0, "id", &News::id),
                                        field<News>(1, "title", &News::title),
                                        field<News>(2, "titleRussian", &News::titleRussian),
                                        field<News>(3, "titleIndian", &News::titleIndian),
                                        field<News>(4, "titlePhilippines", &News::titlePhilippines),
                                        field<News>(5, "titleGreek", &News::titleGreek),
                                        field<News>(6, "titleIndonesian", &News::titleIndonesian),
                                        field<News>(7, "body", &News::body),
                                        field<News>(8, "bodyRussian", &News::bodyRussian),
                                        field<News>(9, "bodyIndia", &News::bodyIndia),
                                        field<News>(10, "bodyPhilippines", &News::bodyPhilippines),
                                        field<News>(11, "bodyGreek", &News::bodyGreek),
                                        field<News>(12, "bodyIndonesian", &News::bodyIndonesian),
                                        field<News>(13, "image", &News::image),
                                        field<News>(14, "published", &News::published),
                                        field<News>(15, "created", &News::created),
                                        field<News>(16, "updated", &News::updated),
                                        field<News>(17, "active", &News::active)};
}  // namespace

void NewsAdapter::writeRecord(RecordWriter &writer, const News &record) const {
    fields::writeAll(writer, record, kNewsFields);
}

News NewsAdapter::readRecord(RecordReader &reader) const { return fields::readAll<News>(reader, kNewsFields); }

bool NewsAdapter::check(RecordReader &reader) const { return fields::checkAll<News>(reader, kNewsFields); }

// Prints with the default filter and separator, unlike the draft surveys, which pass their own.
QString News::toString() const { return fields::textForm("News", *this, kNewsFields); }

}  // namespace orrin
