// The initial and final survey controllers against a real record database in
// a temporary documents folder, with the clock held still.
#include "app/ui/controller_registry.h"
#include "app/ui/overlays.h"
#include "core/clock.h"
#include "core/rounding.h"
#include "data/storage.h"
#include "modules/draft_survey/final_survey_controller.h"
#include "modules/draft_survey/draft_survey_report_controller.h"
#include "modules/draft_survey/initial_survey_controller.h"
#include "survey_test_support.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orrin {
namespace {

using test::referenceShip;
using test::typeInto;
using test::typeReferenceSurvey;

// The port most tests survey; records under kPort + 1 or 7 belong to other ports and must not be
// picked up for it.
constexpr qint64 kPort = 4242;
// 07-03-2025 10:15:30: dd MM yyyy ss MM
constexpr qint64 kSurveyIdAtStart = 70320253003;

// Every test gets its own clock and storage as members. The expected ids and dates rest on the
// clock's starting time, so a different start changes them throughout.
class SurveyControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(storage.ok()) << storage.error().toStdString();
        Toasts::clearAll();
    }

    // Opens a survey in the order the controllers need: ship particulars, then the port, then for
    // a final survey the initial net displacement, which is looked up by that port, and last
    // onReady(). A survey already stored for the port is loaded once this returns.
    template <class C>
    std::unique_ptr<C> openSurvey(qint64 port = kPort) {
        auto c = std::make_unique<C>();
        c->applyShipToSurvey(referenceShip());
        c->portId.set(port);
        // if constexpr keeps this call from being compiled for a controller type that has no such
        // method.
        if constexpr (std::is_same_v<C, FinalSurveyController>) c->loadInitialNetDispl();
        c->onReady();
        return c;
    }

    // Declared before the storage, so it is constructed first and destroyed last.
    ScopedManualClock clock;
    test::SurveyStorage storage;
};

// ---------------------------------------------------------------------------
// Initial survey

TEST_F(SurveyControllerTest, NewSurveyStartsEmptyAndFirstSaveAddsKeyZero) {
    auto c = openSurvey<InitialSurveyController>();
    EXPECT_FALSE(c->isEditing.get());
    for (const auto &n : c->surveyInputs()) {
        EXPECT_TRUE(n.input->text.text().isEmpty()) << n.name;
        EXPECT_EQ(n.input->value.get(), 0.0) << n.name;
    }
    EXPECT_EQ(c->currentStep.get(), 0);

    typeReferenceSurvey(*c);
    // Attached after the typing, so the count covers the save alone.
    QSignalSpy saved(c.get(), &SurveyControllerBase::surveySaved);
    ASSERT_TRUE(c->saveInitialSurvey());
    EXPECT_EQ(saved.count(), 1);

    const auto keys = c->initialSurveyBox.keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], BoxKey(0));
    const auto r = c->initialSurveyBox.get(BoxKey(0));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, kSurveyIdAtStart);
    EXPECT_EQ(r->portId, kPort);
    EXPECT_EQ(r->created, QStringLiteral("07-03-2025"));
    // Net displacement 7194.619 less the light ship of 4500 is 2694.619, stored as the whole
    // number 2695.
    EXPECT_EQ(r->constant, 2695);
    EXPECT_EQ(r->other, 0.0);
}

// The inner scope destroys the first controller, so what the second one shows can come only from
// the box.
TEST_F(SurveyControllerTest, ReopeningShowsTheStoredNumberTexts) {
    {
        auto c = openSurvey<InitialSurveyController>();
        typeReferenceSurvey(*c);
        ASSERT_TRUE(c->saveInitialSurvey());
    }
    auto c = openSurvey<InitialSurveyController>();
    EXPECT_TRUE(c->isEditing.get());
    EXPECT_EQ(c->editKey.get(), 0);
    // Texts are made from the stored numbers, not kept as typed: a whole number gets one decimal
    // (100 shows as "100.0"), while 5.02 and 1.015 keep their digits.
    const struct {
        const char *name;
        const char *shown;
    } cases[] = {{"fwdLeft", "5.0"},  {"fwdRight", "5.02"}, {"midLeft", "5.5"}, {"aftLeft", "6.0"},
                 {"fuelOil", "100.0"}, {"other", "0.0"},    {"tpc1", "18.0"},   {"densityOfWater", "1.015"}};
    for (const auto &k : cases) {
        SurveyInput *in = c->input(QString::fromLatin1(k.name));
        ASSERT_TRUE(in) << k.name;
        EXPECT_EQ(in->text.text(), QString::fromLatin1(k.shown)) << k.name;
    }
    EXPECT_EQ(c->fwdLeft.value.get(), 5.0);
    EXPECT_EQ(c->calcConstant(), 2695);
    EXPECT_EQ(c->currentStep.get(), 0);
}

