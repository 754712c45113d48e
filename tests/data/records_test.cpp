// The twenty record types: every field at its index and of its stored
// kind, reading rules, text forms and JSON.
#include "box_test_support.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace orrin {
namespace {

using test::Payload;

// Stored kind of each index as the record tables give them: I integer,
// R real, T text, B truth value, D date-time, L list of texts, P list of
// Partner records, Q list of ItemOfPartner records; lower case: nullable.
using Signature = std::vector<std::pair<int, char>>;

// The position in the string is the field index, counted from 0 up to the terminating null: "ITD"
// gives (0, I), (1, T), (2, D). A type with a gap in its indexes cannot be written this way.
Signature sequential(const char *kinds) {
    Signature s;
    for (int i = 0; kinds[i]; ++i) s.emplace_back(i, kinds[i]);
    return s;
}

// Built in code because index 58 is skipped. Both surveys have integers at 0 and 1, reals at 2 to
// 57, then 59 and 60, which makes 60 fields; index 59 is a real in the final survey and an integer
// in the initial one. The final survey adds 61 to 66, odd indexes a nullable real and even ones a
// nullable text, for 66 fields.
Signature surveySignature(bool final) {
    Signature s = {{0, 'I'}, {1, 'I'}};
    for (int i = 2; i <= 57; ++i) s.emplace_back(i, 'R');
    s.emplace_back(59, final ? 'R' : 'I');
    s.emplace_back(60, 'T');
    if (final)
        for (int i = 61; i <= 66; ++i) s.emplace_back(i, i % 2 ? 'r' : 't');
    return s;
}

struct TypeRow {
    int typeId;
    const char *boxName;
    Signature signature;
};

// Rows stand in type id order from 1 without gaps, because rowOf finds a row by its position. The
// table is a static local, so references into it stay valid while the tests run.
const std::vector<TypeRow> &typeRows() {
    static const std::vector<TypeRow> rows = {
        {1, "shipBox", sequential("ITRRTRTRTRTtT")},
        {2, "portBox", sequential("IITT")},
        {3, "initialSurveyBox", surveySignature(false)},
        {4, "finalSurveyBox", surveySignature(true)},
        {5, "oilBox", sequential("ITrrrrrrrtrrrrrrrrrrrrrrrrrrrrTbbttttbbbrr")},
        {6, "cargoTrimmingShipBox", sequential("ITT")},
        {7, "cargoTrimmingPortBox", sequential("IITttrrrrrrrrrrrrrrrrrrTbtb")},
        {8, "ballastShipBox", sequential("ITT")},
        {9, "ballastTankBox", sequential("IITrrrtbbttttbbbrrrrrrrrrrrrrrrrrrrrrrTr")},
        {10, "logBookShipBox", sequential("ITD")},
        {11, "logBookPortBox", sequential("IITD")},
        {12, "stowagePlanShip", sequential("ITT")},
        {13, "stowagePlanPort", sequential("IITttrrrrrrrrrrT")},
        {14, "newsBox", sequential("ITTTTTTTTTTTTTDDDB")},
        {15, "applicationFormBox", sequential("ITD")},
        {16, "categoryOfPartnerBox", sequential("ITP")},
        {17, "partnerBox", sequential("ITTTtITTQ")},
        {18, "itemOfPartnerBox", sequential("ITtIITITTtt")},
        {19, "documentBox", sequential("ITTTddll")},
        {20, "crewingBox", sequential("ITTITTTTTDDB")},
    };
    return rows;
}

// Type id 1 is row 0. The index is not checked, so callers must pass an id from 1 to 20.
const TypeRow &rowOf(int typeId) { return typeRows()[std::size_t(typeId - 1)]; }

// Upper and lower case give the same tag; callers that care about null look at the case
// themselves. P and Q share a tag because it says list and nothing about the element type. An
// unknown letter gives -1, which no tag read as an unsigned byte can equal.
int tagOfKind(char kind) {
    switch (std::toupper(kind)) {
        case 'I':
            return 1;
        case 'R':
            return 2;
        case 'B':
            return 3;
        case 'T':
            return 4;
        case 'L':
            return 9;
        case 'P':
        case 'Q':
            return 10;
        case 'D':
            return 18;
    }
    return -1;
}

// A failed decode is recorded and yields a default BoxValue, so a caller that needs a record has
// to check the kind before going on.
BoxValue recordFromPayload(const QByteArray &bytes) {
    BoxResult<BoxValue> v = decodeBoxValue(bytes);
    EXPECT_TRUE(v.ok()) << v.error().toStdString();
    return v.ok() ? v.value() : BoxValue();
}

// A payload with a distinct value in every field of the type.
Payload fullPayload(int typeId) {
    // Fields go in by ascending index, the order of the signature. The round-trip test compares
    // bytes, so this order has to be the one the record writer uses.
    Payload p{typeId, {}};
    for (const auto &[i, kind] : rowOf(typeId).signature) {
        switch (std::toupper(kind)) {
            case 'I':
                p.set(i, BoxValue::integer(1000 + i));
                break;
            case 'R':
                // A quarter is exact in binary, so these values compare equal without a tolerance:
                // index 8 gives 8.25.
                p.set(i, BoxValue::real(i + 0.25));
                break;
            case 'T':
                // The accented letter takes two bytes in UTF-8, so the text for index 5 has 3
                // characters but 4 bytes, and a length counted in the wrong unit would show.
                p.set(i, BoxValue::text(QString::fromUtf8("f%1é").arg(i)));
                break;
            case 'B':
                p.set(i, BoxValue::boolean(i % 2 == 0));
                break;
            case 'D':
                p.set(i, BoxValue::dateTime({1735300269123000 + i * 1000, i % 2 == 0}));
                break;
            case 'L':
                p.set(i, BoxValue::textList({QStringLiteral("a%1").arg(i), QStringLiteral("b%1").arg(i)}));
                break;
            case 'P':
                // The recursion ends by itself: type 16 holds a 17, type 17 holds an 18, and the
                // signature of 18 has no list of records.
                p.set(i, BoxValue::list({recordFromPayload(fullPayload(17).bytes())}));
                break;
            case 'Q':
                p.set(i, BoxValue::list({recordFromPayload(fullPayload(18).bytes())}));
                break;
        }
    }
    return p;
}

// A default-made record of the type, as a value.
BoxValue defaultRecord(int typeId) {
    // The record type has to be known at compile time while the tests loop over numeric ids, hence
    // one case per type. The nullable fields are left without a value, which the null tags
    // expected in the payload test depend on.
    switch (typeId) {
        case 1:
            return BoxValue::record(Ship{});
        case 2:
            return BoxValue::record(Port{});
        case 3:
            return BoxValue::record(InitialSurvey{});
        case 4:
            return BoxValue::record(FinalSurvey{});
        case 5:
            return BoxValue::record(Oil{});
        case 6:
            return BoxValue::record(CargoTrimmingShip{});
        case 7:
            return BoxValue::record(CargoTrimmingPort{});
        case 8:
            return BoxValue::record(BallastShip{});
        case 9:
            return BoxValue::record(BallastTank{});
        case 10:
            return BoxValue::record(LogBookShip{});
        case 11:
            return BoxValue::record(LogBookPort{});
        case 12:
            return BoxValue::record(StowagePlanShip{});
        case 13:
            return BoxValue::record(StowagePlanPort{});
        case 14:
            return BoxValue::record(News{});
        case 15:
            return BoxValue::record(CrewingApplicationForm{});
        case 16:
            return BoxValue::record(CategoryOfPartner{});
        case 17:
            return BoxValue::record(Partner{});
        case 18:
            return BoxValue::record(ItemOfPartner{});
        case 19:
            return BoxValue::record(Document{});
        case 20:
            return BoxValue::record(CrewingCompany{});
    }
    return {};
}

class RecordsTest : public test::DatabaseTest {};

TEST_F(RecordsTest, TableOfBoxesMatchesTheRecordTypes) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    for (const RecordBoxSpec &s : recordBoxSpecs()) EXPECT_STREQ(s.boxName, rowOf(s.typeId).boxName) << s.typeName;
}

