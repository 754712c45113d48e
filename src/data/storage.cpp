/*
 * Brings the record database up in three steps (folder, adapters, boxes) and hands out keys and
 * ids for new records. One type list drives both the order in which boxes open and the table of
 * specs, and a compile-time check ties that order to the type ids. Keys and ids already given out
 * are remembered in function-local sets for the length of the run, so two calls in the same
 * millisecond still differ. Dates and digits come from Clock, which lets a replayed time give
 * repeatable results.
 */
#include "data/storage.h"

#include "core/clock.h"
#include "core/dates.h"
#include "core/paths.h"
#include "data/box/value_codec.h"

#include <QDebug>
#include <QDir>

#include <cmath>
#include <map>
#include <set>

namespace orrin {

namespace {

// Asks first whether the type id is taken, which is what makes a second start-up pass harmless; a
// failed query is passed on as a failure.
template <class T, class Adapter>
BoxStatus registerOne() {
    BoxResult<bool> present = isAdapterRegistered(T::kTypeId);
    if (!present) return BoxFailure{present.error()};
    if (present.value()) return {};
    return registerRecordAdapter(std::make_shared<const Adapter>());
}

template <class T>
BoxStatus openOne() {
    BoxResult<TypedBox<T>> box = openRecordBox<T>();
    if (!box) return BoxFailure{box.error()};
    return {};
}

template <class... Types>
struct TypeList {};

// The twenty record types in the order their boxes open (type-id order).
using RecordTypes =
    TypeList<Ship, Port, InitialSurvey, FinalSurvey, Oil, CargoTrimmingShip, CargoTrimmingPort, BallastShip,
             BallastTank, LogBookShip, LogBookPort, StowagePlanShip, StowagePlanPort, News, CrewingApplicationForm,
             CategoryOfPartner, Partner, ItemOfPartner, Document, CrewingCompany>;

// Opens the box of each type in order; stops at the first failure.
template <class... Types>
BoxStatus openInOrder(TypeList<Types...>) {
    // The comma fold runs left to right, and the conditional calls openOne only while status is
    // good. If the third box fails, the fourth and later are not tried and the third's error is
    // returned.
    BoxStatus status;
    ((status = status ? openOne<Types>() : status), ...);
    return status;
}

template <class... Types>
constexpr std::array<RecordBoxSpec, sizeof...(Types)> specsOf(TypeList<Types...>) {
    return {RecordBoxSpec{Types::kTypeId, Types::kTypeName, Types::kBoxName}...};
}

constexpr auto kSpecs = specsOf(RecordTypes{});
// Row 0 must carry type id 1, row 12 type id 13, and so on. A type inserted in the middle of the
// list, or given a wrong id, stops the build.
static_assert(
    [] {
        for (std::size_t i = 0; i < kSpecs.size(); ++i)
            if (kSpecs[i].typeId != int(i) + 1) return false;
        return true;
    }(),
    "the boxes open in type-id order");

QString digitsOfNow(const QString &format) { return Clock::instance().now().toString(format); }

}  // namespace

// The 20 in the return type also fixes the length of RecordTypes: a list of another length does
// not convert and fails to compile.
const std::array<RecordBoxSpec, 20> &recordBoxSpecs() { return kSpecs; }

QString initRecordDatabase() {
    const QString dir = documentsDir();
    if (dir.isEmpty()) return QStringLiteral("Unable to get application documents directory");
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(dir));
    if (!QDir().mkpath(clean))
        return QStringLiteral("Cannot create the documents folder %1").arg(QDir::toNativeSeparators(clean));
    setRecordDatabaseFolder(clean);
    return {};
}

