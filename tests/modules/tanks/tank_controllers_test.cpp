// The ballast and oil tank controllers on a real record database in a
// temporary documents folder, with the clock held still: loading the record
// the list hands over, building and storing it again, and the list total
// after a save, a delete and the back action.
#include "app/ui/controller_registry.h"
#include "app/ui/overlays.h"
#include "data/storage.h"
#include "modules/tanks/ballast_controller.h"
#include "modules/tanks/ballast_tank_controller.h"
#include "modules/tanks/oil_controller.h"
#include "modules/tanks/oil_tank_controller.h"
#include "tank_test_support.h"

#include <QPointer>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace orrin {
namespace {

using test::typeInto;

// The ship that ballast tanks of these tests belong to by default. The list test puts a tank on
// kShip + 1 to prove that another ship's weight stays out of the total.
constexpr qint64 kShip = 1703202510000000;

// Shared steps for the tests below: store a bare record, open a controller on it the way the list
// does, and type a tank with a known result. Records go through the box, so a controller sees what
// storage gives back and not the struct the test filled in.
class TankControllerTest : public test::TankStorageTest {
protected:
    // A tank as the add form stores it: id, ship, name and date only.
    BallastTank addBallastTank(const QString &key, qint64 id, const QString &title, qint64 shipId = kShip) {
        // The number cells, the method, the unit and the file fields stay unset here, which is
        // what the default tests rely on. A test that needs more changes the returned copy and
        // puts it again under the same key.
        BallastTank t;
        t.id = id;
        t.shipId = shipId;
        t.title = title;
        t.created = QStringLiteral("01-03-2025");
        TypedBox<BallastTank> box = recordBox<BallastTank>();
        EXPECT_TRUE(box.put(BoxKey(key), t));
        // Returns the record as read back and not t: the tests expect a controller opened on it to
        // know its key, which t was never given.
        return *box.get(BoxKey(key));
    }
    Oil addOilTank(const QString &key, qint64 id, const QString &title) {
        // An oil tank carries no ship id, so the oil list total later runs over the whole box and
        // not over one ship.
        Oil t;
        t.id = id;
        t.title = title;
        t.created = QStringLiteral("01-03-2025");
        TypedBox<Oil> box = recordBox<Oil>();
        EXPECT_TRUE(box.put(BoxKey(key), t));
        return *box.get(BoxKey(key));
    }
    // Registers a controller, hands it the record and loads it. The route argument has to be set
    // before the load, which reads it. The registry keeps the controller, so the returned pointer
    // is good only until the controller is removed or leaves its screen.
    template <class C, class R>
    C *openTank(const R &record) {
        C *c = ControllerRegistry::instance().put<C>(nullptr);
        c->setRouteArgument(record);
        // Stands in for the navigation: closing the screen only counts, so a test can tell a save
        // that closes from a refused one that does not.
        c->closeTankScreen = [this] { ++closed_; };
        EXPECT_TRUE(c->loadTankFromArguments());
        return c;
    }
    // The volume-table method with a corrected sounding of 1.25: volume 55.0.
    void typeVolumeTableTank(TankControllerBase &c) {
        // Both inputs lie inside the bounds typed below: trim 0.75 between 0.5 and 1.0, sounding
        // 1.2 between 1.0 and 1.5. Density is left to the caller, because each test needs its own
        // weight.
        typeInto(c.sounding, "1.2");
        typeInto(c.trueTrim, "0.75");
        // Without a method the volume is 0.0 and the sounding stays uncorrected, as
        // SaveWithoutAMethodStoresNoNulls shows, so the cells below would have no effect.
        c.selectInterp.set(TankControllerBase::kCorrectionToSounding);
        // In centimetres the table's correction of 5 counts as 0.05, which takes the sounding from
        // 1.2 to 1.25.
        c.unit.set(TankControllerBase::kUnitCentimetres);
        // The four corrections are all 5, so the interpolation gives 5 wherever trim and sounding
        // fall. The volume table then takes 1.25 half way from 1.20 to 1.30, hence half way from
        // 50.0 to 60.0: 55.0.
        const std::pair<const char *, const char *> cells[] = {
            {"interpTwoOne1", "0.5"},  {"interpTwoOne3", "1.0"},  {"interpTwoOne4", "1.0"},
            {"interpTwoOne5", "5"},    {"interpTwoOne7", "5"},    {"interpTwoOne12", "1.5"},
            {"interpTwoOne13", "5"},   {"interpTwoOne15", "5"},   {"interpTwoTwo1", "1.20"},
            {"interpTwoTwo3", "1.30"}, {"interpTwoTwo4", "50.0"}, {"interpTwoTwo6", "60.0"}};
        for (const auto &[name, text] : cells) typeInto(*c.cell(QString::fromLatin1(name)), QString::fromLatin1(text));
    }
    // Counts closings over all controllers opened in one test. Each test runs on its own fixture
    // object, so it starts at 0.
    int closed_ = 0;
};

TEST_F(TankControllerTest, FreshBallastTankLoadsItsDefaults) {
    const BallastTank stored = addBallastTank("k1", 11, "No. 1 DB (P)");
    BallastTankController *c = openTank<BallastTankController>(stored);
    EXPECT_EQ(c->id(), 11);
    EXPECT_EQ(c->tankKey(), "k1");
    EXPECT_EQ(c->titleText.text(), "No. 1 DB (P)");
    // An unset number shows as empty text yet reads as 0.0, so the calculations need no special
    // case for it while the user sees a blank field.
    for (TankInput *in : {&c->sounding, &c->density, &c->trueTrim}) {
        EXPECT_TRUE(in->text.text().isEmpty());
        EXPECT_EQ(in->value(), 0.0);
    }
    for (const auto &cell : c->tableCells()) {
        EXPECT_TRUE(cell.input->text.text().isEmpty()) << cell.name;
        EXPECT_EQ(cell.input->value(), 0.0) << cell.name;
    }
    // An unset method becomes an empty string, unlike the unit and the paths, which become "NONE".
    EXPECT_EQ(c->selectInterp(), "");
    EXPECT_FALSE(c->autoVolumeTrim());
    EXPECT_FALSE(c->autoSoundingVolume());
    EXPECT_EQ(c->unit(), "NONE");
    // fileUrl, fileUploaded and parsedTable pick the value for one table kind, and the second pair
    // of parentheses reads it.
    for (TankTableKind k : {TankTableKind::VolumeTrim, TankTableKind::Sounding, TankTableKind::Volume}) {
        EXPECT_EQ(c->fileUrl(k)(), "NONE");
        EXPECT_FALSE(c->fileUploaded(k)());
        EXPECT_TRUE(c->parsedTable(k)().empty());
    }
    EXPECT_EQ(c->methodChoices, QStringList({"Correction to volume", "Correction to sounding"}));
    // With no method chosen the result is a real 0.0 and not a missing value. The missing value is
    // kept for a calculation that fails, as in AZeroDivisorStoresNoValueAndSaysSo.
    EXPECT_EQ(c->computeTotalVolume(), 0.0);
    EXPECT_EQ(c->computeTotalWeight(), 0.0);
}

TEST_F(TankControllerTest, FreshOilTankLoadsItsDefaults) {
    OilTankController *c = openTank<OilTankController>(addOilTank("o1", 21, "HFO 3S"));
    EXPECT_EQ(c->id(), 21);
    EXPECT_EQ(c->titleText.text(), "HFO 3S");
    // The oil tank has two inputs more than the ballast tank, densityBarge and temp, which feed
    // the corrected density.
    for (TankInput *in : {&c->sounding, &c->density, &c->trueTrim, &c->densityBarge, &c->temp})
        EXPECT_TRUE(in->text.text().isEmpty());
    EXPECT_EQ(c->unit(), "NONE");
    EXPECT_EQ(c->computeTotalWeight(), 0.0);
    // An unset density gives a corrected density of 0.0, so the weight of a fresh tank is 0.0 too.
    EXPECT_EQ(c->correctedDensity(), 0.0);
}

TEST_F(TankControllerTest, StoredNumbersShowAsTheirNumberText) {
    // Works on a copy of the stored record. The second put under "k1" replaces the bare one, and
    // the controller is opened on a fresh read.
    BallastTank t = addBallastTank("k1", 11, "No. 1 DB (P)");
    t.sounding = 2;
    t.density = 1.025;
    t.trueTrim = 1.25;
    t.interpOne5 = 100;
    t.selectInterp = QStringLiteral("Correction to volume");
    t.unit = QStringLiteral("Unit-CM");
    t.autoVolumeTrim = true;
    t.fileUrlVolumeTrim = QStringLiteral("/x/Volume_Trim.xlsx");
    t.fileUploadedVolumeTrim = true;
    recordBox<BallastTank>().put(BoxKey("k1"), t);
    BallastTankController *c = openTank<BallastTankController>(*recordBox<BallastTank>().get(BoxKey("k1")));
    // Whole numbers gain a decimal: 2 shows as "2.0" and 100 as "100.0", while 1.25 stays as it
    // is.
    EXPECT_EQ(c->sounding.text.text(), "2.0");
    EXPECT_EQ(c->sounding.value(), 2.0);
    EXPECT_EQ(c->trueTrim.text.text(), "1.25");
    EXPECT_EQ(c->interpOne5.text.text(), "100.0");
    EXPECT_EQ(c->interpOne5.value(), 100.0);
    EXPECT_TRUE(c->interpOne7.text.text().isEmpty()) << "a null cell keeps its empty text";
    EXPECT_EQ(c->selectInterp(), "Correction to volume");
    EXPECT_EQ(c->unit(), "Unit-CM");
    EXPECT_TRUE(c->autoVolumeTrim());
    EXPECT_EQ(c->fileUrlVolumeTrim(), "/x/Volume_Trim.xlsx");
    EXPECT_TRUE(c->fileUploadedVolumeTrim());
    // The flag was set for the volume-trim table alone. Each table has its own flag, and a mix-up
    // between them would show here.
    EXPECT_FALSE(c->fileUploadedSounding());
}

TEST_F(TankControllerTest, AMissingRecordLoadsNothing) {
    const BallastTank stored = addBallastTank("k1", 11, "No. 1 DB (P)");
    // The argument still holds a complete tank, title included, but its key is gone from the box.
    // The load has to look the record up and must not fall back on the copy it was handed.
    recordBox<BallastTank>().remove(BoxKey("k1"));
    // Built directly and not through openTank, which expects the load to succeed.
    BallastTankController c;
    c.setRouteArgument(stored);
    EXPECT_FALSE(c.loadTankFromArguments());
    EXPECT_TRUE(c.titleText.text().isEmpty());
}

TEST_F(TankControllerTest, BallastSaveWritesEveryField) {
    // A day above 12 shows that the date is written day first: 27-12-2026 cannot be read with day
    // and month swapped. It also differs from the 01-03-2025 of the add helper.
    clock_->setNow(QDateTime(QDate(2026, 12, 27), QTime(9, 0)));
    BallastTankController *c = openTank<BallastTankController>(addBallastTank("k1", 11, "No. 1 DB (P)"));
    c->titleText.setTextFromUser("No. 1 DB (S)");
    typeVolumeTableTank(*c);
    typeInto(c->density, "1.025");
    // Only the sounding table gets its switch, path and flag, so the checks below can tell it from
    // the other two tables, which must keep false and "NONE".
    c->autoSoundingVolume.set(true);
    c->fileUrlSounding.set("/docs/Sounding.xlsx");
    c->fileUploadedSounding.set(true);

    // onSaveTank checks the inputs, stores the record under its old key and then closes the
    // screen, which is why closed_ is 1 afterwards.
    ASSERT_TRUE(c->onSaveTank());
    EXPECT_EQ(closed_, 1);
    const std::optional<BallastTank> r = recordBox<BallastTank>().get(BoxKey("k1"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, 11);                                       // 0
    EXPECT_EQ(r->shipId, kShip);                                // 1
    EXPECT_EQ(r->title, "No. 1 DB (S)");                        // 2
    EXPECT_EQ(r->sounding, 1.2);                                // 3
    EXPECT_EQ(r->density, 1.025);                               // 4
    EXPECT_EQ(r->trueTrim, 0.75);                               // 5
    EXPECT_EQ(r->selectInterp, "Correction to sounding");       // 6
    EXPECT_EQ(r->autoVolumeTrim, false);                        // 7
    EXPECT_EQ(r->autoSoundingVolume, true);                     // 8
    EXPECT_EQ(r->unit, "Unit-CM");                              // 9
    EXPECT_EQ(r->fileUrlVolumeTrim, "NONE");                    // 10
    EXPECT_EQ(r->fileUrlSounding, "/docs/Sounding.xlsx");       // 11
    EXPECT_EQ(r->fileUrlVolume, "NONE");                        // 12
    EXPECT_EQ(r->fileUploadedVolumeTrim, false);                // 13
    EXPECT_EQ(r->fileUploadedSounding, true);                   // 14
    EXPECT_EQ(r->fileUploadedVolume, false);                    // 15
    EXPECT_EQ(r->interpOne1, 0.0) << "an untouched null cell is stored as 0.0";  // 16
    EXPECT_EQ(r->interpTwoOne1, 0.5);                           // 24
    EXPECT_EQ(r->interpTwoOne5, 5.0);                           // 27
    EXPECT_EQ(r->interpTwoTwo1, 1.2);                           // 32
    EXPECT_EQ(r->interpTwoTwo6, 60.0);                          // 35
    EXPECT_EQ(r->totalVolume, 55.0);                            // 36
    // 55.0 x 1.025 is 56.375 on paper, but the double nearest 1.025 lies slightly below it, so the
    // product falls under the half and two decimals give 56.37, not 56.38.
    EXPECT_EQ(r->totalWeight, 56.37);                           // 37
    EXPECT_EQ(r->created, "27-12-2026");                        // 38
    EXPECT_EQ(r->correctSounding, 1.25);                        // 39
    // A save leaves no cell null.
    using B = BallastTank;
    // Eight cells of the first table, eight of the second and four of the third. The test typed
    // only the last twelve; the first eight must come back as stored zeros and not as nulls.
    for (std::optional<double> B::*f :
         {&B::interpOne1, &B::interpOne3, &B::interpOne4, &B::interpOne5, &B::interpOne7, &B::interpOne12,
          &B::interpOne13, &B::interpOne15, &B::interpTwoOne1, &B::interpTwoOne3, &B::interpTwoOne4,
          &B::interpTwoOne5, &B::interpTwoOne7, &B::interpTwoOne12, &B::interpTwoOne13, &B::interpTwoOne15,
          &B::interpTwoTwo1, &B::interpTwoTwo3, &B::interpTwoTwo4, &B::interpTwoTwo6})
        EXPECT_TRUE(((*r).*f).has_value());
}

TEST_F(TankControllerTest, SaveWithoutAMethodStoresNoNulls) {
    BallastTankController *c = openTank<BallastTankController>(addBallastTank("k1", 11, "Fore peak"));
    // The three required inputs are enough for a save; the method is not among them.
    for (TankInput *in : {&c->sounding, &c->density, &c->trueTrim}) typeInto(*in, "1");
    ASSERT_TRUE(c->saveTank(kShip, "k1"));
    const BallastTank r = *recordBox<BallastTank>().get(BoxKey("k1"));
    EXPECT_EQ(r.selectInterp, "");
    EXPECT_EQ(r.unit, "NONE");
    EXPECT_EQ(r.fileUrlVolume, "NONE");
    EXPECT_EQ(r.autoVolumeTrim, false);
    EXPECT_EQ(r.fileUploadedVolume, false);
    EXPECT_EQ(r.totalVolume, 0.0);
    EXPECT_EQ(r.totalWeight, 0.0);
    // With no method there is no correction, so the corrected sounding equals the typed 1.
    EXPECT_EQ(r.correctSounding, 1.0);
    // A total of 0.0 counts as a result, so the message about missing results must not appear.
    EXPECT_TRUE(Toasts::last().isEmpty());
}

TEST_F(TankControllerTest, AZeroDivisorStoresNoValueAndSaysSo) {
    BallastTankController *c = openTank<BallastTankController>(addBallastTank("k1", 11, "No. 2 DB"));
    typeVolumeTableTank(*c);
    typeInto(c->density, "1.025");
    // Equal soundings in the volume table with different volumes.
    typeInto(c->interpTwoTwo3, "1.20");
    // The bounds are now 1.20 and 1.20, so the interpolation would divide by 0 while the volumes
    // still differ by 10. The method answers with an empty optional and no number.
    EXPECT_FALSE(c->volumeFromVolumeTable().has_value());
    ASSERT_TRUE(c->saveTank(kShip, "k1"));
    const BallastTank r = *recordBox<BallastTank>().get(BoxKey("k1"));
    // The save itself succeeds. Weight is volume times density, so it has no value either, and
    // both are stored as null where an infinity or NaN would spoil later sums.
    EXPECT_FALSE(r.totalVolume.has_value());
    EXPECT_FALSE(r.totalWeight.has_value());
    EXPECT_EQ(r.correctSounding, 1.25) << "the corrected sounding still has its value";
    EXPECT_EQ(Toasts::last(), "Some results have no value: two bounds of a table are equal, or its figures are too large. Check the tables.");
}

TEST_F(TankControllerTest, AFailedCheckOrAnUnreadableNumberStoresNothing) {
    // Kept to compare the whole record at the end, so that a partial write of one field would be
    // noticed.
    const BallastTank stored = addBallastTank("k1", 11, "No. 3 DB");
    BallastTankController *c = openTank<BallastTankController>(stored);
    typeInto(c->sounding, "1.5");
    typeInto(c->density, "1.025");
    EXPECT_FALSE(c->onSaveTank()) << "true trim is required";
    // The field is no longer empty, but its text is no number. It has to be refused and not stored
    // as 0.0.
    typeInto(c->trueTrim, "-");
    EXPECT_FALSE(c->onSaveTank()) << "'-' is no number";
    // saveTank refuses by itself too, so a caller that bypasses onSaveTank cannot store an
    // unreadable input.
    EXPECT_FALSE(c->saveTank(kShip, "k1"));
    EXPECT_EQ(closed_, 0);
    EXPECT_EQ(*recordBox<BallastTank>().get(BoxKey("k1")), stored);
}

TEST_F(TankControllerTest, BallastListTotalFollowsSaveDeleteAndBack) {
    // The list controller has to be in the registry before the tank controllers act, since their
    // save, delete and back actions are expected to update this very object.
    BallastController *list = ControllerRegistry::instance().put<BallastController>(nullptr);
    BallastTank a = addBallastTank("ka", 1, "A");
    a.totalWeight = 10.5;
    recordBox<BallastTank>().put(BoxKey("ka"), a);
    BallastTank other = addBallastTank("kx", 3, "of another ship", kShip + 1);
    other.totalWeight = 1000;
    recordBox<BallastTank>().put(BoxKey("kx"), other);
    const BallastTank b = addBallastTank("kb", 2, "B");
    // refreshTotalWeight takes no ship argument and sums for the selected one, so the selection
    // comes first.
    list->selectedShipId.set(kShip);
    list->refreshTotalWeight();
    EXPECT_EQ(list->listTotalWeight(), 10.5) << "a tank without a total adds nothing";

    BallastTankController *c = openTank<BallastTankController>(b);
    typeVolumeTableTank(*c);
    typeInto(c->density, "1.02");
    ASSERT_TRUE(c->onSaveTank());
    // 55.0 x 1.02 is 56.1, added to the 10.5 of tank A. The test never calls a refresh after the
    // save, so the new total comes from the save itself.
    EXPECT_DOUBLE_EQ(list->listTotalWeight(), 10.5 + 56.1);
    ControllerRegistry::instance().remove<BallastTankController>();

    // Back after an edit: nothing stored, the total recomputed from the box.
    c = openTank<BallastTankController>(*recordBox<BallastTank>().get(BoxKey("kb")));
    typeInto(c->density, "2");
    // An impossible total: if the back action did not recompute, -1 would remain. The typed
    // density of 2 would give 110 if it leaked into the sum.
    list->listTotalWeight.set(-1);
    // The back action destroys the controller, so c must not be used after it. The QPointer turns
    // null at that moment and can still be asked.
    QPointer<BallastTankController> guard(c);
    c->leaveTankScreen();
    EXPECT_TRUE(guard.isNull()) << "the back action removes the controller";
    EXPECT_FALSE(ControllerRegistry::instance().isRegistered<BallastTankController>());
    EXPECT_DOUBLE_EQ(list->listTotalWeight(), 10.5 + 56.1);
    EXPECT_EQ(recordBox<BallastTank>().get(BoxKey("kb"))->density, 1.02);

    // Delete both tanks of the ship: the total goes to 0.0.
    for (const char *key : {"kb", "ka"}) {
        // "kb" goes first and leaves 10.5, then "ka" leaves nothing. The tank of the other ship
        // stays in the box and must not show in the final 0.0.
        c = openTank<BallastTankController>(*recordBox<BallastTank>().get(BoxKey(key)));
        ASSERT_TRUE(c->deleteTank());
        EXPECT_FALSE(recordBox<BallastTank>().containsKey(BoxKey(key)));
        EXPECT_EQ(Toasts::last(), "Your data has been successfully deleted!");
        ControllerRegistry::instance().remove<BallastTankController>();
    }
    EXPECT_EQ(list->listTotalWeight(), 0.0);
    // One save, one back action and two deletes, each closing its screen once.
    EXPECT_EQ(closed_, 4);
}

TEST_F(TankControllerTest, OilSaveWritesEveryComputedField) {
    clock_->setNow(QDateTime(QDate(2026, 12, 27), QTime(9, 0)));
    OilTankController *c = openTank<OilTankController>(addOilTank("o1", 21, "HFO 3S"));
    typeVolumeTableTank(*c);
    typeInto(c->density, "0.85");
    typeInto(c->densityBarge, "15");
    typeInto(c->temp, "25");
    ASSERT_TRUE(c->onSaveTank());
    const Oil r = *recordBox<Oil>().get(BoxKey("o1"));
    EXPECT_EQ(r.id, 21);
    EXPECT_EQ(r.title, "HFO 3S");
    EXPECT_EQ(r.trueTrim, 0.75);
    EXPECT_EQ(r.densityBarge, 15.0);
    EXPECT_EQ(r.sounding, 1.2);
    EXPECT_EQ(r.density, 0.85);
    EXPECT_EQ(r.temp, 25.0);
    EXPECT_EQ(r.corrTemp, 0.844);
    // The weight uses the corrected density after rounding: 0.85 - 0.85 x 0.00068 x 10 is 0.84422,
    // stored as 0.844. The unrounded figure would give 46.43.
    EXPECT_EQ(r.weight, 46.42) << "55.0 * 0.844";
    EXPECT_EQ(r.selectInterp, "Correction to sounding");
    EXPECT_EQ(r.interpTwoTwo4, 50.0);
    EXPECT_EQ(r.created, "27-12-2026");
    EXPECT_EQ(r.unit, "Unit-CM");
    EXPECT_EQ(r.fileUrlVolumeTrim, "NONE");
    EXPECT_EQ(r.fileUploadedVolume, false);
    EXPECT_EQ(r.correctSounding, 1.25);
    EXPECT_EQ(r.weightM3, 55.0);

    // The oil list total: a new OilController is registered when none is.
    OilController *list = findController<OilController>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->listTotalWeight(), 46.42);
}

TEST_F(TankControllerTest, OilListTotalFollowsDeleteAndBack) {
    Oil a = addOilTank("oa", 1, "A");
    a.weight = 12.25;
    recordBox<Oil>().put(BoxKey("oa"), a);
    const Oil b = addOilTank("ob", 2, "B");
    OilController *list = ControllerRegistry::instance().put<OilController>(nullptr);
    // No refresh is called: registering the controller is enough to sum the box. The records
    // therefore have to be stored before the put.
    EXPECT_EQ(list->listTotalWeight(), 12.25) << "the start hook sums the stored weights";

    // Tank B has no weight, so leaving its screen recomputes the same 12.25.
    OilTankController *c = openTank<OilTankController>(b);
    c->leaveTankScreen();
    EXPECT_FALSE(ControllerRegistry::instance().isRegistered<OilTankController>());
    EXPECT_EQ(list->listTotalWeight(), 12.25);

    c = openTank<OilTankController>(*recordBox<Oil>().get(BoxKey("oa")));
    ASSERT_TRUE(c->deleteTank());
    EXPECT_EQ(list->listTotalWeight(), 0.0);
}

// Every stored field of an oil tank at its own value: each of the twenty
// cells, the flags and the paths distinct, saved, the database closed and
// opened again, and a fresh controller shows each back where it was typed.
TEST_F(TankControllerTest, OilFieldsComeBackEachInItsPlaceAfterARestart) {
    OilTankController *c = openTank<OilTankController>(addOilTank("o1", 21, "MGO 5P"));
    for (auto [in, text] : {std::pair{&c->trueTrim, "0.4"}, {&c->densityBarge, "15"}, {&c->sounding, "1.1"},
                            {&c->density, "0.86"}, {&c->temp, "35"}})
        typeInto(*in, QString::fromLatin1(text));
    // Cell i gets 100 + i and a quarter, from 100.25 to 119.25. The values differ, so two swapped
    // cells are caught, and a quarter is exact in binary, so they can be compared with ==.
    for (std::size_t i = 0; i < c->tableCells().size(); ++i)
        typeInto(*c->tableCells()[i].input, QString::number(100 + int(i)) + ".25");
    c->selectInterp.set(TankControllerBase::kCorrectionToVolume);
    c->autoVolumeTrim.set(true);
    c->unit.set(TankControllerBase::kUnitMetres);
    // Paths and flags are set in different patterns, paths for volume trim and volume, flags for
    // sounding and volume, so a path or flag stored for the wrong table shows up.
    c->fileUrlVolumeTrim.set("/d/a.xlsx");
    c->fileUrlVolume.set("/d/c.xlsx");
    c->fileUploadedSounding.set(true);
    c->fileUploadedVolume.set(true);
    ASSERT_TRUE(c->saveTank("o1"));
    ControllerRegistry::instance().remove<OilTankController>();

    // Closes the boxes and starts the storage again, so the values below come from the files and
    // not from memory. Both start calls return an error text, which is empty on success.
    closeAllRecordBoxes();
    ASSERT_EQ(initRecordDatabase(), QString());
    ASSERT_EQ(registerStorage(), QString());
    const Oil r = *recordBox<Oil>().get(BoxKey("o1"));
    // The order has to match that of tableCells(), because the typed values follow the cell's
    // index: the entry at i is expected to hold 100 + i + 0.25.
    const std::optional<double> Oil::*cells[] = {
        &Oil::interpOne1,    &Oil::interpOne3,     &Oil::interpOne4,     &Oil::interpOne5,     &Oil::interpOne7,
        &Oil::interpOne12,   &Oil::interpOne13,    &Oil::interpOne15,    &Oil::interpTwoOne1,  &Oil::interpTwoOne3,
        &Oil::interpTwoOne4, &Oil::interpTwoOne5,  &Oil::interpTwoOne7,  &Oil::interpTwoOne12, &Oil::interpTwoOne13,
        &Oil::interpTwoOne15, &Oil::interpTwoTwo1, &Oil::interpTwoTwo3,  &Oil::interpTwoTwo4,  &Oil::interpTwoTwo6};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(r.*cells[i], 100 + i + 0.25) << c->tableCells()[std::size_t(i)].name;
    EXPECT_EQ(r.trueTrim, 0.4);
    EXPECT_EQ(r.densityBarge, 15.0);
    EXPECT_EQ(r.sounding, 1.1);
    EXPECT_EQ(r.density, 0.86);
    EXPECT_EQ(r.temp, 35.0);
    EXPECT_EQ(r.corrTemp, 0.848) << "0.86 - 0.86 x 0.00068 x 20";
    EXPECT_EQ(r.autoVolumeTrim, true);
    EXPECT_EQ(r.autoSoundingVolume, false);
    EXPECT_EQ(r.unit, "Unit-M");
    EXPECT_EQ(r.fileUrlVolumeTrim, "/d/a.xlsx");
    EXPECT_EQ(r.fileUrlSounding, "NONE");
    EXPECT_EQ(r.fileUrlVolume, "/d/c.xlsx");
    EXPECT_EQ(r.fileUploadedVolumeTrim, false);
    EXPECT_EQ(r.fileUploadedSounding, true);
    EXPECT_EQ(r.fileUploadedVolume, true);

    OilTankController *again = openTank<OilTankController>(r);
    for (std::size_t i = 0; i < again->tableCells().size(); ++i) {
        EXPECT_EQ(again->tableCells()[i].input->text.text(), QString::number(100 + int(i)) + ".25")
            << again->tableCells()[i].name;
        EXPECT_EQ(again->tableCells()[i].input->value(), 100 + double(i) + 0.25);
    }
    EXPECT_EQ(again->trueTrim.text.text(), "0.4");
    // Typed as "15" and shown as "15.0", because the text is now made from the stored number. The
    // typed text itself is not kept.
    EXPECT_EQ(again->densityBarge.text.text(), "15.0");
    EXPECT_EQ(again->sounding.text.text(), "1.1");
    EXPECT_EQ(again->density.text.text(), "0.86");
    EXPECT_EQ(again->temp.text.text(), "35.0");
    EXPECT_EQ(again->selectInterp(), "Correction to volume");
    EXPECT_TRUE(again->autoVolumeTrim());
    EXPECT_FALSE(again->autoSoundingVolume());
    EXPECT_EQ(again->unit(), "Unit-M");
    EXPECT_EQ(again->fileUrlVolume(), "/d/c.xlsx");
    EXPECT_TRUE(again->fileUploadedSounding());
    EXPECT_FALSE(again->fileUploadedVolumeTrim());
    // Recomputing from the reloaded inputs has to give the stored weight, which proves that
    // nothing the calculation needs was lost.
    EXPECT_EQ(again->computeTotalWeight(), r.weight);
}

// A record from a build that stored NaN for a result it could not compute:
// the list total leaves it out instead of showing "NaN".
TEST_F(TankControllerTest, AStoredNaNWeightLeavesTheListTotalANumber) {
    BallastTank a = addBallastTank("ka", 1, "A");
    a.totalWeight = 10.5;
    recordBox<BallastTank>().put(BoxKey("ka"), a);
    BallastTank b = addBallastTank("kb", 2, "B");
    b.totalWeight = std::numeric_limits<double>::quiet_NaN();
    recordBox<BallastTank>().put(BoxKey("kb"), b);
    // Makes sure the NaN survives storage. If the box turned it into null, the check on the total
    // would pass without testing anything.
    ASSERT_TRUE(std::isnan(*recordBox<BallastTank>().get(BoxKey("kb"))->totalWeight)) << "the box keeps a NaN";
    BallastController *ballast = ControllerRegistry::instance().put<BallastController>(nullptr);
    ballast->selectedShipId.set(kShip);
    ballast->refreshTotalWeight();
    // A single NaN in a sum makes the whole sum NaN, so the total has to test each weight before
    // adding it.
    EXPECT_EQ(ballast->listTotalWeight(), 10.5);

    Oil o = addOilTank("oa", 1, "A");
    o.weight = 12.25;
    recordBox<Oil>().put(BoxKey("oa"), o);
    Oil p = addOilTank("ob", 2, "B");
    // The oil side uses an infinity, so the rule covers every value that is not finite and not NaN
    // alone.
    p.weight = std::numeric_limits<double>::infinity();
    recordBox<Oil>().put(BoxKey("ob"), p);
    EXPECT_EQ(ControllerRegistry::instance().put<OilController>(nullptr)->listTotalWeight(), 12.25);
}

}  // namespace
}  // namespace orrin