TEST_F(RecordsTest, WrittenPayloadHoldsEveryIndexWithItsStoredKind) {
    for (const TypeRow &row : typeRows()) {
        // A default record: the nullable fields are written too, as null.
        BoxResult<QByteArray> empty = encodeBoxValue(defaultRecord(row.typeId));
        ASSERT_TRUE(empty.ok()) << row.boxName << ": " << empty.error().toStdString();
        EXPECT_EQ(std::uint8_t(empty.value()[0]), 32 + row.typeId) << row.boxName;
        EXPECT_EQ(std::uint8_t(empty.value()[1]), row.signature.size()) << row.boxName;
        std::vector<std::pair<int, int>> expected;
        // A lower-case kind expects tag 0, the null tag, in a default record. For shipBox, index
        // 11 is t and gives (11, 0), while index 12 is T and gives (12, 4).
        for (const auto &[i, kind] : row.signature) expected.emplace_back(i, std::islower(kind) ? 0 : tagOfKind(kind));
        EXPECT_EQ(test::payloadShape(empty.value()), expected) << row.boxName;

        // A full record: every field in its own kind, and the same bytes
        // again after reading and writing.
        const QByteArray full = fullPayload(row.typeId).bytes();
        const BoxValue record = recordFromPayload(full);
        // Stops here if decoding failed, as recordFromPayload then hands back a value that is not
        // a record.
        ASSERT_EQ(record.kind(), BoxValue::Kind::Record) << row.boxName;
        BoxResult<QByteArray> again = encodeBoxValue(record);
        ASSERT_TRUE(again.ok()) << row.boxName << ": " << again.error().toStdString();
        // Hex text makes a mismatch readable. Equal bytes show more than equal fields would: the
        // order, the count and the encoding of the values survive as well.
        EXPECT_EQ(test::hexOf(again.value()), test::hexOf(full)) << row.boxName;
        expected.clear();
        // The nullable fields hold values this time, so the case of the letter no longer matters
        // and each field is expected with the tag of its kind.
        for (const auto &[i, kind] : row.signature) expected.emplace_back(i, tagOfKind(kind));
        EXPECT_EQ(test::payloadShape(again.value()), expected) << row.boxName;
    }
}

