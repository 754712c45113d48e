#pragma once
// The record database: the folder of the box files and the open boxes,
// found by name (without regard to case).
#include "data/box/record_box.h"

#include <memory>

namespace orrin {

// The folder where every box file lies (storage start-up sets the user's
// documents folder). A trailing separator is dropped.
void setRecordDatabaseFolder(const QString &folder);
QString recordDatabaseFolder();

// Opens the box `name` (or returns it when it is open already).
BoxResult<std::shared_ptr<RecordBox>> openRecordBox(const QString &name);
// The open box of that name; fails when it was not opened.
BoxResult<std::shared_ptr<RecordBox>> openedBox(const QString &name);
bool isBoxOpen(const QString &name);

// Closes a box (its lock file is deleted) and forgets it; opening it again
// reads its file anew. The application itself never closes a box.
void closeRecordBox(const QString &name);
void closeAllRecordBoxes();

// The box operations by their names.
std::vector<BoxValue> boxValues(const RecordBox &box);
BoxValue boxGet(const RecordBox &box, const BoxKey &key);
BoxStatus boxPut(RecordBox &box, const BoxKey &key, BoxValue value);
BoxResult<std::uint32_t> boxAdd(RecordBox &box, BoxValue value);
BoxStatus boxPutAt(RecordBox &box, int position, BoxValue value);
BoxStatus boxDelete(RecordBox &box, const BoxKey &key);
int boxLength(const RecordBox &box);
BoxListenable *boxListenable(RecordBox &box);
BoxStatus compactBox(RecordBox &box);

}  // namespace orrin
