// Storage start-up and the shared record operations.
#include "box_test_support.h"

#include "core/clock.h"
#include "core/paths.h"

#include <QSignalSpy>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <set>
#include <thread>

namespace orrin {
namespace {

// Exercises storage start-up, record puts, adds and deletes, and the clock-derived ids and keys,
// against real box files in a temporary directory. A storage test calls registerStorage() first,
// works through typed boxes, and where persistence matters closes all boxes and starts again, so
// that the values read back come from disk. Stamp tests set a manual clock and call
// forgetIssuedRecordStamps() first, because issued ids are remembered for the whole process and
// would shift the expected digits. storedIntegerOf() gives the value an id has once it has been
// through a box, which for long ids can be a neighbouring number.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The storage start puts its files under this directory, so it has to be set before a test
        // calls registerStorage().
        setDocumentsDir(dir_.path());
    }
    void TearDown() override {
        // Boxes are closed while the directory still exists: dir_ is removed only when the fixture
        // is destroyed, after TearDown. The two paths are process-wide and are reset so that the
        // next test does not inherit them.
        closeAllRecordBoxes();
        setDocumentsDir(QString());
        setRecordDatabaseFolder(QString());
    }
    QString path(const QString &name) const { return dir_.filePath(name); }
    // QDir sorts by name unless told otherwise, so results can be compared with an alphabetical
    // list directly.
    QStringList files(const QString &pattern) const { return QDir(dir_.path()).entryList({pattern}, QDir::Files); }

    QTemporaryDir dir_;
};

TEST_F(StorageTest, FirstStartCreatesTwentyBoxFilesAndTwentyLockFiles) {
    ASSERT_EQ(registerStorage(), QString());
    // File names are the lower-case form of the box names, for instance shipBox gives shipbox.box
    // and shipbox.lock. The list must stay in alphabetical order, because the comparison below is
    // by position.
    const QStringList expected = {"applicationformbox",
                                  "ballastshipbox",
                                  "ballasttankbox",
                                  "cargotrimmingportbox",
                                  "cargotrimmingshipbox",
                                  "categoryofpartnerbox",
                                  "crewingbox",
                                  "documentbox",
                                  "finalsurveybox",
                                  "initialsurveybox",
                                  "itemofpartnerbox",
                                  "logbookportbox",
                                  "logbookshipbox",
                                  "newsbox",
                                  "oilbox",
                                  "partnerbox",
                                  "portbox",
                                  "shipbox",
                                  "stowageplanport",
                                  "stowageplanship"};
    QStringList boxes, locks;
    for (const QString &n : expected) {
        boxes << n + ".box";
        locks << n + ".lock";
    }
    EXPECT_EQ(files("*.box"), boxes);
    EXPECT_EQ(files("*.lock"), locks);
    for (const RecordBoxSpec &s : recordBoxSpecs()) EXPECT_TRUE(isBoxOpen(s.boxName)) << s.boxName;
}

TEST_F(StorageTest, ASecondStartInOneRunKeepsTheOpenBoxes) {
    ASSERT_EQ(registerStorage(), QString());
    auto before = openedBox("shipBox").value();
    ASSERT_EQ(registerStorage(), QString());
    // The very same box is expected, not an equal one that was reopened; handles taken before the
    // second start therefore stay usable.
    EXPECT_EQ(openedBox("shipBox").value(), before);
}