TEST_F(RecordsTest, EveryTypeReadsBackEqualAfterTheBoxIsReopened) {
    for (const TypeRow &row : typeRows()) {
        const BoxValue record = recordFromPayload(fullPayload(row.typeId).bytes());
        auto box = open(row.boxName);
        ASSERT_TRUE(box);
        // One record goes under a text key and the next under an integer key, so both kinds of key
        // pass through the file.
        ASSERT_TRUE(box->put(BoxKey("k"), record).ok()) << row.boxName;
        ASSERT_TRUE(box->put(BoxKey(0u), defaultRecord(row.typeId)).ok()) << row.boxName;
    }
    // All boxes are written before they are closed together, and the second loop opens them
    // afresh, so the values compared come from the files and not from boxes left open.
    closeAllRecordBoxes();
    for (const TypeRow &row : typeRows()) {
        auto box = open(row.boxName);
        ASSERT_TRUE(box);
        // fullPayload depends on the type id alone, so building it again gives the expected record
        // without keeping the first one.
        EXPECT_TRUE(box->get(BoxKey("k")) == recordFromPayload(fullPayload(row.typeId).bytes())) << row.boxName;
        EXPECT_TRUE(box->get(BoxKey(0u)) == defaultRecord(row.typeId)) << row.boxName;
    }
}

// One reading rule: a full payload of typeId is changed and decoded, then held against either
// error or check and rewrittenCount. A failing case leaves the last two out, because the loop
// moves on before they are used. A succeeding case must set rewrittenCount, as a count byte never
// equals the default -1.
struct ReadCase {
    const char *name;
    int typeId;
    std::function<void(Payload &)> change;
    const char *error;                            // nullptr: the read succeeds
    std::function<void(const BoxValue &)> check;  // on the record read
    int rewrittenCount = -1;                      // field count when written again
};

// The static fallback lets a wrong type be reported and the check go on without a null pointer.
// Otherwise the reference points to the record held by v, so v has to outlive it.
template <class T>
const T &as(const BoxValue &v) {
    static const T none{};
    const T *r = v.recordAs<T>();
    EXPECT_NE(r, nullptr);
    return r ? *r : none;
}

