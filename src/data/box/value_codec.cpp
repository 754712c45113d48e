/*
 * Writes and reads box values and keys in a binary form where a value is a tag byte followed by a
 * payload laid out according to that tag. The write, read, skip and check paths handle the same
 * layouts and recurse into lists, maps and records, so they must be changed together. Records go
 * through adapters, looked up by type when writing and by tag when reading. The inner functions
 * pass one reader or writer along and raise BoxError on bad input; the encode and decode functions
 * at the end turn that error into a BoxFailure.
 */
#include "data/box/value_codec.h"

#include "data/box/record_adapter.h"
#include "data/box/utf8.h"

#include <cmath>
#include <limits>

namespace orrin {

namespace {

// Bounds the recursion so that deeply nested data ends in an error rather than exhausting the
// stack. A depth equal to kMaxValueDepth still passes; the next one throws.
void checkDepth(int depth) {
    if (depth > kMaxValueDepth) throw BoxError(QStringLiteral("Value nested too deeply."));
}

std::uint32_t countOf(std::size_t n) {
    if (n > 0xffffffffULL) throw BoxError(QStringLiteral("A list or text is too long to be stored."));
    return std::uint32_t(n);
}

// A count read from the file, checked against the bytes left (each element
// takes at least `minElementBytes`) before anything is reserved.
std::size_t readCount(ByteReader &in, std::size_t minElementBytes) {
    const std::uint32_t n = in.readUint32();
    // Dividing the remaining bytes avoids the overflow that multiplying the count could bring:
    // with 100 bytes left and 8 per element, at most 100 / 8 = 12 elements pass and a count of 13
    // throws.
    if (minElementBytes > 0 && std::size_t(n) > in.remaining() / minElementBytes) throw BoxError(notEnoughBytesText());
    return n;
}

// The byte count comes before the text but is known only after encoding, so a zero is written
// first and patched at the remembered offset. The count is in bytes, not characters: "aé" stores
// 3.
void writeUtf8Counted(ByteWriter &out, const QString &s) {
    const std::size_t at = out.size();
    out.writeUint32(0);
    const std::size_t n = appendUtf8Strict(out.buffer(), s);
    out.patchUint32(at, countOf(n));
}

QString readUtf8Counted(ByteReader &in) {
    const std::uint32_t n = in.readUint32();
    const char *p = in.take(n);
    return decodeUtf8Strict(p, n);
}

void skipUtf8Counted(ByteReader &in) {
    const std::uint32_t n = in.readUint32();
    checkUtf8Strict(in.take(n), n);
}

// Follows the layout of readKey: type 0 is followed by four bytes, type 1 by a length byte and
// that many bytes of UTF-8. A new key type must be added in both.
void skipKey(ByteReader &in) {
    const std::uint8_t type = in.readByte();
    if (type == 0) {
        in.take(4);
    } else if (type == 1) {
        const std::uint8_t n = in.readByte();
        checkUtf8Strict(in.take(n), n);
    } else {
        throw BoxError(QStringLiteral("Unsupported key type. Frame might be corrupted."));
    }
}

[[noreturn]] void unknownTag(std::uint8_t tag) {
    throw BoxError(QStringLiteral("Cannot read, unknown typeId: %1. Did you forget to register an adapter?").arg(tag));
}

QString readLatin1Name(ByteReader &in) {
    const std::uint8_t m = in.readByte();
    const char *p = in.take(m);
    return QString::fromLatin1(p, m);
}

void writeLatin1Name(ByteWriter &out, const QString &name, const char *what) {
    // Both checks run before the first byte is written. The length must fit the single count byte,
    // and since each character becomes one byte, characters and bytes are the same number here.
    if (name.size() > 255)
        throw BoxError(QStringLiteral("The %1 \"%2...\" is longer than 255 characters and cannot be stored.")
                           .arg(QLatin1String(what), name.left(20)));
    // toLatin1 cannot keep characters above 0xFF, so the name would come back changed; they raise
    // an error instead.
    for (QChar c : name)
        if (c.unicode() > 0xff)
            throw BoxError(QStringLiteral("The %1 \"%2\" holds a character that cannot be stored in one byte.")
                               .arg(QLatin1String(what), name));
    out.writeByte(std::uint8_t(name.size()));
    const QByteArray l1 = name.toLatin1();
    out.append(l1.constData(), std::size_t(l1.size()));
}

}  // namespace

// Milliseconds of a stored date-time, kept inside what microseconds in 64
// bits can hold.
std::int64_t millisFromStored(double d) {
    const std::int64_t ms = integerFromStored(d);
    // Nine quadrillion milliseconds are 9.0e18 microseconds, just under the 64-bit limit of about
    // 9.22e18, so a value that passes can be multiplied by 1000 without overflow.
    if (ms > 9'000'000'000'000'000LL || ms < -9'000'000'000'000'000LL)
        throw BoxError(QStringLiteral("A stored date-time lies outside the supported range."));
    return ms;
}

// Gives the integer as it will look after a round trip through its stored double. 2^53 + 1 comes
// back as 2^53; a value near the top of the range that rounds up to 2^63 throws.
std::int64_t storedIntegerOf(std::int64_t v) { return integerFromStored(double(v)); }

// Drops any fraction toward zero: 2.9 gives 2 and -2.9 gives -2. The range test is written as a
// negation so that NaN, for which both comparisons are false, is refused as well.
std::int64_t integerFromStored(double d) {
    // 2^63 is exactly representable; every double in [-2^63, 2^63) truncates
    // into the 64-bit range.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
        throw BoxError(
            QStringLiteral("A stored integer (%1) lies outside the 64-bit integer range.").arg(d, 0, 'g', 17));
    return std::int64_t(d);
}

void writeKey(ByteWriter &out, const BoxKey &key) {
    const QString err = key.storableError();
    if (!err.isEmpty()) throw BoxError(err);
    if (key.isInt()) {
        out.writeByte(0);
        out.writeUint32(key.intValue());
        return;
    }
    // A text key starts with type 1 and a zero placeholder for its length. The real length goes to
    // at + 1 only after encoding, and data() is called afresh there because appending may have
    // moved the buffer.
    const std::size_t at = out.size();
    out.writeByte(1);
    out.writeByte(0);
    const std::size_t n = appendUtf8Strict(out.buffer(), key.textValue());
    if (n > BoxKey::kMaxTextBytes) throw BoxError(key.storableError());
    out.data()[at + 1] = char(std::uint8_t(n));
}

BoxKey readKey(ByteReader &in) {
    const std::uint8_t type = in.readByte();
    if (type == 0) return BoxKey(in.readUint32());
    if (type == 1) {
        const std::uint8_t n = in.readByte();
        const char *p = in.take(n);
        return BoxKey(decodeUtf8Strict(p, n));
    }
    throw BoxError(QStringLiteral("Unsupported key type. Frame might be corrupted."));
}

void writeNullValue(ByteWriter &out) { out.writeByte(tags::Null); }

void writeIntValue(ByteWriter &out, std::int64_t v) {
    out.writeByte(tags::Int);
    out.writeDouble(double(v));
}

void writeDoubleValue(ByteWriter &out, double v) {
    out.writeByte(tags::Double);
    out.writeDouble(v);
}

void writeBoolValue(ByteWriter &out, bool v) {
    out.writeByte(tags::Bool);
    out.writeByte(v ? 1 : 0);
}

void writeTextValue(ByteWriter &out, const QString &v) {
    out.writeByte(tags::Text);
    writeUtf8Counted(out, v);
}

void writeTextListValue(ByteWriter &out, const QStringList &v) {
    out.writeByte(tags::TextList);
    out.writeUint32(countOf(std::size_t(v.size())));
    for (const QString &s : v) writeUtf8Counted(out, s);
}

void writeDateTimeValue(ByteWriter &out, const BoxDateTime &v) {
    // Uses the tag with a UTC byte for local times too; DateTimeLocal, which has no such byte, is
    // only handled on the reading side here.
    out.writeByte(tags::DateTime);
    out.writeDouble(double(v.millis()));
    out.writeByte(v.isUtc ? 1 : 0);
}

// Finds the adapter from the type and offsets its id by FirstRecord to form the tag, which is how
// reading finds the adapter again. The payload is left to the adapter, whose fields are one level
// deeper.
void writeRecordValue(ByteWriter &out, const RecordTypeInfo &type, const void *record, int depth) {
    checkDepth(depth);
    const RecordAdapter *adapter = recordAdapterForType(type);
    if (!adapter)
        throw BoxError(
            QStringLiteral("Cannot write, unknown type: %1. Did you forget to register an adapter?").arg(type.name));
    out.writeByte(std::uint8_t(tags::FirstRecord + adapter->typeId()));
    RecordWriter w(out, depth + 1);
    adapter->write(w, record);
}

// Each payload written here must match what readValue, skipPayload and checkValue consume for the
// same tag, since values carry no overall length: one byte too many or too few shifts everything
// that follows.
void writeValue(ByteWriter &out, const BoxValue &value, int depth) {
    checkDepth(depth);
    const auto &s = value.storage();
    switch (value.kind()) {
        case BoxValue::Kind::Null:
            writeNullValue(out);
            return;
        case BoxValue::Kind::Int:
            writeIntValue(out, std::get<std::int64_t>(s));
            return;
        case BoxValue::Kind::Double:
            writeDoubleValue(out, std::get<double>(s));
            return;
        case BoxValue::Kind::Bool:
            writeBoolValue(out, std::get<bool>(s));
            return;
        case BoxValue::Kind::Text:
            writeTextValue(out, std::get<QString>(s));
            return;
        case BoxValue::Kind::Bytes: {
            const QByteArray &b = std::get<QByteArray>(s);
            out.writeByte(tags::Bytes);
            out.writeUint32(countOf(std::size_t(b.size())));
            out.append(b.constData(), std::size_t(b.size()));
            return;
        }
        case BoxValue::Kind::IntList: {
            const auto &l = std::get<std::vector<std::int64_t>>(s);
            out.writeByte(tags::IntList);
            out.writeUint32(countOf(l.size()));
            for (std::int64_t v : l) out.writeDouble(double(v));
            return;
        }
        case BoxValue::Kind::DoubleList: {
            const auto &l = std::get<std::vector<double>>(s);
            out.writeByte(tags::DoubleList);
            out.writeUint32(countOf(l.size()));
            for (double v : l) out.writeDouble(v);
            return;
        }
        case BoxValue::Kind::BoolList: {
            const auto &l = std::get<std::vector<bool>>(s);
            out.writeByte(tags::BoolList);
            out.writeUint32(countOf(l.size()));
            for (bool v : l) out.writeByte(v ? 1 : 0);
            return;
        }
        case BoxValue::Kind::TextList:
            writeTextListValue(out, std::get<QStringList>(s));
            return;
        case BoxValue::Kind::List: {
            const auto &l = std::get<BoxList>(s).items;
            out.writeByte(tags::List);
            out.writeUint32(countOf(l.size()));
            for (const BoxValue &v : l) writeValue(out, v, depth + 1);
            return;
        }
        case BoxValue::Kind::Map: {
            const auto &m = std::get<BoxMap>(s).entries;
            out.writeByte(tags::Map);
            // The count is in pairs, not in values: two entries are stored as count 2 followed by
            // four tagged values, key before value.
            out.writeUint32(countOf(m.size()));
            for (const auto &[k, v] : m) {
                writeValue(out, k, depth + 1);
                writeValue(out, v, depth + 1);
            }
            return;
        }
        case BoxValue::Kind::KeyList: {
            const BoxKeyList &kl = *std::get<BoxKeyListRef>(s).list;
            out.writeByte(tags::KeyList);
            out.writeUint32(countOf(kl.keys.size()));
            // The box name sits between the count and the keys, which is why reading cannot bound
            // the count until the name has been consumed.
            writeLatin1Name(out, kl.boxName, "box name");
            for (const BoxKey &k : kl.keys) writeKey(out, k);
            return;
        }
        case BoxValue::Kind::DateTime:
            writeDateTimeValue(out, std::get<BoxDateTime>(s));
            return;
        case BoxValue::Kind::BigInt: {
            const QString &d = std::get<BoxBigInt>(s).digits;
            out.writeByte(tags::BigInt);
            writeLatin1Name(out, d, "big integer");
            return;
        }
        case BoxValue::Kind::Record: {
            const BoxRecord &r = std::get<BoxRecord>(s);
            if (!r.type || !r.data) throw BoxError(QStringLiteral("Cannot write an empty record."));
            writeRecordValue(out, *r.type, r.data.get(), depth);
            return;
        }
    }
}

BoxValue readValue(ByteReader &in, int depth) {
    checkDepth(depth);
    const std::uint8_t tag = in.readByte();
    switch (tag) {
        case tags::Null:
            return BoxValue();
        case tags::Int:
            return BoxValue::integer(integerFromStored(in.readDouble()));
        case tags::Double:
            return BoxValue::real(in.readDouble());
        case tags::Bool:
            return BoxValue::boolean(in.readByte() != 0);
        case tags::Text:
            return BoxValue::text(readUtf8Counted(in));
        case tags::Bytes: {
            const std::size_t n = readCount(in, 1);
            const char *p = in.take(n);
            return BoxValue::bytes(QByteArray(p, qsizetype(n)));
        }
        case tags::IntList: {
            const std::size_t n = readCount(in, 8);
            std::vector<std::int64_t> l;
            l.reserve(n);
            for (std::size_t i = 0; i < n; ++i) l.push_back(integerFromStored(in.readDouble()));
            return BoxValue::intList(std::move(l));
        }
        case tags::DoubleList: {
            const std::size_t n = readCount(in, 8);
            std::vector<double> l;
            l.reserve(n);
            for (std::size_t i = 0; i < n; ++i) l.push_back(in.readDouble());
            return BoxValue::realList(std::move(l));
        }
        case tags::BoolList: {
            const std::size_t n = readCount(in, 1);
            std::vector<bool> l;
            l.reserve(n);
            for (std::size_t i = 0; i < n; ++i) l.push_back(in.readByte() != 0);
            return BoxValue::boolList(std::move(l));
        }
        case tags::TextList: {
            // Four is the least an element can take: an empty text is still a four-byte count of
            // 0.
            const std::size_t n = readCount(in, 4);
            QStringList l;
            l.reserve(qsizetype(n));
            for (std::size_t i = 0; i < n; ++i) l.push_back(readUtf8Counted(in));
            return BoxValue::textList(std::move(l));
        }
        case tags::List: {
            const std::size_t n = readCount(in, 1);
            std::vector<BoxValue> l;
            l.reserve(n);
            for (std::size_t i = 0; i < n; ++i) l.push_back(readValue(in, depth + 1));
            return BoxValue::list(std::move(l));
        }
        case tags::Map: {
            const std::size_t n = readCount(in, 2);
            std::vector<std::pair<BoxValue, BoxValue>> m;
            m.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                // Key and value are read in separate statements because the evaluation order of
                // call arguments is not fixed, and passing both calls to emplace_back could swap
                // them.
                BoxValue k = readValue(in, depth + 1);
                BoxValue v = readValue(in, depth + 1);
                m.emplace_back(std::move(k), std::move(v));
            }
            return BoxValue::map(std::move(m));
        }
        case tags::KeyList: {
            const std::uint32_t n = in.readUint32();
            QString name = readLatin1Name(in);
            // The shortest key is two bytes, a type and a zero length for empty text; 10 bytes
            // left allow at most 5 keys.
            if (std::size_t(n) > in.remaining() / 2) throw BoxError(notEnoughBytesText());
            std::vector<BoxKey> keys;
            keys.reserve(n);
            for (std::uint32_t i = 0; i < n; ++i) keys.push_back(readKey(in));
            return BoxValue::keyList(std::move(name), std::move(keys));
        }
        case tags::DateTimeLocal:
        case tags::DateTime: {
            const std::int64_t ms = millisFromStored(in.readDouble());
            // Only the DateTime tag is followed by a UTC byte; reading one for DateTimeLocal would
            // eat the start of the next value.
            const bool utc = tag == tags::DateTime ? in.readByte() != 0 : false;
            return BoxValue::dateTime(BoxDateTime::fromMillis(ms, utc));
        }
        case tags::BigInt:
            return BoxValue::bigInt(readLatin1Name(in));
        default:
            break;
    }
    const RecordAdapter *adapter = tag >= tags::FirstRecord ? recordAdapterForTag(tag) : nullptr;
    if (!adapter) unknownTag(tag);
    RecordReader r(in, depth + 1);
    return BoxValue::record(adapter->read(r));
}