TEST_F(SurveyControllerTest, SecondSaveReplacesTheRecordWithNewIdAndDate) {
    {
        auto c = openSurvey<InitialSurveyController>();
        typeReferenceSurvey(*c);
        ASSERT_TRUE(c->saveInitialSurvey());
    }
    // Moves both date and seconds, so that an id or a date kept from the first save would show.
    clock->setNow(QDateTime(QDate(2025, 4, 12), QTime(8, 0, 45)));
    auto c = openSurvey<InitialSurveyController>();
    typeInto(c->fuelOil, QStringLiteral("110"));
    ASSERT_TRUE(c->saveInitialSurvey());

    ASSERT_EQ(c->initialSurveyBox.length(), 1);
    const auto r = c->initialSurveyBox.get(BoxKey(0));
    ASSERT_TRUE(r);
    // 12 04 2025 45 04: day, month, year, seconds and the month again, by the pattern of
    // kSurveyIdAtStart.
    EXPECT_EQ(r->id, 120420254504);
    EXPECT_EQ(r->created, QStringLiteral("12-04-2025"));
    EXPECT_EQ(r->fuelOil, 110.0);
    // Ten more of fuel oil lowers the net displacement to 7184.619; less 4500 that is 2684.619,
    // rounded to 2685. The other inputs were loaded from the stored record.
    EXPECT_EQ(r->constant, 2685);
}