TEST_F(RecordsTest, ReadingRulesOfTheRecordTables) {
    // The inner lambda keeps its own copy of the list, since it is stored in a ReadCase and runs
    // after keepOnly has returned.
    auto keepOnly = [](std::vector<int> keep) {
        return [keep](Payload &p) {
            std::erase_if(p.fields,
                          [&](const auto &f) { return std::find(keep.begin(), keep.end(), f.first) == keep.end(); });
        };
    };
    // The first case, traced: a full Ship has 13 pairs, drop(11) leaves 12 and bytes() writes 12
    // as the count; the reader leaves urlFile without a value, and the writer puts the field back
    // as null, hence 13. The rewritten count is the full count of the type, however many pairs
    // were read.
    const ReadCase cases[] = {
        {"Ship without urlFile reads it empty", 1, [](Payload &p) { p.drop(11); }, nullptr,
         [](const BoxValue &v) {
             EXPECT_FALSE(as<Ship>(v).urlFile.has_value());
             EXPECT_TRUE(as<Ship>(v).toString().contains("urlFile: null, created: "));
         },
         13},
        {"Ship with null urlFile", 1, [](Payload &p) { p.set(11, BoxValue()); }, nullptr,
         [](const BoxValue &v) { EXPECT_FALSE(as<Ship>(v).urlFile.has_value()); }, 13},
        {"Port without shipId fails", 2, [](Payload &p) { p.drop(1); }, "field 1 (shipId) is missing"},
        {"Port with null title fails", 2, [](Payload &p) { p.set(2, BoxValue()); }, "field 2 (title) is null"},
        {"InitialSurvey with a real constant fails", 3, [](Payload &p) { p.set(59, BoxValue::real(5.0)); },
         "field 59 (constant) holds a real number where an integer is stored"},
        {"FinalSurvey with an integer cargo fails", 4, [](Payload &p) { p.set(59, BoxValue::integer(5)); },
         "field 59 (cargo) holds an integer where a real number is stored"},
        {"InitialSurvey ignores 58 and 61 to 66", 3,
         [](Payload &p) {
             // These seven extra pairs raise the 60 to 67. The reader passes over them, constant
             // still comes from index 59 as 1000 + 59, and the rewritten record is back at 60
             // fields.
             p.set(58, BoxValue::real(1.0));
             for (int i = 61; i <= 66; ++i) p.set(i, BoxValue::text("extra"));
         },
         nullptr, [](const BoxValue &v) { EXPECT_EQ(as<InitialSurvey>(v).constant, 1059); }, 60},
        {"FinalSurvey of count 60 has empty marks", 4,
         keepOnly({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                   20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                   40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 59, 60}),
         nullptr,
         [](const BoxValue &v) {
             const FinalSurvey &f = as<FinalSurvey>(v);
             // A single value among the six optionals would make the expression true, so this
             // checks that all of them are empty. The kept pairs leave out just 61 to 66.
             EXPECT_FALSE(f.dFValue || f.dFSelect || f.dMValue || f.dMSelect || f.dAValue || f.dASelect);
         },
         66},
        {"BallastTank of 0, 1, 2 and 38 only", 9, keepOnly({0, 1, 2, 38}), nullptr,
         [](const BoxValue &v) {
             // Indexes 0, 1, 2 and 38 are the upper-case kinds of this type; the other 36 are
             // nullable and may be absent. The text read from 38 shows that fields are found by
             // their index and not by their place in the payload.
             const BallastTank &t = as<BallastTank>(v);
             EXPECT_FALSE(t.sounding || t.selectInterp || t.autoVolumeTrim || t.totalWeight || t.correctSounding);
             EXPECT_EQ(t.created, QString::fromUtf8("f38é"));
         },
         40},
        {"StowagePlanPort without created fails", 13, [](Payload &p) { p.drop(15); }, "field 15 (created) is missing"},
        {"StowagePlanPort with null title fails", 13, [](Payload &p) { p.set(2, BoxValue()); }, "(title) is null"},
        {"Oil with an integer weight fails", 5, [](Payload &p) { p.set(8, BoxValue::integer(12)); },
         "field 8 (weight) holds an integer"},
        {"Oil with a real weight reads", 5, [](Payload &p) { p.set(8, BoxValue::real(12.0)); }, nullptr,
         [](const BoxValue &v) { EXPECT_EQ(as<Oil>(v).weight, 12.0); }, 42},
        {"Oil of count 40 lacks correctSounding and weightM3", 5,
         [](Payload &p) {
             // The two highest indexes go, leaving 40 of 42 pairs. Both are nullable, so the read
             // succeeds and writing brings them back as nulls.
             p.drop(40);
             p.drop(41);
         },
         nullptr,
         [](const BoxValue &v) {
             EXPECT_FALSE(as<Oil>(v).correctSounding.has_value());
             EXPECT_FALSE(as<Oil>(v).weightM3.has_value());
         },
         42},
        {"an index above the last is ignored", 6, [](Payload &p) { p.set(200, BoxValue::text("later")); }, nullptr,
         [](const BoxValue &v) { EXPECT_EQ(as<CargoTrimmingShip>(v).id, 1000); }, 3},
        {"Document of 0 to 3 only", 19, keepOnly({0, 1, 2, 3}), nullptr,
         [](const BoxValue &v) {
             const Document &d = as<Document>(v);
             EXPECT_FALSE(d.dateOfIssue || d.dateOfExpire || d.documentImages || d.documentFiles);
         },
         8},
        {"Document with an integer category fails", 19, [](Payload &p) { p.set(2, BoxValue::integer(3)); },
         "field 2 (category) holds an integer where a text is stored"},
        {"Partner with a text category fails", 17, [](Payload &p) { p.set(5, BoxValue::text("3")); },
         "field 5 (category) holds a text where an integer is stored"},
        {"CategoryOfPartner without partners fails", 16, [](Payload &p) { p.drop(2); },
         "field 2 (partners) is missing"},
        {"CategoryOfPartner with an empty list", 16, [](Payload &p) { p.set(2, BoxValue::list({})); }, nullptr,
         [](const BoxValue &v) { EXPECT_TRUE(as<CategoryOfPartner>(v).partners.empty()); }, 3},
        {"CategoryOfPartner with a list of another type fails", 16,
         [](Payload &p) { p.set(2, BoxValue::list({BoxValue::text("not a partner")})); }, "a list with a text"},
        {"News without image fails", 14, [](Payload &p) { p.drop(13); }, "field 13 (image) is missing"},
        {"Partner without image reads", 17, [](Payload &p) { p.drop(4); }, nullptr,
         [](const BoxValue &v) { EXPECT_FALSE(as<Partner>(v).image.has_value()); }, 9},
        {"ItemOfPartner without image reads", 18, [](Payload &p) { p.drop(2); }, nullptr,
         [](const BoxValue &v) { EXPECT_FALSE(as<ItemOfPartner>(v).image.has_value()); }, 11},
        {"a later pair of the same index wins", 2,
         [](Payload &p) {
             // Appended directly because set would replace the first title. The pairs are then 0,
             // 1, 2, 3, 2; the reader keeps the last value for index 2, and the rewritten record
             // has 4 fields again.
             p.fields.emplace_back(2, BoxValue::text("second"));
             p.countOverride = 5;
         },
         nullptr, [](const BoxValue &v) { EXPECT_EQ(as<Port>(v).title, "second"); }, 4},
        {"a payload that ends early", 2, [](Payload &p) { p.countOverride = 6; }, "Not enough bytes available."},
        {"a date-time field holding text fails", 10, [](Payload &p) { p.set(2, BoxValue::text("2026-12-27")); },
         "field 2 (created) holds a text where a date-time is stored"},
    };
    for (const ReadCase &c : cases) {
        // Each case starts from a fresh payload, so a change made by one case cannot reach the
        // next.
        Payload p = fullPayload(c.typeId);
        c.change(p);
        BoxResult<BoxValue> v = decodeBoxValue(p.bytes());
        if (c.error) {
            ASSERT_FALSE(v.ok()) << c.name;
            // Matching a part of the message leaves the text around it free to change.
            EXPECT_TRUE(v.error().contains(c.error)) << c.name << ": " << v.error().toStdString();
            continue;
        }
        ASSERT_TRUE(v.ok()) << c.name << ": " << v.error().toStdString();
        if (c.check) c.check(v.value());
        const QByteArray again = encodeBoxValue(v.value()).value();
        EXPECT_EQ(std::uint8_t(again[1]), c.rewrittenCount) << c.name;
    }
}