TEST_F(StorageTest, RecordsAddedInOneRunAreThereInTheNext) {
    // (Each test stamps at its own moment: ids are unique within a run.)
    ScopedManualClock clock(QDateTime(QDate(2026, 11, 26), QTime(10, 15, 30, 123)));
    ASSERT_EQ(registerStorage(), QString());

    TypedBox<Ship> ships = recordBox<Ship>();
    Ship ship;
    ship.id = newRecordId();
    ship.title = "Orrin";
    ship.lightShip = 5000.0;
    ship.lbp = 150.0;
    ship.fromAFTorMiddle = "From Middle";
    ship.dFMarkSelect = ship.dMMarkSelect = ship.dAMarkSelect = "NONE";
    ship.urlFile = "NONE";
    ship.created = recordDateText();
    const QString shipKey = newRecordKey(ships);
    ASSERT_TRUE(ships.put(shipKey, ship).ok());
    EXPECT_EQ(ship.storedBox, "shipBox");  // put through a non-const reference
    EXPECT_EQ(ship.storedKey, BoxKey(shipKey));

    TypedBox<Port> ports = recordBox<Port>();
    clock->advance(1);
    Port port{.id = newRecordId(), .shipId = ship.id, .title = "Riga", .created = recordDateText()};
    ASSERT_TRUE(ports.put(newRecordKey(ports), port).ok());

    InitialSurvey initial;
    initial.id = surveyId();
    initial.portId = port.id;
    initial.netDispl = 12000.25;
    initial.constant = 312;
    initial.created = recordDateText();
    ASSERT_EQ(recordBox<InitialSurvey>().add(initial).value(), 0u);
    FinalSurvey final;
    // Assigning through the base reference copies just the fields both surveys share; the members
    // that FinalSurvey adds are filled in separately below.
    static_cast<DraftSurveyFields &>(final) = initial;
    final.cargo = 0.0;
    final.dFValue = final.dMValue = final.dAValue = 0.0;
    final.dFSelect = final.dMSelect = final.dASelect = "NONE";
    // The first add to an empty box gets key 0. The initial and the final survey each have their
    // own box, so both get 0.
    ASSERT_EQ(recordBox<FinalSurvey>().add(final).value(), 0u);
    // A later save of the survey goes under the same key.
    final.cargo = 250.5;
    ASSERT_TRUE(recordBox<FinalSurvey>().putAt(0, final).ok());

    // Closing everything and starting again makes the reads below come from the files rather than
    // from the objects still in memory.
    closeAllRecordBoxes();
    ASSERT_EQ(registerStorage(), QString());

    const std::vector<Ship> shipsRead = recordBox<Ship>().values();
    ASSERT_EQ(shipsRead.size(), 1u);
    Ship expectedShip = ship;
    // An id of 17 digits need not read back as the number that was put, so the expected ship takes
    // the stored form of its id. The port's shipId went through the same conversion, which is why
    // the two still match after the restart.
    expectedShip.id = storedIntegerOf(ship.id);
    EXPECT_EQ(shipsRead[0], expectedShip);
    EXPECT_EQ(shipsRead[0].storedKey, BoxKey(shipKey));
    const std::vector<Port> portsRead = recordBox<Port>().values();
    ASSERT_EQ(portsRead.size(), 1u);
    EXPECT_EQ(portsRead[0].shipId, shipsRead[0].id);  // the port still finds its ship
    EXPECT_EQ(*recordBox<InitialSurvey>().get(0u), initial);
    const std::optional<FinalSurvey> finalRead = recordBox<FinalSurvey>().get(0u);
    ASSERT_TRUE(finalRead);
    EXPECT_EQ(finalRead->cargo, 250.5);
    EXPECT_EQ(finalRead->dASelect, QString("NONE"));
    // putAt(0) replaced the record instead of adding a second one.
    EXPECT_EQ(recordBox<FinalSurvey>().length(), 1);
}

#ifndef _WIN32  // fork()
TEST_F(StorageTest, ABoxLockedByAnotherInstanceStopsTheStartAndNamesItsFile) {
    // Two pipes order the processes: the child reports on ready once it has tried the box, then
    // holds it until a byte arrives on go.
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    // The fork comes before this process opens a box, so the child has no inherited boxes or locks
    // and takes its lock by itself.
    const pid_t pid = fork();
    if (pid == 0) {
        setRecordDatabaseFolder(dir_.path());
        const char ok = openRecordBox("portBox").ok() ? 'y' : 'n';
        // The child leaves through _exit in each branch. A normal return would run the rest of the
        // test and the fixture's clean-up in the child too, deleting the directory the parent is
        // still using.
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        char c;
        if (read(go[0], &c, 1) != 1) _exit(3);
        _exit(0);
    }
    char ok = 0;
    // Blocks until the child has the box open; without this wait the start below could win the
    // race and find nothing locked.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');

    const QString err = registerStorage();
    EXPECT_TRUE(err.contains(QDir::toNativeSeparators(path("portbox.box")))) << err.toStdString();
    EXPECT_TRUE(err.contains("in use by another running instance")) << err.toStdString();
    // The start opens boxes in a fixed order and stops at the first failure: shipBox comes before
    // portBox and stays open, initialSurveyBox comes after it and is never reached.
    EXPECT_TRUE(isBoxOpen("shipBox"));
    EXPECT_FALSE(isBoxOpen("initialSurveyBox"));  // the boxes after it stay closed

    ASSERT_EQ(write(go[1], "q", 1), 1);
    int status = 0;
    // The lock goes away with the child, so its end is awaited before starting again. That second
    // start also has to cope with the boxes the failed one left open.
    waitpid(pid, &status, 0);
    EXPECT_EQ(registerStorage(), QString());
}