QString readCountedText(ByteReader &in) { return readUtf8Counted(in); }

namespace {

// Moves past the payload of a value whose tag was just read.
void skipPayload(std::uint8_t tag, ByteReader &in, int depth) {
    // Runs the same count, range and UTF-8 checks as readValue but keeps no values. Stored
    // integers and dates still pass through integerFromStored or millisFromStored, purely for the
    // error these raise on numbers that reading would refuse.
    switch (tag) {
        case tags::Null:
            return;
        case tags::Int:
            integerFromStored(in.readDouble());
            return;
        case tags::Double:
            in.take(8);
            return;
        case tags::Bool:
            in.take(1);
            return;
        case tags::Text:
            skipUtf8Counted(in);
            return;
        case tags::Bytes:
            in.take(readCount(in, 1));
            return;
        case tags::IntList: {
            const std::size_t n = readCount(in, 8);
            for (std::size_t i = 0; i < n; ++i) integerFromStored(in.readDouble());
            return;
        }
        case tags::DoubleList:
            // The product cannot overflow, as readCount has already bounded the count by the bytes
            // left divided by 8.
            in.take(readCount(in, 8) * 8);
            return;
        case tags::BoolList:
            in.take(readCount(in, 1));
            return;
        case tags::TextList: {
            const std::size_t n = readCount(in, 4);
            for (std::size_t i = 0; i < n; ++i) skipUtf8Counted(in);
            return;
        }
        case tags::List: {
            const std::size_t n = readCount(in, 1);
            for (std::size_t i = 0; i < n; ++i) skipValue(in, depth + 1);
            return;
        }
        case tags::Map: {
            const std::size_t n = readCount(in, 2);
            for (std::size_t i = 0; i < 2 * n; ++i) skipValue(in, depth + 1);
            return;
        }
        case tags::KeyList: {
            const std::uint32_t n = in.readUint32();
            in.take(in.readByte());
            if (std::size_t(n) > in.remaining() / 2) throw BoxError(notEnoughBytesText());
            for (std::uint32_t i = 0; i < n; ++i) skipKey(in);
            return;
        }
        case tags::DateTimeLocal:
            millisFromStored(in.readDouble());
            return;
        case tags::DateTime:
            millisFromStored(in.readDouble());
            in.take(1);
            return;
        case tags::BigInt:
            in.take(in.readByte());
            return;
        default:
            break;
    }
    // The adapter is looked up only to confirm that the tag is known; the fields are skipped
    // generically from their own tags.
    if (tag < tags::FirstRecord || !recordAdapterForTag(tag)) unknownTag(tag);
    // A record payload: the count, then index and value pairs.
    const std::uint8_t count = in.readByte();
    // Each field is an index byte and a full value, so a count of 3 skips three such pairs and a
    // count of 0 leaves nothing to skip.
    for (int i = 0; i < count; ++i) {
        in.take(1);
        skipValue(in, depth + 1);
    }
}

}  // namespace