TEST_F(RecordsTest, SeventeenDigitIdsAndTheirReferencesStayEqual) {
    auto ships = openRecordBox<Ship>().value();
    auto ports = openRecordBox<Port>().value();
    Ship ship;
    ship.id = 27122026101530123;
    ship.title = "Keel";
    ship.created = "27-12-2026";
    Port port{.id = 1122026101530123, .shipId = ship.id, .title = "Riga", .created = "27-12-2026"};
    ASSERT_TRUE(ships.put(BoxKey("s"), ship).ok());
    ASSERT_TRUE(ports.put(BoxKey("p"), port).ok());
    // The typed handles are assigned anew after closing, so the reads below go to freshly opened
    // boxes.
    closeAllRecordBoxes();
    ships = openRecordBox<Ship>().value();
    ports = openRecordBox<Port>().value();
    // Stored integers come back as the nearest double. Between 2^54 and 2^55 doubles are 4 apart,
    // so an id ending in 123 lies between 120 and 124 and becomes 124. The shipId of the port
    // rounds in the same way, so the reference still matches its ship.
    EXPECT_EQ(ships.get(BoxKey("s"))->id, 27122026101530124);
    EXPECT_EQ(ports.get(BoxKey("p"))->shipId, 27122026101530124);
    // This id is below 2^53, where a double holds every integer exactly, so it comes back
    // unchanged.
    EXPECT_EQ(ports.get(BoxKey("p"))->id, 1122026101530123);
}