#endif

TEST_F(StorageTest, DeleteRecordRemovesAtOnceAndLeavesOnlyLiveFrames) {
    ASSERT_EQ(registerStorage(), QString());
    TypedBox<BallastShip> ships = recordBox<BallastShip>();
    TypedBox<BallastTank> tanks = recordBox<BallastTank>();
    ASSERT_TRUE(ships.put(BoxKey("a"), BallastShip{.id = 1, .title = "A", .created = "c"}).ok());
    ASSERT_TRUE(ships.put(BoxKey("b"), BallastShip{.id = 2, .title = "B", .created = "c"}).ok());
    ASSERT_TRUE(ships.put(BoxKey("b"), BallastShip{.id = 2, .title = "B2", .created = "c"}).ok());
    ASSERT_TRUE(tanks.put(BoxKey("t"), BallastTank{.id = 3, .shipId = 1, .title = "T", .created = "c"}).ok());
    // Attached after the puts, so the count covers the deletion alone.
    QSignalSpy changed(ships.listenable(), &BoxListenable::changed);

    ASSERT_TRUE(deleteRecord(ships, BoxKey("a")).ok());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ships.length(), 1);
    EXPECT_EQ(ships.box()->deadFrames(), 0);
    // Three puts went into this file: a, b and b again. After the deletion its bytes must equal
    // the single frame of the latest b, so both the deleted record and the overwritten "B" are
    // gone from disk and not merely marked.
    EXPECT_EQ(test::readFileBytes(path("ballastshipbox.box")),
              test::frameOf(BoxKey("b"), BoxValue::record(BallastShip{.id = 2, .title = "B2", .created = "c"})));
    EXPECT_EQ(tanks.length(), 1);  // the ship's tanks stay

    // An absent key writes nothing; a closed box reports the failure.
    EXPECT_TRUE(deleteRecord(ships, BoxKey("zz")).ok());
    closeRecordBox("ballastShipBox");
    // The handle outlives its box, and using it then yields an error result.
    EXPECT_EQ(deleteRecord(ships, BoxKey("b")).error(), "Box has already been closed.");
}

TEST(CompareById, SortsAscendingWithoutLosingEqualIds) {
    std::vector<Ship> ships(4);
    // Two ids are equal on purpose, and the titles record the original positions. In the expected
    // order title 1 stays ahead of title 3, so ties must keep their sequence. The ids are also too
    // far apart for their difference to fit a 32-bit int.
    const qint64 ids[] = {27122026101530123, 1122026101530123, 5, 1122026101530123};
    for (int i = 0; i < 4; ++i) {
        ships[std::size_t(i)].id = ids[i];
        ships[std::size_t(i)].title = QString::number(i);
    }
    sortById(ships);
    QStringList order;
    for (const Ship &s : ships) order << QString::number(s.id) + "/" + s.title;
    EXPECT_EQ(order, (QStringList{"5/2", "1122026101530123/1", "1122026101530123/3", "27122026101530123/0"}));
    EXPECT_LT(compareById(ships[0], ships[3]), 0);
    EXPECT_EQ(compareById(ships[1], ships[2]), 0);
    EXPECT_GT(compareById(ships[3], ships[0]), 0);
}

TEST(RecordStamps, IdsKeysAndDatesFromTheClock) {
    forgetIssuedRecordStamps();
    struct Case {
        QDateTime now;
        qint64 id;
        qint64 survey;
        const char *created;
    };
    // The id is day, month, year, hour, minute, second and millisecond run together; as a number
    // it loses a leading zero, so the 7th starts with 7. The survey id is day, month, year, second
    // and month again: 27 12 2026 30 12. The date text keeps its zeros.
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 27), QTime(10, 15, 30, 123)), 27122026101530123, 271220263012, "27-12-2026"},
        {QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3, 7)), 7032025090503007, 70320250303, "07-03-2025"},
    };
    for (const Case &c : cases) {
        // The second moment lies before the first and still gets its plain digits: a new id has to
        // differ from issued ones, not exceed them all.
        ScopedManualClock clock(c.now);
        EXPECT_EQ(newRecordId(), c.id);
        EXPECT_EQ(surveyId(), c.survey);
        EXPECT_EQ(recordDateText(), c.created);
    }
}

