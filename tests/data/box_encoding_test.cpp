// Bytes of the box files: frames, checksum, keys and tagged values.
#include "box_test_support.h"

#include "data/box/crc32.h"
#include "data/box/record_adapter.h"

#include <cmath>
#include <limits>

namespace orrin {
namespace {

using test::frameOf;
using test::fromHex;
using test::hexOf;

TEST(BoxCrc32, CheckValueOfTheNineDigits) {
    // The expected value is the published check value of the common CRC-32; a different
    // polynomial, bit order or final inversion would not give it.
    EXPECT_EQ(boxCrc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(boxCrc32("", 0), 0u);
}

struct WorkedFrame {
    const char *name;
    BoxKey key;
    std::optional<BoxValue> value;  // none: a deletion frame
    const char *bytes;
};

// Holds the frame layout fixed: total length, key type, key, value, checksum, with numbers
// little-endian. The length counts itself and the checksum, so key 5 holding "abc" takes 4 + 1 + 4
// + 8 + 4 = 21 bytes, or 0x15. A deletion has no value part and takes 13. Existing files depend on
// these bytes.
TEST(BoxFrame, WorkedFramesByteForByte) {
    const WorkedFrame cases[] = {
        {"deletion of key 0", BoxKey(0u), std::nullopt, "0D 00 00 00 00 00 00 00 00 F9 F3 46 17"},
        {"key 5 holding abc", BoxKey(5u), BoxValue::text("abc"),
         "15 00 00 00 00 05 00 00 00 04 03 00 00 00 61 62 63 EB 7F 74 CD"},
        {"key abc holding true", BoxKey("abc"), BoxValue::boolean(true),
         "0F 00 00 00 01 03 61 62 63 03 01 69 4B 5A FB"},
    };
    for (const WorkedFrame &c : cases) {
        const QByteArray got = c.value ? frameOf(c.key, *c.value) : test::deletionFrameOf(c.key);
        EXPECT_EQ(hexOf(got), hexOf(fromHex(c.bytes))) << c.name;
    }
}

TEST(BoxValueEncoding, IntegerOneAsAValue) {
    // Integers are stored as binary64: tag 1, then the eight bytes of 1.0 with the lowest first.
    EXPECT_EQ(hexOf(encodeBoxValue(BoxValue::integer(1)).value()), "01 00 00 00 00 00 00 F0 3F");
}

// A record type with no adapter, for the write error.
struct Unregistered : StoredRecord {
    // This name is what the write error quotes.
    static constexpr const char *kTypeName = "Unregistered";
    int x = 0;
    bool operator==(const Unregistered &) const = default;
};

// The tests that use records or the adapter registry run on this fixture, as they need the Ship
// adapter to be registered.
class TagRoundTrip : public test::DatabaseTest {};

TEST_F(TagRoundTrip, EveryTagReadsBackAsWritten) {
    Ship ship;
    ship.id = 7;
    ship.title = "Orrin";
    ship.created = "27-12-2026";
    struct Case {
        int tag;
        BoxValue value;
    };
    const Case cases[] = {
        {0, BoxValue::null()},
        {1, BoxValue::integer(-42)},
        {2, BoxValue::real(2.0)},
        {2, BoxValue::real(-0.1)},
        {3, BoxValue::boolean(false)},
        {4, BoxValue::text(QString::fromUtf8("Привет, мир 😀"))},
        {4, BoxValue::text(QString())},
        {5, BoxValue::bytes(QByteArray("\x00\xff\x10", 3))},
        {6, BoxValue::intList({1, -2, 1122026101530123})},
        {7, BoxValue::realList({0.5, 1e300, -3.0})},
        {8, BoxValue::boolList({true, false, true})},
        {9, BoxValue::textList({"a", QString::fromUtf8("é"), ""})},
        {10, BoxValue::list({BoxValue::integer(1), BoxValue::null(), BoxValue::text("x"), BoxValue::record(ship)})},
        {11, BoxValue::map({{BoxValue::text("k"), BoxValue::real(1.5)}, {BoxValue::integer(3), BoxValue::null()}})},
        {12, BoxValue::keyList("shipBox", {BoxKey(3u), BoxKey("27122026101530123")})},
        {17, BoxValue::bigInt("123456789012345678901234567890")},
        {18, BoxValue::dateTime({1735300269123000, true})},
        {32 + Ship::kTypeId, BoxValue::record(ship)},
    };
    for (const Case &c : cases) {
        BoxResult<QByteArray> bytes = encodeBoxValue(c.value);
        ASSERT_TRUE(bytes.ok()) << c.tag << ": " << bytes.error().toStdString();
        // The cast keeps the tag unsigned; a plain char may be signed and would turn tags above
        // 127 negative.
        EXPECT_EQ(std::uint8_t(bytes.value()[0]), c.tag);
        BoxResult<BoxValue> back = decodeBoxValue(bytes.value());
        ASSERT_TRUE(back.ok()) << c.tag << ": " << back.error().toStdString();
        EXPECT_TRUE(back.value() == c.value) << "tag " << c.tag;
    }
}

// Tag 16 holds milliseconds without a UTC flag, so the value comes back as local time. BoxDateTime
// counts microseconds, hence the three extra zeros in the expected number.
TEST(BoxValueEncoding, LocalDateTimeOfTag16IsRead) {
    QByteArray bytes = fromHex("10");
    const double ms = 1735300269123.0;
    bytes.append(reinterpret_cast<const char *>(&ms), 8);  // little-endian host
    BoxResult<BoxValue> v = decodeBoxValue(bytes);
    ASSERT_TRUE(v.ok()) << v.error().toStdString();
    ASSERT_NE(v.value().get<BoxDateTime>(), nullptr);
    EXPECT_EQ(*v.value().get<BoxDateTime>(), (BoxDateTime{1735300269123000, false}));
}

// Above 2^53 a binary64 cannot hold every integer. Near 27122026101530123 the representable values
// are 4 apart, so it reads back as ...124, and 9007199254740993 lies halfway and goes to the even
// neighbour ...992. Integers of this size must not be expected to survive a round trip.
TEST(BoxValueEncoding, IntegersComeBackAsTheNearestBinary64) {
    struct Case {
        long long stored, readBack;
    };
    const Case cases[] = {
        {27122026101530123, 27122026101530124},
        {1122026101530123, 1122026101530123},
        {9007199254740993, 9007199254740992},
        {-27122026101530123, -27122026101530124},
    };
    for (const Case &c : cases) {
        const BoxValue back = decodeBoxValue(encodeBoxValue(BoxValue::integer(c.stored)).value()).value();
        ASSERT_NE(back.asInt(), nullptr);
        EXPECT_EQ(*back.asInt(), c.readBack) << c.stored;
        // storedIntegerOf predicts the value that comes back without encoding it, and has to agree
        // with the real round trip.
        EXPECT_EQ(storedIntegerOf(c.stored), c.readBack);
    }
}

TEST(BoxValueEncoding, StoredIntegerOutsideTheInt64RangeIsRefused) {
    // The first value is 2^63, one more than the largest 64-bit integer. Converting such a double
    // in C++ is undefined, so the range check has to come before the conversion.
    const double bad[] = {9223372036854775808.0, -1e19, std::nan(""), std::numeric_limits<double>::infinity()};
    for (double d : bad) {
        QByteArray bytes = fromHex("01");
        bytes.append(reinterpret_cast<const char *>(&d), 8);
        BoxResult<BoxValue> v = decodeBoxValue(bytes);
        EXPECT_FALSE(v.ok()) << d;
        EXPECT_TRUE(v.error().contains("outside the 64-bit integer range")) << v.error().toStdString();
    }
    // -2^63 is the smallest 64-bit integer and exact as a double, so the lower bound is inclusive
    // while the upper one is not.
    const double edge = -9223372036854775808.0;
    QByteArray bytes = fromHex("01");
    bytes.append(reinterpret_cast<const char *>(&edge), 8);
    EXPECT_EQ(*decodeBoxValue(bytes).value().asInt(), std::numeric_limits<long long>::min());
}

// Storage keeps whole milliseconds, rounded towards minus infinity: -1500 microseconds becomes -2
// ms, that is -2000, where plain integer division would give -1000.
TEST(BoxValueEncoding, DateTimeDropsMicrosecondsAndKeepsItsUtcFlag) {
    struct Case {
        BoxDateTime written, readBack;
    };
    const Case cases[] = {
        {{1735300269123456, true}, {1735300269123000, true}},
        {{1735300269123999, false}, {1735300269123000, false}},
        {{-1500, true}, {-2000, true}},  // floored, also before 1970
    };
    for (const Case &c : cases) {
        const BoxValue back = decodeBoxValue(encodeBoxValue(BoxValue::dateTime(c.written)).value()).value();
        ASSERT_NE(back.get<BoxDateTime>(), nullptr);
        EXPECT_EQ(*back.get<BoxDateTime>(), c.readBack) << c.written.microsSinceEpoch;
    }
    EXPECT_EQ(BoxDateTime::fromMillis(0, true).toQDateTime().timeSpec(), Qt::UTC);
}

// Malformed text has to fail as a whole instead of being read with replacement characters, which
// would silently change the data. The refused cases include "/" spelled in two bytes, an encoded
// surrogate and a code point past the Unicode limit.
TEST(BoxValueEncoding, TextIsStrictUtf8) {
    struct Case {
        const char *name;
        const char *bytes;  // a tag-4 value
        bool ok;
    };
    const Case cases[] = {
        {"two-byte letter", "04 02 00 00 00 C3 A9", true},
        {"four-byte emoji", "04 04 00 00 00 F0 9F 98 80", true},
        {"leading BOM is kept", "04 03 00 00 00 EF BB BF", true},
        {"bad continuation", "04 02 00 00 00 C3 28", false},
        {"overlong slash", "04 02 00 00 00 C0 AF", false},
        {"surrogate code point", "04 03 00 00 00 ED A0 80", false},
        {"above U+10FFFF", "04 04 00 00 00 F4 90 80 80", false},
        {"cut sequence", "04 02 00 00 00 E2 82", false},
        {"lone continuation", "04 01 00 00 00 80", false},
    };
    for (const Case &c : cases) {
        BoxResult<BoxValue> v = decodeBoxValue(fromHex(c.bytes));
        EXPECT_EQ(v.ok(), c.ok) << c.name << ": " << v.error().toStdString();
        if (!c.ok) {
            EXPECT_EQ(v.error(), "Invalid UTF-8 text.") << c.name;
        }
    }
    // The byte order mark stays in the text as one character; a converter that strips it would
    // return an empty string.
    EXPECT_EQ(decodeBoxValue(fromHex("04 03 00 00 00 EF BB BF")).value().asText()->size(), 1);
}

TEST(BoxValueEncoding, UnpairedSurrogateIsRefusedWhenWriting) {
    QString s = "a";
    // A high surrogate without its partner has no UTF-8 form, so writing it would either lose it
    // or produce bytes that the reader refuses.
    s.append(QChar(0xD800));
    EXPECT_FALSE(encodeBoxValue(BoxValue::text(s)).ok());
}

TEST(BoxValueEncoding, ReadingPastTheEndFails) {
    // In order: a text that claims 5 bytes and has 1, a number with 2 of its 8 bytes, a list of
    // two integers with room for one, and a list claiming 4294967295 elements with none. The last
    // must fail without first reserving space for the claimed count.
    const char *cut[] = {"04 05 00 00 00 61", "01 00 00", "06 02 00 00 00 00 00 00 00 00 00 F0 3F", "0A FF FF FF FF"};
    for (const char *b : cut) {
        BoxResult<BoxValue> v = decodeBoxValue(fromHex(b));
        EXPECT_FALSE(v.ok()) << b;
        EXPECT_EQ(v.error(), "Not enough bytes available.") << b;
    }
}

TEST(BoxValueEncoding, DeeplyNestedListsAreRefusedNotOverflowed) {
    QByteArray bytes;
    // Each level is a list holding one element, which is the next list; a null closes the
    // innermost. Decoding one call deeper per level could exhaust the stack, so the nesting limit
    // has to stop it first.
    for (int i = 0; i < 100000; ++i) bytes.append(fromHex("0A 01 00 00 00"));
    bytes.append(char(0));
    BoxResult<BoxValue> v = decodeBoxValue(bytes);
    EXPECT_FALSE(v.ok());
    EXPECT_EQ(v.error(), "Value nested too deeply.");
}

TEST_F(TagRoundTrip, UnknownTagsFailWithTheirNumber) {
    for (int tag : {13, 15, 19, 31, 32 + 200}) {
        QByteArray b(1, char(tag));
        // Padding after the tag makes sure that the failure comes from the tag and not from
        // running out of bytes.
        b.append(QByteArray(16, '\0'));
        BoxResult<BoxValue> v = decodeBoxValue(b);
        ASSERT_FALSE(v.ok());
        EXPECT_EQ(v.error(),
                  QStringLiteral("Cannot read, unknown typeId: %1. Did you forget to register an adapter?").arg(tag));
    }
}

TEST(BoxValueEncoding, RecordWithoutAdapterCannotBeWritten) {
    BoxResult<QByteArray> b = encodeBoxValue(BoxValue::record(Unregistered{}));
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.error(), "Cannot write, unknown type: Unregistered. Did you forget to register an adapter?");
}

TEST(BoxValueEncoding, KeyListAndBigIntThatTheFormatCannotHoldAreRefused) {
    // Box name and digits are limited to 255 bytes, and the last line shows that 255 itself fits.
    // The Cyrillic name is just 14 bytes long, so its letters and not its length get it refused.
    // Key -1 is no more storable in a list than as a key of its own.
    EXPECT_FALSE(encodeBoxValue(BoxValue::keyList(QString(256, 'b'), {})).ok());
    EXPECT_FALSE(encodeBoxValue(BoxValue::keyList(QString::fromUtf8("коробка"), {})).ok());
    EXPECT_FALSE(encodeBoxValue(BoxValue::keyList("shipBox", {BoxKey(-1)})).ok());
    EXPECT_FALSE(encodeBoxValue(BoxValue::bigInt(QString(256, '9'))).ok());
    EXPECT_TRUE(encodeBoxValue(BoxValue::keyList(QString(255, 'b'), {})).ok());
}

// Integer keys must fit 32 unsigned bits. The limit for text counts UTF-8 bytes, not letters: 127
// two-byte letters make 254 bytes and fit, 128 make 256 and do not.
TEST(BoxKeyEncoding, KeysTheFormatCannotHoldAreRefused) {
    struct Case {
        const char *name;
        BoxKey key;
        bool ok;
    };
    const Case cases[] = {
        {"0", BoxKey(0), true},
        {"4294967295", BoxKey(4294967295LL), true},
        {"-1", BoxKey(-1), false},
        {"4294967296", BoxKey(4294967296LL), false},
        {"255 bytes", BoxKey(QString(255, 'k')), true},
        {"256 bytes", BoxKey(QString(256, 'k')), false},
        {"128 two-byte letters", BoxKey(QString(128, QChar(0xe9))), false},
        {"127 two-byte letters", BoxKey(QString(127, QChar(0xe9))), true},
        {"unpaired surrogate", BoxKey(QString(1, QChar(0xDC00))), false},
    };
    for (const Case &c : cases) {
        BoxResult<QByteArray> b = encodeBoxKey(c.key);
        EXPECT_EQ(b.ok(), c.ok) << c.name << ": " << b.error().toStdString();
        // storableError must give the same verdict as the encoder, so that a key can be checked
        // without encoding it.
        EXPECT_EQ(c.key.storableError().isEmpty(), c.ok) << c.name;
    }
    EXPECT_EQ(BoxKey(-1).storableError(), "The integer key -1 is outside 0..4294967295 and cannot be stored.");
}

TEST(BoxKeyOrder, IntegersFirstThenTextsByUtf16CodeUnits) {
    // U+FFFF is one code unit above every surrogate, so it sorts after the
    // emoji (D83D DE00) although its code point is smaller.
    std::vector<BoxKey> keys = {BoxKey("b"),
                                BoxKey(10u),
                                BoxKey(QString(1, QChar(0xFFFF))),
                                BoxKey("a"),
                                BoxKey(2u),
                                BoxKey(QString::fromUtf8("😀")),
                                BoxKey("B"),
                                BoxKey(QString::fromUtf8("é")),
                                BoxKey(4294967295u)};
    // Integers sort by value, so 2 comes before 10, and ahead of all texts; "B" precedes "a"
    // because its code unit is smaller.
    std::sort(keys.begin(), keys.end());
    QStringList got;
    for (const BoxKey &k : keys) got << k.toString();
    EXPECT_EQ(got, (QStringList{"2", "10", "4294967295", "B", "a", "b", QString::fromUtf8("é"), QString::fromUtf8("😀"),
                                QString(1, QChar(0xFFFF))}));
}

TEST_F(TagRoundTrip, AdapterRegistryErrorsAndEquality) {
    // An adapter whose id is set by the constructor, so that ids outside the allowed range can be
    // tried.
    class TestAdapter final : public TypedRecordAdapter<Unregistered> {
    public:
        explicit TestAdapter(int id) : id_(id) {}
        int typeId() const override { return id_; }
        void writeRecord(RecordWriter &w, const Unregistered &) const override { w.writeFieldCount(0); }
        Unregistered readRecord(RecordReader &) const override { return {}; }

    private:
        int id_;
    };
    // A record's tag is 32 plus its type id and takes one byte, so 223 is the highest id that
    // fits: 32 + 223 = 255.
    EXPECT_EQ(registerRecordAdapter(std::make_shared<TestAdapter>(224)).error(), "TypeId 224 not allowed.");
    EXPECT_EQ(registerRecordAdapter(std::make_shared<TestAdapter>(-1)).error(), "TypeId -1 not allowed.");
    EXPECT_EQ(registerRecordAdapter(std::make_shared<ShipAdapter>()).error(),
              "There is already a TypeAdapter for typeId 1.");
    // An id outside the range is an error here, not a plain "no".
    EXPECT_EQ(isAdapterRegistered(300).error(), "TypeId 300 not allowed.");
    EXPECT_TRUE(isAdapterRegistered(20).value());
    EXPECT_FALSE(isAdapterRegistered(0).value());

    // Separate adapter objects of one type count as equal, and the hash follows the type id, so
    // equal adapters hash alike.
    EXPECT_TRUE(ShipAdapter() == ShipAdapter());
    EXPECT_FALSE(ShipAdapter() == PortAdapter());
    EXPECT_EQ(qHash(ShipAdapter()), ::qHash(1));
}

}  // namespace
}  // namespace orrin