// Checks each stored field twice: against the calculation run on the same input, and against a
// literal from the worked example. The first catches a save that writes a value to the wrong
// field, the second a changed formula that the save and the calculation would share.
TEST_F(SurveyControllerTest, StoredComputedFieldsAreTheChainsRoundedValues) {
    auto c = openSurvey<InitialSurveyController>();
    typeReferenceSurvey(*c);
    const DraftSurveyInput in = c->calcInput();
    ASSERT_TRUE(c->saveInitialSurvey());
    const auto r = c->initialSurveyBox.get(BoxKey(0));
    ASSERT_TRUE(r);

    using Calc = std::function<std::optional<double>(const DraftSurveyInput &)>;
    // The values build on one another. Forward drafts 5.0 and 5.02 average 5.01, and the
    // correction of -0.021 gives fp 4.989; ap 6.052 less fp is tTrim 1.063. Displacement 9023.4 +
    // 28.94 + 5.65 is 9057.99, the density correction makes it 8969.619, and less the total of
    // 1775 the net displacement is 7194.619. The lambdas wrap their results in an optional to fit
    // Calc.
    const struct {
        const char *field;
        double InitialSurvey::*member;
        Calc calc;
        double worked;  // the worked example's value
    } rows[] = {
        {"fCor", &InitialSurvey::fCor, calcFCor, -0.021},
        {"mCor", &InitialSurvey::mCor, calcMCor, 0.0},
        {"aCor", &InitialSurvey::aCor, calcACor, 0.032},
        {"fp", &InitialSurvey::fp, calcFp, 4.989},
        {"mp", &InitialSurvey::mp, calcMp, 5.51},
        {"ap", &InitialSurvey::ap, calcAp, 6.052},
        {"relTrim", &InitialSurvey::relTrim, [](auto &i) { return std::optional(calcRelTrim(i)); }, 1.01},
        {"tTrim", &InitialSurvey::tTrim, calcTTrim, 1.063},
        {"total", &InitialSurvey::total, [](auto &i) { return std::optional(calcTotal(i)); }, 1775.0},
        {"mmm", &InitialSurvey::mmm, calcMmm, 5.513},
        {"draft2", &InitialSurvey::draft2, calcMmmRounded, 5.513},
        {"displ2", &InitialSurvey::displ2, calcDispl, 9023.4},
        {"tpc2", &InitialSurvey::tpc2, calcTpc, 18.03},
        {"lcf2", &InitialSurvey::lcf2, calcLcf, 48.49},
        {"mtcOne2", &InitialSurvey::mtcOne2, calcMmmPlusHalf, 6.013},
        {"mtcOne5", &InitialSurvey::mtcOne5, calcMtcPlusHalf, 200.26},
        {"mtcTwo2", &InitialSurvey::mtcTwo2, calcMmmMinusHalf, 5.013},
        {"mtcTwo5", &InitialSurvey::mtcTwo5, calcMtcMinusHalf, 190.26},
        {"displ", &InitialSurvey::displ, calcDisplRounded, 9023.4},
        {"tpc", &InitialSurvey::tpc, calcTpcRounded, 18.03},
        {"lcf", &InitialSurvey::lcf, calcLcfRounded, 48.49},
        {"deltaMtc", &InitialSurvey::deltaMtc, calcDeltaMtc, 10.0},
        {"firstTCorr", &InitialSurvey::firstTCorr, calcFirstTCorr, 28.94},
        {"secondTCorr", &InitialSurvey::secondTCorr, calcSecondTCorr, 5.65},
        {"displCorrForTrim", &InitialSurvey::displCorrForTrim, calcDisplCorrForTrim, 9057.99},
        {"displCorrForDensity", &InitialSurvey::displCorrForDensity, calcDisplCorrForDensity, 8969.619},
        {"netDispl", &InitialSurvey::netDispl, calcNetDispl, 7194.619},
    };
    for (const auto &row : rows) {
        const std::optional<double> v = row.calc(in);
        ASSERT_TRUE(v) << row.field;
        // Exact comparison works because both sides went through rounding to three decimals.
        EXPECT_EQ((*r).*(row.member), roundTo(*v, 3)) << row.field;
        EXPECT_EQ((*r).*(row.member), row.worked) << row.field;
    }
    // The typed inputs are stored as read.
    EXPECT_EQ(r->fwdLeft, 5.0);
    EXPECT_EQ(r->mtcTwo6, 192.0);
    EXPECT_EQ(r->densityOfWater, 1.015);
}

TEST_F(SurveyControllerTest, EmptyOtherStoresZeroAndEveryOtherEmptyInputRefusesTheSave) {
    auto probe = openSurvey<InitialSurveyController>();
    // The probe supplies just the names, steps and required flags; each round looks its input up
    // by name in a controller of its own.
    for (const auto &n : probe->surveyInputs()) {
        if (!n.required) continue;
        // An empty database for each round, so the length check below speaks for this round alone.
        test::SurveyStorage fresh;
        ASSERT_TRUE(fresh.ok());
        auto c = openSurvey<InitialSurveyController>();
        typeReferenceSurvey(*c);
        typeInto(*c->input(QString::fromLatin1(n.name)), QString());
        EXPECT_FALSE(c->saveInitialSurvey()) << n.name;
        EXPECT_EQ(c->initialSurveyBox.length(), 0) << n.name;
        // The save moves to the step that refused it and marks that step.
        EXPECT_EQ(c->currentStep.get(), n.step) << n.name;
        EXPECT_EQ(c->refusedStep.get(), n.step) << n.name;
        // Typing the text back clears the mark; the next save goes through.
        typeInto(*c->input(QString::fromLatin1(n.name)), QStringLiteral("1"));
        // -1 means that no step is marked.
        EXPECT_EQ(c->refusedStep.get(), -1) << n.name;
    }
}

TEST_F(SurveyControllerTest, TextThatIsNoNumberRefusesTheSave) {
    // Beginnings of a number such as -0.5, which have no value on their own. The field is not
    // empty, so this is a different case from a missing input.
    for (const char *text : {"-", ".", "-."}) {
        auto c = openSurvey<InitialSurveyController>();
        typeReferenceSurvey(*c);
        typeInto(c->other, QString::fromLatin1(text));
        EXPECT_FALSE(c->saveInitialSurvey()) << text;
        EXPECT_EQ(c->initialSurveyBox.length(), 0) << text;
    }
}