void skipValue(ByteReader &in, int depth) {
    checkDepth(depth);
    skipPayload(in.readByte(), in, depth);
}

// Walks a value without keeping it and returns false when an adapter's check does so for a record
// it meets. Lists and maps are walked here instead of in skipPayload because they may contain
// records. An unregistered tag throws rather than giving false.
bool checkValue(ByteReader &in, int depth) {
    checkDepth(depth);
    const std::uint8_t tag = in.readByte();
    if (tag == tags::List || tag == tags::Map) {
        const std::size_t n = tag == tags::Map ? 2 * readCount(in, 2) : readCount(in, 1);
        bool known = true;
        // The recursive call stands on the left of && so that it runs even after an earlier false;
        // the other way round the reader would stop advancing and the bytes after this list would
        // be misread.
        for (std::size_t i = 0; i < n; ++i) known = checkValue(in, depth + 1) && known;
        return known;
    }
    if (tag < tags::FirstRecord) {
        skipPayload(tag, in, depth);
        return true;
    }
    const RecordAdapter *adapter = recordAdapterForTag(tag);
    if (!adapter) unknownTag(tag);
    RecordReader r(in, depth + 1);
    return adapter->check(r);
}

// Both date-time tags share one name, and every tag from FirstRecord up is called a record whether
// or not an adapter is registered for it.
QString kindNameOfTag(std::uint8_t tag) {
    using K = BoxValue::Kind;
    switch (tag) {
        case tags::Null:
            return BoxValue::kindName(K::Null);
        case tags::Int:
            return BoxValue::kindName(K::Int);
        case tags::Double:
            return BoxValue::kindName(K::Double);
        case tags::Bool:
            return BoxValue::kindName(K::Bool);
        case tags::Text:
            return BoxValue::kindName(K::Text);
        case tags::Bytes:
            return BoxValue::kindName(K::Bytes);
        case tags::IntList:
            return BoxValue::kindName(K::IntList);
        case tags::DoubleList:
            return BoxValue::kindName(K::DoubleList);
        case tags::BoolList:
            return BoxValue::kindName(K::BoolList);
        case tags::TextList:
            return BoxValue::kindName(K::TextList);
        case tags::List:
            return BoxValue::kindName(K::List);
        case tags::Map:
            return BoxValue::kindName(K::Map);
        case tags::KeyList:
            return BoxValue::kindName(K::KeyList);
        case tags::DateTimeLocal:
        case tags::DateTime:
            return BoxValue::kindName(K::DateTime);
        case tags::BigInt:
            return BoxValue::kindName(K::BigInt);
        default:
            return tag >= tags::FirstRecord ? BoxValue::kindName(K::Record) : QStringLiteral("an unknown value");
    }
}

// Encodes into a writer of its own, so a failure halfway leaves no partial bytes with the caller.
// Only BoxError becomes a BoxFailure; other exceptions, such as a failed allocation, pass through.
BoxResult<QByteArray> encodeBoxValue(const BoxValue &value) {
    try {
        ByteWriter w;
        writeValue(w, value);
        return QByteArray(w.data(), qsizetype(w.size()));
    } catch (const BoxError &e) {
        return BoxFailure{e.message()};
    }
}

BoxResult<BoxValue> decodeBoxValue(const QByteArray &bytes) {
    try {
        ByteReader r(bytes.constData(), std::size_t(bytes.size()));
        return readValue(r);
    } catch (const BoxError &e) {
        return BoxFailure{e.message()};
    }
}

// The result carries no value tag: integer key 7 gives five bytes, a type byte of 0 and four for
// the number.
BoxResult<QByteArray> encodeBoxKey(const BoxKey &key) {
    try {
        ByteWriter w;
        writeKey(w, key);
        return QByteArray(w.data(), qsizetype(w.size()));
    } catch (const BoxError &e) {
        return BoxFailure{e.message()};
    }
}

}  // namespace orrin
