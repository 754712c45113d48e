/*
 * Binds the members of Oil to stored field indices in one table and hands that table to the shared
 * templates that write, read, check and print a record. Writing puts out the entries in table
 * order, while reading and checking look each one up by its index. The text form works from the
 * same table but prints a part of it.
 */
#include "data/records/oil.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// The index is the key a value is stored under, so an entry must keep its number for as long as
// boxes hold data. If 6 and 7 were swapped, an old `temp` would load as `corrTemp` without an
// error, since both are optional reals. The name goes into error messages and the text form, not
// into the stored bytes.
constexpr auto kOilFields = std::tuple{field<Oil>(0, "id", &Oil::id),
                                       field<Oil>(1, "title", &Oil::title),
                                       field<Oil>(2, "trueTrim", &Oil::trueTrim),
                                       field<Oil>(3, "densityBarge", &Oil::densityBarge),
                                       field<Oil>(4, "sounding", &Oil::sounding),
                                       field<Oil>(5, "density", &Oil::density),
                                       field<Oil>(6, "temp", &Oil::temp),
                                       field<Oil>(7, "corrTemp", &Oil::corrTemp),
                                       field<Oil>(8, "weight", &Oil::weight),
                                       field<Oil>(9, "selectInterp", &Oil::selectInterp),
                                       field<Oil>(10, "interpOne1", &Oil::interpOne1),
                                       field<Oil>(11, "interpOne3", &Oil::interpOne3),
                                       field<Oil>(12, "interpOne4", &Oil::interpOne4),
                                       field<Oil>(13, "interpOne5", &Oil::interpOne5),
                                       field<Oil>(14, "interpOne7", &Oil::interpOne7),
                                       field<Oil>(15, "interpOne12", &Oil::interpOne12),
                                       field<Oil>(16, "interpOne13", &Oil::interpOne13),
                                       field<Oil>(17, "interpOne15", &Oil::interpOne15),
                                       field<Oil>(18, "interpTwoOne1", &Oil::interpTwoOne1),
                                       field<Oil>(19, "interpTwoOne3", &Oil::interpTwoOne3),
                                       field<Oil>(20, "interpTwoOne4", &Oil::interpTwoOne4),
                                       field<Oil>(21, "interpTwoOne5", &Oil::interpTwoOne5),
                                       field<Oil>(22, "interpTwoOne7", &Oil::interpTwoOne7),
                                       field<Oil>(23, "interpTwoOne12", &Oil::interpTwoOne12),
                                       field<Oil>(24, "interpTwoOne13", &Oil::interpTwoOne13),
                                       field<Oil>(25, "interpTwoOne15", &Oil::interpTwoOne15),
                                       field<Oil>(26, "interpTwoTwo1", &Oil::interpTwoTwo1),
                                       field<Oil>(27, "interpTwoTwo3", &Oil::interpTwoTwo3),
                                       field<Oil>(28, "interpTwoTwo4", &Oil::interpTwoTwo4),
                                       field<Oil>(29, "interpTwoTwo6", &Oil::interpTwoTwo6),
                                       field<Oil>(30, "created", &Oil::created),
                                       field<Oil>(31, "autoVolumeTrim", &Oil::autoVolumeTrim),
                                       field<Oil>(32, "autoSoundingVolume", &Oil::autoSoundingVolume),
                                       field<Oil>(33, "unit", &Oil::unit),
                                       field<Oil>(34, "fileUrlVolumeTrim", &Oil::fileUrlVolumeTrim),
                                       field<Oil>(35, "fileUrlSounding", &Oil::fileUrlSounding),
                                       field<Oil>(36, "fileUrlVolume", &Oil::fileUrlVolume),
                                       field<Oil>(37, "fileUploadedVolumeTrim", &Oil::fileUploadedVolumeTrim),
                                       field<Oil>(38, "fileUploadedSounding", &Oil::fileUploadedSounding),
                                       field<Oil>(39, "fileUploadedVolume", &Oil::fileUploadedVolume),
                                       field<Oil>(40, "correctSounding", &Oil::correctSounding),
                                       field<Oil>(41, "weightM3", &Oil::weightM3)};
}  // namespace

// The field count comes from the size of the table, 42 here. Empty optionals are written too, as
// nulls, so each record carries the same set of indices.
void OilAdapter::writeRecord(RecordWriter &writer, const Oil &record) const {
    fields::writeAll(writer, record, kOilFields);
}

// `id`, `title` and `created` are required, and the read throws BoxError if one of them is missing
// or null. The other 39 fields come back empty in that case.
Oil OilAdapter::readRecord(RecordReader &reader) const { return fields::readAll<Oil>(reader, kOilFields); }

// Uses the same table as readRecord, so a change to a member's type alters both together.
bool OilAdapter::check(RecordReader &reader) const { return fields::checkAll<Oil>(reader, kOilFields); }

QString Oil::toString() const {
    // Leaves out indices 31 to 39, `autoVolumeTrim` to `fileUploadedVolume`, and so prints 33 of
    // the 42 fields. Index 30 passes the first test, 35 fails both and 40 passes the second. Two
    // tanks can therefore print alike and still compare unequal.
    return fields::textForm("Oil", *this, kOilFields, [](int index) { return index <= 30 || index >= 40; });
}

}  // namespace orrin