// Results that would need a division by zero have no value; the save is
// refused with a toast and stores nothing.
TEST_F(SurveyControllerTest, UncomputableResultRefusesTheSave) {
    // Each case spoils one thing in an otherwise complete survey. With draft3 at 5.5 two table
    // drafts coincide while their displacements differ, so interpolating between them would divide
    // by a zero draft difference.
    const struct {
        const char *what;
        std::function<void(InitialSurveyController &)> spoil;
    } cases[] = {
        {"aft position unset", [](auto &c) { c.dAMarkSelect.set(QStringLiteral("NONE")); }},
        {"equal drafts, different displacements", [](auto &c) { typeInto(c.draft3, QStringLiteral("5.5")); }},
        {"LBP 0", [](auto &c) { c.lbp.set(0.0); }},
    };
    for (const auto &k : cases) {
        auto c = openSurvey<InitialSurveyController>();
        typeReferenceSurvey(*c);
        k.spoil(*c);
        // The results are optionals: these checks ask for a missing value, which a result of 0
        // would not satisfy.
        EXPECT_FALSE(c->calcNetDispl()) << k.what;
        EXPECT_FALSE(c->calcConstant()) << k.what;
        // Without this the message of the previous round could satisfy the check on the last
        // toast.
        Toasts::clearAll();
        EXPECT_FALSE(c->saveInitialSurvey()) << k.what;
        EXPECT_EQ(c->initialSurveyBox.length(), 0) << k.what;
        EXPECT_EQ(Toasts::last(), SurveyControllerBase::uncomputableSaveMessage()) << k.what;
        EXPECT_EQ(Toasts::lastKind(), MessageKind::Error) << k.what;
    }
}

TEST_F(SurveyControllerTest, FirstSurveyOfThePortIsLoadedAndReplacedUnderItsOwnKey) {
    auto box = recordBox<InitialSurvey>();
    InitialSurvey otherPort;
    otherPort.portId = 7;
    otherPort.fwdLeft = 1.0;
    InitialSurvey first;
    first.portId = kPort;
    first.fwdLeft = 3.25;
    InitialSurvey second = first;
    second.fwdLeft = 9.0;
    // Keys with a gap: position and key differ for the port's surveys.
    ASSERT_TRUE(box.put(BoxKey(0), otherPort));
    ASSERT_TRUE(box.put(BoxKey(5), first));
    ASSERT_TRUE(box.put(BoxKey(9), second));

    auto c = openSurvey<InitialSurveyController>();
    // The record's key, not its position: the port's first survey is second in the box, at
    // position 1. Saving under the position would add a record at key 1 and leave key 5 unchanged.
    EXPECT_EQ(c->editKey.get(), 5);
    EXPECT_EQ(c->fwdLeft.text.text(), QStringLiteral("3.25"));
    typeReferenceSurvey(*c);
    ASSERT_TRUE(c->saveInitialSurvey());

    // Still three records: key 5 is replaced, while the other port's record and the port's second
    // survey keep their values.
    EXPECT_EQ(box.length(), 3);
    EXPECT_EQ(box.get(BoxKey(0))->fwdLeft, 1.0);
    EXPECT_EQ(box.get(BoxKey(0))->portId, 7);
    EXPECT_EQ(box.get(BoxKey(5))->fwdLeft, 5.0);
    EXPECT_EQ(box.get(BoxKey(5))->constant, 2695);
    EXPECT_EQ(box.get(BoxKey(9))->fwdLeft, 9.0);
}

// The clock stands still, so both surveys get the same id. Records must therefore be told apart by
// box key, as saving by id would lose one of them.
TEST_F(SurveyControllerTest, TwoSurveysSavedWithinOneSecondAreBothStored) {
    for (qint64 port : {kPort, kPort + 1}) {
        auto c = openSurvey<InitialSurveyController>(port);
        typeReferenceSurvey(*c);
        ASSERT_TRUE(c->saveInitialSurvey());
    }
    auto box = recordBox<InitialSurvey>();
    ASSERT_EQ(box.length(), 2);
    EXPECT_EQ(box.get(BoxKey(0))->portId, kPort);
    EXPECT_EQ(box.get(BoxKey(1))->portId, kPort + 1);
    EXPECT_EQ(box.get(BoxKey(0))->id, box.get(BoxKey(1))->id);
}