TEST(RecordStamps, IdsOfOneMillisecondDifferAlsoAfterStorage) {
    forgetIssuedRecordStamps();
    ScopedManualClock clock(QDateTime(QDate(2027, 11, 28), QTime(23, 59, 58, 500)));
    std::set<qint64> asStored;
    for (int i = 0; i < 5; ++i) {
        const qint64 id = newRecordId();
        // insert() reports false for a value already in the set, so two ids that differ in memory
        // but are stored alike fail here.
        EXPECT_TRUE(asStored.insert(storedIntegerOf(id)).second) << id;
        // The first 14 digits are the date and the time to the second; only the last three may
        // move to make ids distinct.
        EXPECT_EQ(QString::number(id).left(14), "28112027235958");
    }
    clock->advance(1);  // ...501 reads back like ...500 and must move on too
    EXPECT_TRUE(asStored.insert(storedIntegerOf(newRecordId())).second);
}

// Runs `fn` on a worker thread; a call that does not come back within the
// limit fails the test and ends the process (the worker cannot be stopped).
template <class Fn>
auto returningWithin(std::chrono::seconds limit, const char *what, Fn fn) {
    using R = decltype(fn());
    // Shared between caller and worker, so the promise stays alive until both are done with it,
    // whichever finishes first. The function must return a value, since its result is handed to
    // set_value.
    auto done = std::make_shared<std::promise<R>>();
    std::future<R> result = done->get_future();
    // Detached because joining would wait for a call that hangs, and destroying a joinable
    // std::thread ends the process.
    std::thread([done, fn] { done->set_value(fn()); }).detach();
    if (result.wait_for(limit) != std::future_status::ready) {
        ADD_FAILURE() << what << " did not return";
        // _Exit flushes no streams, so the failure message would be lost without this.
        std::fflush(stdout);
        std::_Exit(1);
    }
    return result.get();
}

class RecordIdTest : public test::DatabaseTest {};

TEST_F(RecordIdTest, IdsOfOneMillisecondAreDistinctOnEveryDayAndSurviveTheBox) {
    forgetIssuedRecordStamps();
    // The days fall on both sides of 2^53 (9007199254740992), up to which a double holds every
    // integer: the 4th gives 4122026235959999, the 15th 15062026101530123. At 23:59:59.999 the
    // next larger id is at least ...235960000, which is no clock time, so an id cannot be relied
    // on to parse back into a moment.
    const struct {
        const char *what;
        QDateTime now;
        qint64 first;  // the digits of now
    } cases[] = {
        {"the 1st (a year's first millisecond)", QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 0)), 1012027000000000},
        {"the 4th", QDateTime(QDate(2026, 12, 4), QTime(23, 59, 59, 999)), 4122026235959999},
        {"the 5th", QDateTime(QDate(2026, 12, 5), QTime(23, 59, 59, 999)), 5122026235959999},
        {"the 15th", QDateTime(QDate(2026, 6, 15), QTime(10, 15, 30, 123)), 15062026101530123},
        {"the 31st", QDateTime(QDate(2026, 7, 31), QTime(8, 0, 0, 7)), 31072026080000007},
        {"a year's last millisecond", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)), 31122026235959999},
        {"a leap day", QDateTime(QDate(2028, 2, 29), QTime(12, 30, 45, 500)), 29022028123045500},
    };
    TypedBox<Ship> ships = openRecordBox<Ship>().value();
    std::vector<qint64> issued;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScopedManualClock clock(c.now);
        std::vector<qint64> ids;
        for (int i = 0; i < 10; ++i) ids.push_back(returningWithin(std::chrono::seconds(5), "newRecordId", newRecordId));
        EXPECT_EQ(ids[0], c.first);
        // Starts at 1 because the first id is the bare digits of now and may change in storage;
        // the ones after it must not.
        for (std::size_t i = 1; i < ids.size(); ++i) {
            // Later ids list after earlier ones, and read back as themselves.
            EXPECT_GT(storedIntegerOf(ids[i]), storedIntegerOf(ids[i - 1])) << ids[i];
            EXPECT_EQ(storedIntegerOf(ids[i]), ids[i]) << ids[i];
        }
        issued.insert(issued.end(), ids.begin(), ids.end());
    }
    for (std::size_t i = 0; i < issued.size(); ++i)
        ASSERT_TRUE(ships.put(QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0')),
                              Ship{.id = issued[i], .title = QString::number(issued[i])})
                        .ok());
    closeAllRecordBoxes();
    std::set<qint64> read;
    for (const Ship &s : openRecordBox<Ship>().value().values()) {
        // The key carries the index into issued: "k007" loses its k, becomes 7 and leads back to
        // the id that was put.
        const qint64 id = issued[std::size_t(s.storedKey->toString().mid(1).toInt())];
        EXPECT_EQ(s.id, storedIntegerOf(id)) << id;
        read.insert(s.id);
    }
    // The set drops duplicates, so equal sizes mean that all 70 ids, across the seven days, stayed
    // distinct on disk.
    EXPECT_EQ(read.size(), issued.size()) << "two ids read back alike";
}

