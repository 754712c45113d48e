/*
 * Carries a loading case between its struct and its stored fields, and turns it into text. All
 * four operations start from the same table. The three adapter methods hand it over as it is,
 * while toString adds a test on the field number and a label that differs from kTypeName.
 */
#include "data/records/cargo_trimming_port.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// Holds 27 entries, numbered 0 to 26 as in the struct. The numbers also matter to toString, whose
// test goes by them: the three entries after `created` (23) fall on the other side of its limit.
constexpr auto kCargoTrimmingPortFields =
    std::tuple{field<CargoTrimmingPort>(0, "id", &CargoTrimmingPort::id),
               field<CargoTrimmingPort>(1, "shipId", &CargoTrimmingPort::shipId),
               field<CargoTrimmingPort>(2, "title", &CargoTrimmingPort::title),
               field<CargoTrimmingPort>(3, "chChoiceFirst", &CargoTrimmingPort::chChoiceFirst),
               field<CargoTrimmingPort>(4, "chChoiceSecond", &CargoTrimmingPort::chChoiceSecond),
               field<CargoTrimmingPort>(5, "remainedCargo", &CargoTrimmingPort::remainedCargo),
               field<CargoTrimmingPort>(6, "requestedTrim", &CargoTrimmingPort::requestedTrim),
               field<CargoTrimmingPort>(7, "lbp", &CargoTrimmingPort::lbp),
               field<CargoTrimmingPort>(8, "fwdLeft", &CargoTrimmingPort::fwdLeft),
               field<CargoTrimmingPort>(9, "fwdRight", &CargoTrimmingPort::fwdRight),
               field<CargoTrimmingPort>(10, "midLeft", &CargoTrimmingPort::midLeft),
               field<CargoTrimmingPort>(11, "midRight", &CargoTrimmingPort::midRight),
               field<CargoTrimmingPort>(12, "aftLeft", &CargoTrimmingPort::aftLeft),
               field<CargoTrimmingPort>(13, "aftRight", &CargoTrimmingPort::aftRight),
               field<CargoTrimmingPort>(14, "lcgFirst", &CargoTrimmingPort::lcgFirst),
               field<CargoTrimmingPort>(15, "lcgSecond", &CargoTrimmingPort::lcgSecond),
               field<CargoTrimmingPort>(16, "lcf", &CargoTrimmingPort::lcf),
               field<CargoTrimmingPort>(17, "tpc", &CargoTrimmingPort::tpc),
               field<CargoTrimmingPort>(18, "mtc", &CargoTrimmingPort::mtc),
               field<CargoTrimmingPort>(19, "chFirst", &CargoTrimmingPort::chFirst),
               field<CargoTrimmingPort>(20, "chSecond", &CargoTrimmingPort::chSecond),
               field<CargoTrimmingPort>(21, "fwdDraft", &CargoTrimmingPort::fwdDraft),
               field<CargoTrimmingPort>(22, "aftDraft", &CargoTrimmingPort::aftDraft),
               field<CargoTrimmingPort>(23, "created", &CargoTrimmingPort::created),
               field<CargoTrimmingPort>(24, "autoData", &CargoTrimmingPort::autoData),
               field<CargoTrimmingPort>(25, "fileUrlData", &CargoTrimmingPort::fileUrlData),
               field<CargoTrimmingPort>(26, "fileUploadedData", &CargoTrimmingPort::fileUploadedData)};
}  // namespace

void CargoTrimmingPortAdapter::writeRecord(RecordWriter &writer, const CargoTrimmingPort &record) const {
    fields::writeAll(writer, record, kCargoTrimmingPortFields);
}

CargoTrimmingPort CargoTrimmingPortAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<CargoTrimmingPort>(reader, kCargoTrimmingPortFields);
}

// Gives no record back; a caller that wants the values needs readRecord.
bool CargoTrimmingPortAdapter::check(RecordReader &reader) const {
    return fields::checkAll<CargoTrimmingPort>(reader, kCargoTrimmingPortFields);
}

QString CargoTrimmingPort::toString() const {
    // The label is the ship type's name, so this text and that of a CargoTrimmingShip open alike,
    // and the label cannot tell them apart. The test is true for 0 (`id`) to 23 (`created`) and
    // false for 24 to 26 (autoData, fileUrlData and fileUploadedData). A field added as 27 would
    // get false too unless the limit is raised.
    return fields::textForm("CargoTrimmingShip", *this, kCargoTrimmingPortFields,
                            [](int index) { return index <= 23; });
}

}  // namespace orrin