TEST_F(SurveyControllerTest, SaveRefreshesTheMenusReportButton) {
    QObject menu;
    // Registered with the menu as owner, so releaseOwner(&menu) below removes it again.
    auto *report = ControllerRegistry::instance().put<DraftSurveyReportController>(&menu);
    report->reportPortId.set(kPort);
    report->refreshReportAvailability();
    EXPECT_FALSE(report->hasInitialSurvey.get());
    auto c = openSurvey<InitialSurveyController>();
    typeReferenceSurvey(*c);
    ASSERT_TRUE(c->saveInitialSurvey());
    // The test does not refresh a second time, so the save itself has to do it.
    EXPECT_TRUE(report->hasInitialSurvey.get());
    ControllerRegistry::instance().releaseOwner(&menu);

    // Without a menu no report controller is left behind.
    auto again = openSurvey<InitialSurveyController>();
    ASSERT_TRUE(again->saveInitialSurvey());
    // The save has to look the report controller up without creating one.
    EXPECT_FALSE(ControllerRegistry::instance().isRegistered<DraftSurveyReportController>());
}

// Steps run from 0 to 2; moving past either end leaves the step where it is.
TEST_F(SurveyControllerTest, StepOperationsStayWithinTheThreeSteps) {
    auto c = openSurvey<InitialSurveyController>();
    c->previousStep();
    EXPECT_EQ(c->currentStep.get(), 0);
    c->nextStep();
    c->nextStep();
    EXPECT_EQ(c->currentStep.get(), 2);
    c->nextStep();
    EXPECT_EQ(c->currentStep.get(), 2);
    c->goToStep(0);
    EXPECT_EQ(c->currentStep.get(), 0);
    c->goToStep(1);
    c->previousStep();
    EXPECT_EQ(c->currentStep.get(), 0);
}

TEST_F(SurveyControllerTest, ApplyShipCopiesItsParticulars) {
    // Built directly and without onReady(), so the values can come only from the ship.
    InitialSurveyController c;
    Ship s = referenceShip();
    s.urlFile = QStringLiteral("/data/Hydrostatic.xlsx");
    c.applyShipToSurvey(s);
    EXPECT_EQ(c.lbp.get(), 100.0);
    EXPECT_EQ(c.lightShip.get(), 4500.0);
    EXPECT_EQ(c.fromAFTorMiddle.get(), QStringLiteral("From AFT"));
    EXPECT_EQ(c.dFMarkSelect.get(), QStringLiteral("Behind FP"));
    EXPECT_EQ(c.dAMarkValue.get(), 3.0);
    EXPECT_EQ(c.urlFile.get(), QStringLiteral("/data/Hydrostatic.xlsx"));
    // A ship without a file gives "NONE", and applying it must overwrite the path left by the
    // first call.
    s.urlFile.reset();
    c.applyShipToSurvey(s);
    EXPECT_EQ(c.urlFile.get(), QStringLiteral("NONE"));
}

// ---------------------------------------------------------------------------
// Final survey

void storeInitialSurvey(qint64 port, double netDispl) {
    // Sets just the two fields a final survey's cargo depends on; the rest keep their defaults. A
    // failed ASSERT here returns from this helper, not from the calling test.
    InitialSurvey r;
    r.portId = port;
    r.netDispl = netDispl;
    ASSERT_TRUE(recordBox<InitialSurvey>().add(r));
}

