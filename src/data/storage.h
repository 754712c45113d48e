#pragma once
// Storage start-up and the record operations the calculators share.
//
//   registerStorage()            at start-up: adapters registered, the
//                                twenty boxes opened in type-id order
//   recordBox<Ship>()            the open "shipBox" as Ship records
//   newRecordKey(box), newRecordId(), surveyId(), recordDateText()
//   deleteRecord(box, key)       delete + compact, reports failure
//   compareById / sortById       ascending `id`
#include "data/box/typed_box.h"
#include "data/records/all_records.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace orrin {

// One row of the table of boxes, in the order they are opened.
struct RecordBoxSpec {
    int typeId;
    const char *typeName;
    const char *boxName;
};
const std::array<RecordBoxSpec, 20> &recordBoxSpecs();

// Points the record database at the user's documents folder (created when
// missing). Returns an empty text, or "Unable to get application documents
// directory" when there is none.
QString initRecordDatabase();

// Registers the twenty adapters (an adapter already registered stays) and
// opens the twenty boxes, each after the one before. Returns an empty text
// on success, else the first failure, naming the file and the reason; the
// boxes after the failing one are not opened. Running it again within one
// run registers nothing new and keeps the open boxes.
QString registerStorage();

// Registers the adapters of the twenty record types only.
BoxStatus registerRecordAdapters();

// Deletes the record under `key` and then compacts the box. A failed
// delete is returned; a failed compaction after a good delete only goes to
// the console (the record is gone either way, the box file stays valid).
BoxStatus deleteRecord(RecordBox &box, const BoxKey &key);
template <class T>
BoxStatus deleteRecord(const TypedBox<T> &box, const BoxKey &key) {
    if (!box.box()) return BoxFailure{QStringLiteral("The box is not open.")};
    return deleteRecord(*box.box(), key);
}
// A controller that offers deletion exposes its main box as mainBox().
template <class Controller>
requires requires(Controller &c) { c.mainBox(); }
BoxStatus deleteRecord(Controller &controller, const BoxKey &key) { return deleteRecord(controller.mainBox(), key); }

// Negative, 0 or positive as a.id is less than, equal to or greater than b.id.
template <class A, class B>
int compareById(const A &a, const B &b) {
    return a.id < b.id ? -1 : (b.id < a.id ? 1 : 0);
}
template <class T>
void sortById(std::vector<T> &records) {
    std::stable_sort(records.begin(), records.end(), [](const T &a, const T &b) { return compareById(a, b) < 0; });
}

// The key of a new ship, port or tank record: the digits of now (clock) as
// ddMMyyyyHHmmsszzz, with a counter appended when the box already holds
// that key (or it was handed out before in this run).
QString newRecordKey(const RecordBox &box);
template <class T>
QString newRecordKey(const TypedBox<T> &box) {
    return box.box() ? newRecordKey(*box.box()) : QString();
}

// The `id` of a new ship, port or tank record: the integer of the digits
// ddMMyyyyHHmmsszzz of now (17 digits, 16 when the day is below 10). Two ids
// handed out in one run never come back equal from a box, even in the same
// millisecond (the box files keep integers as binary64, so 17-digit ids that
// differ by 1 may read back alike); the later one then moves up to the next
// value that reads back as itself.
qint64 newRecordId();

// Forgets the ids and keys handed out so far in this run (for tests that
// replay the same clock time).
void forgetIssuedRecordStamps();

// The `id` of a saved survey: the integer of the digits ddMMyyyyssMM of now
// (day, month, year, second, month: 12 digits, 11 when the day is below 10).
qint64 surveyId();

// The `created` text of a save: "dd-MM-yyyy" of now.
QString recordDateText();

// `belongsToShip`: the record (a port or a tank) has `shipId` as its parent
// ship's id. Every list of the children of one ship filters with it.
template <class R>
bool belongsToShip(const R &record, qint64 shipId) {
    return record.shipId == shipId;
}
// `isTankOfShip`: a ballast tank of ship `shipId` (the tank list's total and
// the ballast report select with it).
inline bool isTankOfShip(const BallastTank &tank, qint64 shipId) { return belongsToShip(tank, shipId); }
// `recordIdEquals`: the record's `id` is `id`.
template <class R>
bool recordIdEquals(const R &record, qint64 id) {
    return record.id == id;
}

}  // namespace orrin