BoxStatus registerRecordAdapters() {
    BoxStatus s;
    // The argument is evaluated before the call, so each registerOne runs even after an earlier
    // failure; only the first failure is kept. Opening the boxes differs, as it stops at once.
    auto step = [&](BoxStatus next) {
        if (s) s = std::move(next);
    };
    step(registerOne<Ship, ShipAdapter>());
    step(registerOne<Port, PortAdapter>());
    step(registerOne<InitialSurvey, InitialSurveyAdapter>());
    step(registerOne<FinalSurvey, FinalSurveyAdapter>());
    step(registerOne<Oil, OilAdapter>());
    step(registerOne<CargoTrimmingShip, CargoTrimmingShipAdapter>());
    step(registerOne<CargoTrimmingPort, CargoTrimmingPortAdapter>());
    step(registerOne<BallastShip, BallastShipAdapter>());
    step(registerOne<BallastTank, BallastTankAdapter>());
    step(registerOne<LogBookShip, LogBookShipAdapter>());
    step(registerOne<LogBookPort, LogBookPortAdapter>());
    step(registerOne<StowagePlanShip, StowagePlanShipAdapter>());
    step(registerOne<StowagePlanPort, StowagePlanPortAdapter>());
    step(registerOne<News, NewsAdapter>());
    step(registerOne<CrewingApplicationForm, CrewingApplicationFormAdapter>());
    step(registerOne<CategoryOfPartner, CategoryOfPartnerAdapter>());
    step(registerOne<Partner, PartnerAdapter>());
    step(registerOne<ItemOfPartner, ItemOfPartnerAdapter>());
    step(registerOne<Document, DocumentAdapter>());
    step(registerOne<CrewingCompany, CrewingCompanyAdapter>());
    return s;
}

QString registerStorage() {
    // The order matters: the folder is set and the adapters are registered before the first box
    // opens.
    if (QString err = initRecordDatabase(); !err.isEmpty()) return err;
    if (BoxStatus s = registerRecordAdapters(); !s) return s.error();
    if (BoxStatus s = openInOrder(RecordTypes{}); !s) return s.error();
    return {};
}

BoxStatus deleteRecord(RecordBox &box, const BoxKey &key) {
    if (BoxStatus s = box.remove(key); !s) return s;
    if (BoxStatus c = box.compact(); !c) qWarning().noquote() << c.error();
    return {};
}

namespace {
// Keys (per box) and ids handed out in this run.
std::map<QString, std::set<QString>> &issuedKeys() {
    static std::map<QString, std::set<QString>> keys;
    return keys;
}
std::set<qint64> &issuedIds() {
    static std::set<qint64> ids;  // as the box files will give them back
    return ids;
}
}  // namespace

void forgetIssuedRecordStamps() {
    issuedKeys().clear();
    issuedIds().clear();
}

QString newRecordKey(const RecordBox &box) {
    // Lower-cased, so box names that differ only in case share one set of issued keys.
    std::set<QString> &mine = issuedKeys()[box.name().toLower()];
    const QString base = digitsOfNow(QStringLiteral("ddMMyyyyHHmmsszzz"));
    QString key = base;
    // The set is checked as well as the box because a key may be handed out before its record is
    // put. The counter is appended to the base each time: base, then base1, then base2.
    for (int n = 1; box.containsKey(BoxKey(key)) || mine.count(key); ++n) key = base + QString::number(n);
    mine.insert(key);
    return key;
}

qint64 newRecordId() {
    std::set<qint64> &issued = issuedIds();
    qint64 id = digitsOfNow(QStringLiteral("ddMMyyyyHHmmsszzz")).toLongLong();
    // For 3032024101530123 already issued, the next double lies 0.5 higher and ceil makes it
    // 3032024101530124. Above 2^53 doubles are 2 or more apart, so 15032024101530124 moves on to
    // 15032024101530126.
    while (issued.count(storedIntegerOf(id))) {
        // The next whole number above that a box gives back unchanged: the
        // next binary64 above, rounded up to an integer (below 2^53 that is
        // the integer after; above, the next one binary64 holds).
        id = qint64(std::ceil(std::nextafter(double(storedIntegerOf(id)), HUGE_VAL)));
    }
    // The set holds the read-back form, not the raw id, so two raw ids that would come back from a
    // box as the same number count as a clash.
    issued.insert(storedIntegerOf(id));
    return id;
}

// On 5 March 2024 at second 30 the digits are 050320243003, and the number drops the leading zero:
// 50320243003.
qint64 surveyId() { return digitsOfNow(QStringLiteral("ddMMyyyyssMM")).toLongLong(); }

QString recordDateText() { return createdText(); }

}  // namespace orrin