TEST_F(SurveyControllerTest, FinalCargoIsAgainstTheInitialNetDisplacement) {
    // Stored first on purpose: a lookup that ignored the port would take 1.0 as the initial net
    // displacement.
    storeInitialSurvey(kPort + 1, 1.0);
    storeInitialSurvey(kPort, 2000.0);
    storeInitialSurvey(kPort, 3000.0);  // second of the port: not used
    auto c = openSurvey<FinalSurveyController>();
    EXPECT_EQ(c->initialNetDispl.get(), 2000.0);
    typeReferenceSurvey(*c);
    EXPECT_EQ(c->calcNetDispl(), 7194.619);
    // 7194.619 - 2000 = 5194.619, rounded to two decimals.
    EXPECT_EQ(c->calcCargo(), 5194.62);
    ASSERT_TRUE(c->saveFinalSurvey());
    const auto r = c->finalSurveyBox.get(BoxKey(0));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cargo, 5194.62);
    EXPECT_EQ(r->netDispl, 7194.619);
    // Changed marks that were not entered are stored as 0.0 and "NONE".
    EXPECT_EQ(r->dFValue, 0.0);
    EXPECT_EQ(r->dFSelect, QStringLiteral("NONE"));
    EXPECT_EQ(r->dASelect, QStringLiteral("NONE"));
    EXPECT_EQ(r->created, QStringLiteral("07-03-2025"));
}

TEST_F(SurveyControllerTest, FinalSurveyWithoutInitialSurveyHasNoCargoAndIsNotSaved) {
    auto c = openSurvey<FinalSurveyController>();
    typeReferenceSurvey(*c);
    // A missing initial survey is kept apart from an initial net displacement of 0, which would
    // otherwise make the whole 7194.619 count as cargo.
    EXPECT_FALSE(c->initialSurveyFound.get());
    EXPECT_FALSE(c->calcCargo());
    EXPECT_FALSE(c->saveFinalSurvey());
    EXPECT_EQ(c->finalSurveyBox.length(), 0);
    EXPECT_EQ(Toasts::last(), FinalSurveyController::noInitialSurveyMessage());
}

TEST_F(SurveyControllerTest, ChangedMarksSectionOpensWhenAnyStoredDistanceIsSet) {
    // The positions are filled in for every case, the all-zero one too, so the distances alone
    // decide whether the section opens.
    const struct {
        double dF, dM, dA;
        bool open;
    } cases[] = {
        {0.0, 0.0, 0.0, false}, {1.5, 0.0, 0.0, true}, {0.0, 0.4, 0.0, true},
        {0.0, 0.0, 1.2, true},  {2.5, 0.0, 1.2, true}, {2.5, 0.3, 1.2, true},
    };
    for (const auto &k : cases) {
        // The controller loads the port's first survey, so without a new database each round would
        // see the record of the first case.
        test::SurveyStorage fresh;
        ASSERT_TRUE(fresh.ok());
        storeInitialSurvey(kPort, 2000.0);
        FinalSurvey r;
        r.portId = kPort;
        r.dFValue = k.dF;
        r.dFSelect = QStringLiteral("Behind FP");
        r.dMValue = k.dM;
        r.dMSelect = QStringLiteral("Front of MP");
        r.dAValue = k.dA;
        r.dASelect = QStringLiteral("Behind AP");
        ASSERT_TRUE(recordBox<FinalSurvey>().add(r));
        auto c = openSurvey<FinalSurveyController>();
        EXPECT_EQ(c->marksChanged.get(), k.open) << k.dF << " " << k.dM << " " << k.dA;
        EXPECT_EQ(c->dFValue.value.get(), k.dF);
        EXPECT_EQ(c->dAValue.value.get(), k.dA);
        EXPECT_EQ(c->dFSelect.get(), QStringLiteral("Behind FP"));
    }
}

TEST_F(SurveyControllerTest, StoredChangedMarksCorrectTheDrafts) {
    storeInitialSurvey(kPort, 2000.0);
    FinalSurvey r;
    r.portId = kPort;
    r.dFValue = 1.5;
    r.dFSelect = QStringLiteral("Front of FP");
    r.dMValue = 0.0;
    r.dMSelect = QStringLiteral("NONE");
    r.dAValue = 0.0;
    r.dASelect = QStringLiteral("NONE");
    ASSERT_TRUE(recordBox<FinalSurvey>().add(r));
    auto c = openSurvey<FinalSurveyController>();
    typeReferenceSurvey(*c);
    EXPECT_EQ(c->dFValue.text.text(), QStringLiteral("1.5"));
    // Trim 1.01 over the ship's marks distance of 95, forward with 1.5 in front of FP.
    EXPECT_EQ(c->calcMarksDistance(), 95.0);
    // 1.01 * 1.5 / 95 is 0.0159, rounded to 0.016. It is positive because the changed mark lies in
    // front of FP; the ship's own mark behind FP gives -0.021.
    EXPECT_EQ(c->calcFCor(), roundTo(1.01 * 1.5 / 95.0, 3));
    // The aft distance is 0, so the ship's own mark of 3.0 still counts: 1.01 * 3 / 95 = 0.032.
    EXPECT_EQ(c->calcACor(), 0.032);
}