// Shared by the text and equality tests. The values cover formatting cases: 180.0 and 0.0 must
// keep their .0, "NONE" is an ordinary text, and urlFile has no value and prints as null. A change
// here also needs a change in the expected Ship text.
Ship sampleShip() {
    Ship s;
    s.id = 7032025101530000;
    s.title = "Keelbook";
    s.lightShip = 5120.5;
    s.lbp = 180.0;
    s.fromAFTorMiddle = "From AFT";
    s.dFMarkValue = 1.25;
    s.dFMarkSelect = "Behind FP";
    s.dMMarkValue = 0.0;
    s.dMMarkSelect = "NONE";
    s.dAMarkValue = 3.0;
    s.dAMarkSelect = "Front of AP";
    s.urlFile = std::nullopt;
    s.created = "07-03-2025";
    return s;
}

// Texts are compared literally, spacing included. The label before the brace and the choice of
// fields are part of what is expected and cannot be derived from the type: the text of
// StowagePlanPort, for example, has no shipId although the record does.
TEST_F(RecordsTest, TextForms) {
    InitialSurvey initial;
    initial.id = 70320253003;
    initial.portId = 12;
    initial.fwdLeft = 5.0;
    initial.mmm = 99.0;
    initial.netDispl = 12000.5;
    initial.constant = 312;
    initial.created = "07-03-2025";
    FinalSurvey final;
    // Copies the shared base part alone, so final takes over id, netDispl, created and the other
    // common fields; its own fields are set separately below.
    static_cast<DraftSurveyFields &>(final) = initial;
    final.cargo = 0.0;
    final.dFValue = 0.0;
    final.dFSelect = "NONE";
    StowagePlanPort stowage{.id = 1, .shipId = 2, .title = "Oslo", .created = "07-03-2025"};
    ItemOfPartner item{.id = 3,
                       .title = "Rope",
                       .partner = 4,
                       .filterOne = 5,
                       .filterOneName = "a",
                       .filterTwo = 6,
                       .filterTwoName = "b",
                       .body = "c"};
    // The 456 microseconds are added to the 123 milliseconds and print as .123456. The
    // createdRequest in the table below has no microseconds and prints three digits, .000.
    LogBookPort logPort{
        .id = 1,
        .shipId = 2,
        .title = "Kiel",
        .created = BoxDateTime::fromQDateTime(QDateTime(QDate(2026, 12, 27), QTime(7, 31, 9, 123), Qt::UTC), 456)};
    Partner partner{
        .id = 8, .title = "P", .subTitle = "s", .logo = "l", .category = 2, .categoryName = "n", .body = "b"};
    CategoryOfPartner category{.id = 2, .title = "Ropes", .partners = {partner}};
    CargoTrimmingPort trimming{.id = 1,
                               .shipId = 2,
                               .title = "Gdansk",
                               .chChoiceFirst = "",
                               .chChoiceSecond = "CH 2",
                               .chFirst = 0.0,
                               .chSecond = 0.0,
                               .fwdDraft = 0.0,
                               .aftDraft = 9.5,
                               .created = "07-03-2025",
                               .autoData = true};
    // autoVolumeTrim is given a value so that its absence from the text shows the field is left
    // out, not that it was unset: correctSounding has no value and still prints, as null.
    Oil oil{.id = 1, .title = "FO 1P", .created = "07-03-2025", .autoVolumeTrim = true, .weightM3 = 2.5};

    struct Case {
        const char *name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"Ship", sampleShip().toString(),
         "Ship {id: 7032025101530000, title: Keelbook, lightShip: 5120.5, lbp: 180.0, fromAFTorMiddle: From AFT, "
         "dFMarkValue: 1.25, dFMarkSelect: Behind FP, dMMarkValue: 0.0, dMMarkSelect: NONE, dAMarkValue: 3.0, "
         "dAMarkSelect: Front of AP, urlFile: null, created: 07-03-2025}"},
        {"Port", Port{.id = 5, .shipId = 7, .title = "Riga", .created = "07-03-2025"}.toString(),
         "Port {id: 5, shipId: 7, title: Riga, created: 07-03-2025}"},
        {"BallastShip", BallastShip{.id = 1, .title = "B", .created = "07-03-2025"}.toString(),
         "BallastShip {id: 1, title: B, created: 07-03-2025}"},
        {"StowagePlanPort", stowage.toString(),
         "StowagePlanPort {id: 1, title: Oslo, dateToPort: null, timeToPort: null, sfft3: null, ch1Weight: null, "
         "ch2Weight: null, ch3Weight: null, ch4Weight: null, ch5Weight: null, ch6Weight: null, ch7Weight: null, "
         "ch8Weight: null, ch9Weight: null, created: 07-03-2025}"},
        {"ItemOfPartner", item.toString(),
         "ItemOfPartner {id: 3, title: Rope, image: null, partner: 4, filterOne: 5, filterOneName: a, filterTwo: 6, "
         "filterTwoName: b, body: c, linkToVideo: null, linkToSite: null}"},
        {"LogBookPort", logPort.toString(),
         "LogBookPort {id: 1, shipId: 2, title: Kiel, created: 2026-12-27 07:31:09.123456Z}"},
        {"CategoryOfPartner", category.toString(),
         "CategoryOfPartner {id: 2, title: Ropes, created: [Partner {id: 8, title: P, subTitle: s, logo: l, "
         "image: null, category: 2, categoryName: n, body: b, itemsOfPartner: []}]}"},
        {"CrewingApplicationForm",
         CrewingApplicationForm{.id = 1, .nameCompany = "Co", .createdRequest = BoxDateTime::fromMillis(0, true)}
             .toString(),
         "CrewingApplicationForm {id: 1, nameCompany: Co, createdRequest: 1970-01-01 00:00:00.000Z}"},
    };
    for (const Case &c : cases) EXPECT_EQ(c.text, c.expected) << c.name;

    const QString ini = initial.toString();
    // Beginning, middle and end are checked in place of the whole text, as a survey has dozens of
    // fields. No space follows the comma after fwdLeft, unlike in the texts above.
    EXPECT_TRUE(ini.startsWith("Port {id: 70320253003, portId: 12, fwdLeft: 5.0,fwdRight: 0.0,")) << ini.toStdString();
    EXPECT_TRUE(ini.contains(",total: 0.0,draft1: 0.0,"));
    EXPECT_TRUE(ini.endsWith(",netDispl: 12000.5,constant: 312,created: 07-03-2025}")) << ini.toStdString();
    EXPECT_FALSE(ini.contains("mmm"));
    const QString fin = final.toString();
    EXPECT_TRUE(fin.endsWith(",netDispl: 12000.5,cargo: 0.0,created: 07-03-2025}")) << fin.toStdString();
    EXPECT_FALSE(fin.contains("mmm") || fin.contains("dFValue") || fin.contains("dFSelect"));
    // The text leaves the marks out, so equal texts cannot show whether reportCopy cleared them.
    // The next check looks at dFSelect itself, which was set to "NONE" above.
    EXPECT_EQ(final.reportCopy().toString(), fin);
    EXPECT_FALSE(final.reportCopy().dFSelect.has_value());

    const QString trim = trimming.toString();
    EXPECT_TRUE(
        trim.startsWith("CargoTrimmingShip {id: 1, shipId: 2, title: Gdansk, chChoiceFirst: , chChoiceSecond: CH 2,"));
    EXPECT_TRUE(trim.endsWith(", aftDraft: 9.5, created: 07-03-2025}")) << trim.toStdString();
    EXPECT_FALSE(trim.contains("autoData") || trim.contains("fileUrlData"));
    const QString oilText = oil.toString();
    EXPECT_TRUE(oilText.endsWith(", created: 07-03-2025, correctSounding: null, weightM3: 2.5}"))
        << oilText.toStdString();
    EXPECT_FALSE(oilText.contains("autoVolumeTrim") || oilText.contains("unit:") || oilText.contains("fileUploaded"));
}

