#pragma once
// Record adapters: one per record type, filed under tag 32 + type id. An
// adapter writes a record payload (field count, then index and tagged value
// per field) and reads one back.
#include "data/box/box_result.h"
#include "data/box/box_value.h"
#include "data/box/byte_io.h"

#include <QHashFunctions>

#include <array>
#include <cstdint>
#include <memory>

namespace orrin {

class RecordWriter {
public:
    RecordWriter(ByteWriter &out, int depth) : out_(out), depth_(depth) {}

    void writeFieldCount(int count);
    // The field's index (0 to 255), then its tagged value.
    void writeFieldIndex(int index);
    void writeField(int index, const BoxValue &value);

    ByteWriter &bytes() { return out_; }
    int depth() const { return depth_; }

private:
    ByteWriter &out_;
    int depth_;
};

// The (index, tagged value) pairs of one record payload. Construction reads
// the field count and checks every pair (each value must be readable); the
// values themselves are decoded when a field is taken. A later pair with the
// same index replaces an earlier one.
class RecordReader {
public:
    RecordReader(ByteReader &in, int depth);

    int fieldCount() const { return count_; }
    bool hasField(int index) const { return valueBytes(index) != nullptr; }
    // The value at `index`, decoded (null when the payload has none there).
    BoxValue value(int index) const;

    // Where the tagged value at `index` starts, or nullptr.
    const char *valueBytes(int index) const;
    // The end of the bytes the values may be read from.
    const char *end() const { return end_; }
    int depth() const { return depth_; }

private:
    struct Pair {
        std::uint8_t index;
        const char *value;
    };
    int count_ = 0;
    int depth_ = 0;
    bool ordered_ = true;  // indices strictly ascending (as every writer writes them)
    mutable int cursor_ = 0;
    const char *end_ = nullptr;
    std::array<Pair, 256> pairs_;
    std::array<std::int16_t, 256> slot_;  // index -> pair, built when not ordered
};

class RecordAdapter {
public:
    virtual ~RecordAdapter() = default;
    // 0 to 223; the tag in a box file is 32 + typeId.
    virtual int typeId() const = 0;
    virtual const RecordTypeInfo &recordType() const = 0;
    virtual void write(RecordWriter &writer, const void *record) const = 0;
    virtual BoxRecord read(RecordReader &reader) const = 0;
    // Checks, without building the record, that read() would succeed;
    // throws BoxError when it would not. Returns false when this adapter
    // can only tell by reading (the box then reads the record at opening).
    virtual bool check(RecordReader &reader) const {
        (void)reader;
        return false;
    }

    // Adapters of the same record type are equal.
    friend bool operator==(const RecordAdapter &a, const RecordAdapter &b) { return a.typeId() == b.typeId(); }
};

inline size_t qHash(const RecordAdapter &a, size_t seed = 0) { return ::qHash(a.typeId(), seed); }

template <class T>
class TypedRecordAdapter : public RecordAdapter {
public:
    const RecordTypeInfo &recordType() const final { return recordTypeInfo<T>(); }
    void write(RecordWriter &writer, const void *record) const final {
        writeRecord(writer, *static_cast<const T *>(record));
    }
    BoxRecord read(RecordReader &reader) const final {
        return BoxRecord{std::make_shared<const T>(readRecord(reader)), &recordTypeInfo<T>()};
    }

    virtual void writeRecord(RecordWriter &writer, const T &record) const = 0;
    // Throws BoxError when the payload does not make a record of T.
    virtual T readRecord(RecordReader &reader) const = 0;
};

// Files `adapter` under its type id. Fails with "TypeId <id> not allowed."
// outside 0..223 and "There is already a TypeAdapter for typeId <id>." when
// the id is taken.
BoxStatus registerRecordAdapter(std::shared_ptr<const RecordAdapter> adapter);
// Whether an adapter is filed for `typeId` (same range check).
BoxResult<bool> isAdapterRegistered(int typeId);

// Lookups used by the encoder and decoder (nullptr when none).
const RecordAdapter *recordAdapterForTag(int tag);
const RecordAdapter *recordAdapterForType(const RecordTypeInfo &type);

}  // namespace orrin
