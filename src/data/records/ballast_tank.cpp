/*
 * Maps a ballast tank to its stored fields and to text by way of a single table of number, name
 * and member. writeRecord, readRecord and check pass that table to the shared helpers in `fields`,
 * and toString passes it to textForm, so one edit to the table reaches all four. The table is a
 * compile-time constant, so the adapter has no state to set up before a call.
 */
#include "data/records/ballast_tank.h"

#include "data/records/record_fields.h"

namespace orrin {

namespace {
using fields::field;

// Numbers run from 0 to 39 without a gap, which makes the 40 of kFieldCount; a new member needs an
// entry here and a raised count. Digits at the end of a name are not field numbers: interpOne12 is
// field 21. The interpOne and interpTwoOne groups share the endings 1, 3, 4, 5, 7, 12, 13 and 15
// (fields 16 to 23 and 24 to 31), while interpTwoTwo has just 1, 3, 4 and 6 (32 to 35).
constexpr auto kBallastTankFields =
    std::tuple{field<BallastTank>(0, "id", &BallastTank::id),
               field<BallastTank>(1, "shipId", &BallastTank::shipId),
               field<BallastTank>(2, "title", &BallastTank::title),
               field<BallastTank>(3, "sounding", &BallastTank::sounding),
               field<BallastTank>(4, "density", &BallastTank::density),
               field<BallastTank>(5, "trueTrim", &BallastTank::trueTrim),
               field<BallastTank>(6, "selectInterp", &BallastTank::selectInterp),
               field<BallastTank>(7, "autoVolumeTrim", &BallastTank::autoVolumeTrim),
               field<BallastTank>(8, "autoSoundingVolume", &BallastTank::autoSoundingVolume),
               field<BallastTank>(9, "unit", &BallastTank::unit),
               field<BallastTank>(10, "fileUrlVolumeTrim", &BallastTank::fileUrlVolumeTrim),
               field<BallastTank>(11, "fileUrlSounding", &BallastTank::fileUrlSounding),
               field<BallastTank>(12, "fileUrlVolume", &BallastTank::fileUrlVolume),
               field<BallastTank>(13, "fileUploadedVolumeTrim", &BallastTank::fileUploadedVolumeTrim),
               field<BallastTank>(14, "fileUploadedSounding", &BallastTank::fileUploadedSounding),
               field<BallastTank>(15, "fileUploadedVolume", &BallastTank::fileUploadedVolume),
               field<BallastTank>(16, "interpOne1", &BallastTank::interpOne1),
               field<BallastTank>(17, "interpOne3", &BallastTank::interpOne3),
               field<BallastTank>(18, "interpOne4", &BallastTank::interpOne4),
               field<BallastTank>(19, "interpOne5", &BallastTank::interpOne5),
               field<BallastTank>(20, "interpOne7", &BallastTank::interpOne7),
               field<BallastTank>(21, "interpOne12", &BallastTank::interpOne12),
               field<BallastTank>(22, "interpOne13", &BallastTank::interpOne13),
               field<BallastTank>(23, "interpOne15", &BallastTank::interpOne15),
               field<BallastTank>(24, "interpTwoOne1", &BallastTank::interpTwoOne1),
               field<BallastTank>(25, "interpTwoOne3", &BallastTank::interpTwoOne3),
               field<BallastTank>(26, "interpTwoOne4", &BallastTank::interpTwoOne4),
               field<BallastTank>(27, "interpTwoOne5", &BallastTank::interpTwoOne5),
               field<BallastTank>(28, "interpTwoOne7", &BallastTank::interpTwoOne7),
               field<BallastTank>(29, "interpTwoOne12", &BallastTank::interpTwoOne12),
               field<BallastTank>(30, "interpTwoOne13", &BallastTank::interpTwoOne13),
               field<BallastTank>(31, "interpTwoOne15", &BallastTank::interpTwoOne15),
               field<BallastTank>(32, "interpTwoTwo1", &BallastTank::interpTwoTwo1),
               field<BallastTank>(33, "interpTwoTwo3", &BallastTank::interpTwoTwo3),
               field<BallastTank>(34, "interpTwoTwo4", &BallastTank::interpTwoTwo4),
               field<BallastTank>(35, "interpTwoTwo6", &BallastTank::interpTwoTwo6),
               field<BallastTank>(36, "totalVolume", &BallastTank::totalVolume),
               field<BallastTank>(37, "totalWeight", &BallastTank::totalWeight),
               field<BallastTank>(38, "created", &BallastTank::created),
               field<BallastTank>(39, "correctSounding", &BallastTank::correctSounding)};
}  // namespace

void BallastTankAdapter::writeRecord(RecordWriter &writer, const BallastTank &record) const {
    fields::writeAll(writer, record, kBallastTankFields);
}

// Relies on the same table as writeRecord: a member listed for one and not for the other would not
// survive a save and a load.
BallastTank BallastTankAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<BallastTank>(reader, kBallastTankFields);
}

// checkValue goes through the adapters' check for records, and there a false result means that
// only a real read can tell, not that the data is bad; bad data is reported by a throw.
bool BallastTankAdapter::check(RecordReader &reader) const {
    return fields::checkAll<BallastTank>(reader, kBallastTankFields);
}

QString BallastTank::toString() const { return fields::textForm("BallastTank", *this, kBallastTankFields); }

}  // namespace orrin
