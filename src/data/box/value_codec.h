#pragma once
// The key encoding and the tagged value encoding of the box files.
#include "data/box/box_result.h"
#include "data/box/box_value.h"
#include "data/box/byte_io.h"

#include <QByteArray>

namespace orrin {

namespace tags {
constexpr std::uint8_t Null = 0, Int = 1, Double = 2, Bool = 3, Text = 4, Bytes = 5, IntList = 6, DoubleList = 7,
                       BoolList = 8, TextList = 9, List = 10, Map = 11, KeyList = 12, DateTimeLocal = 16, BigInt = 17,
                       DateTime = 18, FirstRecord = 32;
}

// Values nested deeper than this (lists in lists, records in records) are
// refused, so a crafted file cannot exhaust the stack.
constexpr int kMaxValueDepth = 64;

// Throwing forms (BoxError), used while a frame is encoded or decoded.
void writeKey(ByteWriter &out, const BoxKey &key);
BoxKey readKey(ByteReader &in);
void writeValue(ByteWriter &out, const BoxValue &value, int depth = 0);
BoxValue readValue(ByteReader &in, int depth = 0);
// Moves past one tagged value, checking it as readValue would (tags, counts,
// UTF-8, integer range, registered adapters) without building it.
void skipValue(ByteReader &in, int depth = 0);
// Checks one tagged value as readValue would, records included (through
// their adapters' check); throws BoxError when reading it would fail.
// Returns false when some adapter can only tell by reading.
bool checkValue(ByteReader &in, int depth = 0);
// The kind's name of a tag for messages ("an integer", "a text", ...).
QString kindNameOfTag(std::uint8_t tag);
// Reads a counted UTF-8 text (the payload of tag 4).
QString readCountedText(ByteReader &in);
// The milliseconds of a stored date-time (tags 16 and 18); throws BoxError
// outside the range the value can hold.
std::int64_t millisFromStored(double d);

// Tagged writes of single kinds without building a BoxValue.
void writeNullValue(ByteWriter &out);
void writeIntValue(ByteWriter &out, std::int64_t v);
void writeDoubleValue(ByteWriter &out, double v);
void writeBoolValue(ByteWriter &out, bool v);
void writeTextValue(ByteWriter &out, const QString &v);
void writeTextListValue(ByteWriter &out, const QStringList &v);
void writeDateTimeValue(ByteWriter &out, const BoxDateTime &v);
// A record with its tag (32 + type id) through its registered adapter.
void writeRecordValue(ByteWriter &out, const RecordTypeInfo &type, const void *record, int depth = 0);

// An integer as the encoding reads it back: the binary64 nearest to `v`,
// truncated toward zero (27122026101530123 gives 27122026101530124).
std::int64_t storedIntegerOf(std::int64_t v);
// Truncates a stored binary64 to an integer; throws BoxError when it is not
// a number or lies outside the 64-bit range.
std::int64_t integerFromStored(double d);

// Whole-value conveniences for tools and tests.
BoxResult<QByteArray> encodeBoxValue(const BoxValue &value);
BoxResult<BoxValue> decodeBoxValue(const QByteArray &bytes);
BoxResult<QByteArray> encodeBoxKey(const BoxKey &key);

}  // namespace orrin
