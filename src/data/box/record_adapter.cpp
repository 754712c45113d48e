/*
 * Keeps the table of record adapters and does the field-level work of reading and writing records.
 * Registration files an adapter under its tag and its C++ type, so that it can be looked up from
 * either. A RecordReader first indexes all fields of a record without building their values, then
 * decodes a value when it is asked for, which lets fields be read in any order or left out.
 */
#include "data/box/record_adapter.h"

#include "data/box/value_codec.h"

#include <unordered_map>

namespace orrin {

namespace {

// byTag owns the adapters and byType only points at them, so an entry in byType needs its adapter
// to stay in byTag.
struct AdapterRegistry {
    std::array<std::shared_ptr<const RecordAdapter>, 256> byTag;
    std::unordered_map<std::type_index, const RecordAdapter *> byType;
};

AdapterRegistry &registry() {
    // Built on first use, so adapters can be registered even while other static objects are still
    // being initialized.
    static AdapterRegistry r;
    return r;
}

QString typeIdNotAllowed(int typeId) { return QStringLiteral("TypeId %1 not allowed.").arg(typeId); }

}  // namespace

void RecordWriter::writeFieldCount(int count) {
    if (count < 0 || count > 255) throw BoxError(QStringLiteral("A record cannot have %1 fields.").arg(count));
    out_.writeByte(std::uint8_t(count));
}

void RecordWriter::writeFieldIndex(int index) {
    if (index < 0 || index > 255) throw BoxError(QStringLiteral("Field index %1 is outside 0..255.").arg(index));
    out_.writeByte(std::uint8_t(index));
}

void RecordWriter::writeField(int index, const BoxValue &value) {
    writeFieldIndex(index);
    writeValue(out_, value, depth_);
}

RecordReader::RecordReader(ByteReader &in, int depth) : depth_(depth) {
    count_ = in.readByte();
    // Each pair takes at least two bytes (index and tag).
    if (std::size_t(count_) * 2 > in.remaining()) throw BoxError(notEnoughBytesText());
    int last = -1;
    for (int i = 0; i < count_; ++i) {
        const std::uint8_t index = in.readByte();
        // The stored position is that of the value's tag, just after the index byte.
        pairs_[std::size_t(i)] = Pair{index, in.position()};
        skipValue(in, depth);
        // A repeated index also counts as out of order, because the binary search needs strictly
        // ascending indexes.
        if (int(index) <= last) ordered_ = false;
        last = index;
    }
    end_ = in.position();
    if (!ordered_) {
        slot_.fill(-1);
        // Later pairs overwrite earlier ones, so the last of a repeated index wins: indexes 3, 1,
        // 3 leave slot 3 at pair 2 and slot 1 at pair 1.
        for (int i = 0; i < count_; ++i) slot_[pairs_[std::size_t(i)].index] = std::int16_t(i);
    }
}

const char *RecordReader::valueBytes(int index) const {
    if (index < 0 || index > 255) return nullptr;
    if (!ordered_) {
        const int s = slot_[std::size_t(index)];
        return s >= 0 ? pairs_[std::size_t(s)].value : nullptr;
    }
    // Fields are taken in ascending order: the next pair is the usual hit.
    if (cursor_ < count_ && pairs_[std::size_t(cursor_)].index == index) return pairs_[std::size_t(cursor_++)].value;
    // Reached when fields are skipped, absent or asked for out of order. A hit moves the cursor
    // just past it, so reading on in ascending order is direct again; a miss leaves the cursor
    // alone.
    int lo = 0, hi = count_;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (pairs_[std::size_t(mid)].index < index)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < count_ && pairs_[std::size_t(lo)].index == index) {
        cursor_ = lo + 1;
        return pairs_[std::size_t(lo)].value;
    }
    return nullptr;
}

BoxValue RecordReader::value(int index) const {
    const char *p = valueBytes(index);
    // An absent field reads as null, the same as a field stored as null.
    if (!p) return {};
    ByteReader in(p, std::size_t(end_ - p));
    return readValue(in, depth_);
}

BoxStatus registerRecordAdapter(std::shared_ptr<const RecordAdapter> adapter) {
    if (!adapter) return BoxFailure{QStringLiteral("No adapter given.")};
    const int id = adapter->typeId();
    if (id < 0 || id > 223) return BoxFailure{typeIdNotAllowed(id)};
    AdapterRegistry &r = registry();
    // Type ids 0 to 223 map to tags 32 to 255, which fills the table exactly.
    auto &slot = r.byTag[std::size_t(32 + id)];
    if (slot) return BoxFailure{QStringLiteral("There is already a TypeAdapter for typeId %1.").arg(id)};
    const auto type = adapter->recordType().type;
    if (r.byType.count(type))
        return BoxFailure{
            QStringLiteral("There is already a TypeAdapter for the type %1.").arg(adapter->recordType().name)};
    // Nothing is stored until all checks have passed, so a refused adapter leaves both tables as
    // they were. The raw pointer is taken here, before the move below empties `adapter`.
    r.byType.emplace(type, adapter.get());
    slot = std::move(adapter);
    return {};
}

BoxResult<bool> isAdapterRegistered(int typeId) {
    if (typeId < 0 || typeId > 223) return BoxFailure{typeIdNotAllowed(typeId)};
    return bool(registry().byTag[std::size_t(32 + typeId)]);
}

const RecordAdapter *recordAdapterForTag(int tag) {
    if (tag < 32 || tag > 255) return nullptr;
    return registry().byTag[std::size_t(tag)].get();
}

const RecordAdapter *recordAdapterForType(const RecordTypeInfo &type) {
    const auto &m = registry().byType;
    auto it = m.find(type.type);
    return it == m.end() ? nullptr : it->second;
}

}  // namespace orrin
