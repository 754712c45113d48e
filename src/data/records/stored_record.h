#pragma once
// What every record type carries besides its fields: the box that holds it
// and its key there, set when the record is read from a box or put into one.
// They take no part in comparing two records.
#include "data/box/box_key.h"

#include <QString>

#include <optional>

namespace orrin {

struct StoredRecord {
    QString storedBox;                // the box name; empty when not stored
    std::optional<BoxKey> storedKey;  // its key in that box

    bool isStored() const { return storedKey.has_value() && !storedBox.isEmpty(); }
    void forgetStorage() {
        storedBox.clear();
        storedKey.reset();
    }

    friend bool operator==(const StoredRecord &, const StoredRecord &) { return true; }
};

}  // namespace orrin