TEST_F(RecordsTest, EqualityComparesFieldsOnly) {
    Ship a = sampleShip();
    Ship b = sampleShip();
    // Where a record is stored is no part of its value: with storedBox and storedKey set on b
    // alone, the two ships still compare equal.
    b.storedBox = "shipBox";
    b.storedKey = BoxKey("x");
    EXPECT_EQ(a, b);
    // The text "NONE" and no value at all are different states of the optional, so this one change
    // makes the ships unequal.
    b.urlFile = "NONE";
    EXPECT_NE(a, b);
}

TEST_F(RecordsTest, CrewingCompanyJsonInItsOrder) {
    CrewingCompany c{
        .id = 27122026101530123,
        .title = "Sea \"Crew\"",
        .logo = "l.png",
        .country = 7,
        .countryName = QString::fromUtf8("Латвия"),
        .email = "a@b.c",
        .body = "line\nnext",
        .contactDetails = "d",
        .linkToMap = "m",
        .created = BoxDateTime::fromQDateTime(QDateTime(QDate(2026, 12, 27), QTime(7, 31, 9, 123), Qt::UTC)),
        .updated = BoxDateTime::fromQDateTime(QDateTime(QDate(2026, 12, 28), QTime(8, 0), Qt::UTC), 456),
        .active = true};
    // Comparing the whole text fixes the order of the members too. In created, 123 milliseconds
    // give .123Z; in updated, 0 milliseconds and 456 microseconds give .000456Z.
    const QByteArray json = c.toJson();
    EXPECT_EQ(json, QString::fromUtf8("{\"id\":27122026101530123,\"title\":\"Sea \\\"Crew\\\"\",\"logo\":\"l.png\","
                                      "\"country\":7,\"country_name\":\"Латвия\",\"email\":\"a@b.c\","
                                      "\"body\":\"line\\nnext\",\"contact_details\":\"d\",\"link_to_map\":\"m\","
                                      "\"created\":\"2026-12-27T07:31:09.123Z\","
                                      "\"updated\":\"2026-12-28T08:00:00.000456Z\",\"active\":true}")
                        .toUtf8());
    QJsonParseError err;
    // The parsed document is dropped, as the values were compared above; the call is there for the
    // error code, which shows that an independent parser accepts the text.
    QJsonDocument::fromJson(json, &err);
    EXPECT_EQ(err.error, QJsonParseError::NoError);
}

}  // namespace
}  // namespace orrin