TEST(RecordStamps, AClockSetBackOntoIssuedIdsStillGivesNewOnes) {
    const QDateTime times[] = {
        QDateTime(QDate(2026, 3, 2), QTime(1, 30, 0, 250)),    // 16 digits, below 2^52
        QDateTime(QDate(2026, 3, 9), QTime(1, 30, 0, 250)),    // 16 digits, above 2^53
        QDateTime(QDate(2026, 3, 20), QTime(1, 30, 0, 250)),   // 17 digits
    };
    for (const QDateTime &t : times) {
        SCOPED_TRACE(t.toString(Qt::ISODateWithMs).toStdString());
        forgetIssuedRecordStamps();
        ScopedManualClock clock(t);
        std::set<qint64> asStored;
        const auto take = [&] {
            const qint64 id = returningWithin(std::chrono::seconds(5), "newRecordId", newRecordId);
            EXPECT_TRUE(asStored.insert(storedIntegerOf(id)).second) << id;
        };
        for (int i = 0; i < 4; ++i) take();
        clock->advance(1);
        for (int i = 0; i < 4; ++i) take();
        // A time-zone or time-server step puts the clock back a millisecond.
        clock->setNow(t);
        // The clock shows t again, whose first four ids are taken, along with those issued a
        // millisecond later; six more must find free values past both groups.
        for (int i = 0; i < 6; ++i) take();
        clock->advance(1);
        take();
        // 4 + 4 + 6 + 1 ids were taken, and none shares a stored value with another.
        EXPECT_EQ(asStored.size(), 15u);
    }
}

class RecordKeyTest : public test::DatabaseTest {};

TEST_F(RecordKeyTest, NewKeysAreDigitsOfNowThatTheBoxDoesNotHold) {
    forgetIssuedRecordStamps();
    ScopedManualClock clock(QDateTime(QDate(2026, 12, 27), QTime(10, 15, 30, 123)));
    auto box = openRecordBox<Port>().value();
    const QString first = newRecordKey(box);
    EXPECT_EQ(first, "27122026101530123");
    ASSERT_TRUE(box.put(first, Port{.id = 1, .shipId = 1, .title = "a", .created = "c"}).ok());
    const QString second = newRecordKey(box);
    // The box does not hold the second key yet, so a check against the box alone would hand it out
    // again; keys already given out have to be remembered as well.
    const QString third = newRecordKey(box);  // handed out, not yet stored
    EXPECT_NE(second, first);
    EXPECT_NE(third, second);
    for (const QString &k : {second, third}) {
        // Keys are text, so a clash is resolved by appending digits: a later key begins with the
        // digits of now and is longer than the first.
        EXPECT_TRUE(k.startsWith(first)) << k.toStdString();
        bool digits = true;
        for (QChar c : k) digits = digits && c.isDigit();
        EXPECT_TRUE(digits) << k.toStdString();
        EXPECT_FALSE(box.containsKey(k));
    }
}

}  // namespace
}  // namespace orrin