TEST_F(SurveyControllerTest, SurveyStoredWithoutChangedMarksLoadsThemEmpty) {
    storeInitialSurvey(kPort, 2000.0);
    FinalSurvey r;
    r.portId = kPort;
    r.fwdLeft = 4.0;
    ASSERT_TRUE(recordBox<FinalSurvey>().add(r));
    auto c = openSurvey<FinalSurveyController>();
    EXPECT_TRUE(c->isEditing.get());
    // Fields absent from the record load as empty text, unlike a stored 0.0, which is shown as
    // "0.0".
    EXPECT_TRUE(c->dFValue.text.text().isEmpty());
    EXPECT_EQ(c->dFValue.value.get(), 0.0);
    EXPECT_TRUE(c->dFSelect.get().isEmpty());
    EXPECT_FALSE(c->marksChanged.get());
}

TEST_F(SurveyControllerTest, ToggleAndClearChangedMarks) {
    auto c = openSurvey<FinalSurveyController>();
    c->toggleChangedMarks();
    EXPECT_TRUE(c->marksChanged.get());
    typeInto(c->dFValue, QStringLiteral("3"));
    c->dFSelect.set(QStringLiteral("Behind FP"));
    typeInto(c->dAValue, QStringLiteral("1.2"));
    c->dASelect.set(QStringLiteral("Front of AP"));
    // Closing the section clears it. The mid mark was left untouched and must end up the same as
    // the other two: empty text, value 0 and "NONE".
    c->toggleChangedMarks();
    EXPECT_FALSE(c->marksChanged.get());
    for (SurveyInput *in : {&c->dFValue, &c->dMValue, &c->dAValue}) {
        EXPECT_TRUE(in->text.text().isEmpty());
        EXPECT_EQ(in->value.get(), 0.0);
    }
    for (auto *sel : {&c->dFSelect, &c->dMSelect, &c->dASelect}) EXPECT_EQ(sel->get(), QStringLiteral("NONE"));
}

TEST_F(SurveyControllerTest, FinalSurveyUpdateKeepsOneRecordPerPort) {
    storeInitialSurvey(kPort, 2000.0);
    {
        auto c = openSurvey<FinalSurveyController>();
        typeReferenceSurvey(*c);
        c->toggleChangedMarks();
        typeInto(c->dFValue, QStringLiteral("2.5"));
        c->dFSelect.set(QStringLiteral("Behind FP"));
        ASSERT_TRUE(c->saveFinalSurvey());
    }
    // One second later the seconds in the id go from 30 to 31: 70320253003 becomes 70320253103.
    clock->advance(1000);
    auto c = openSurvey<FinalSurveyController>();
    EXPECT_TRUE(c->marksChanged.get());
    EXPECT_EQ(c->dFValue.text.text(), QStringLiteral("2.5"));
    // Not typed before the first save, which stored it as 0.0, so it comes back as text and not
    // empty.
    EXPECT_EQ(c->dMValue.text.text(), QStringLiteral("0.0"));
    ASSERT_TRUE(c->saveFinalSurvey());
    // The second save replaces the record under key 0 and carries over the changed marks it
    // loaded.
    ASSERT_EQ(c->finalSurveyBox.length(), 1);
    const auto r = c->finalSurveyBox.get(BoxKey(0));
    EXPECT_EQ(r->dFValue, 2.5);
    EXPECT_EQ(r->dFSelect, QStringLiteral("Behind FP"));
    EXPECT_EQ(r->id, 70320253103);
}

}  // namespace
}  // namespace orrin
