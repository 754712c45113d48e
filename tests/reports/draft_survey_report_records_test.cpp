/*
 * Checks the draft survey report made from stored survey records. Sample columns are copied into
 * records, the report code picks those of the subject's port, and the text of the resulting PDF is
 * compared with that of a page built straight from the sample values. The tests also cover which
 * survey is chosen, where the total cargo comes from, and that a report leaves the record boxes
 * and their files unchanged.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/ui/overlays.h"
#include "core/clock.h"
#include "data/box/box_database.h"
#include "draft_survey_samples.h"
#include "report_test_support.h"
#include "reports/draft_survey_report.h"
#include "reports/draft_survey_report_records.h"

namespace orrin {
namespace {

using test::pdfText;
using test::TextMode;

// The surveys of the sample port call as the survey screens store them.
template <class Survey>
void fillFrom(Survey &s, const DraftSurveyColumn &c, qint64 portId) {
    // Every record gets this same id, so records of one type differ by port and column, not by id.
    s.id = 7052024;
    s.portId = portId;
    s.fwdLeft = c.fwdLeft, s.fwdRight = c.fwdRight, s.midLeft = c.midLeft, s.midRight = c.midRight;
    s.aftLeft = c.aftLeft, s.aftRight = c.aftRight;
    s.fCor = c.fCor, s.mCor = c.mCor, s.aCor = c.aCor, s.fp = c.fp, s.mp = c.mp, s.ap = c.ap;
    // The literals here and below do not come from the column, so a test cannot change those
    // fields by altering its sample.
    s.relTrim = 0.9876, s.tTrim = c.tTrim, s.densityOfWater = c.densityOfWater;
    s.fuelOil = c.fuelOil, s.lubOil = 14.75, s.dieselOil = c.dieselOil, s.ballast = c.ballast;
    s.freshOfWater = c.freshOfWater, s.other = c.other, s.total = 5420.8;
    s.mmm = c.mmm, s.draft1 = 5.5, s.draft2 = c.mmm, s.draft3 = 5.75;
    s.displ = c.displ, s.tpc = c.tpc, s.lcf = c.lcf, s.deltaMtc = c.deltaMtc;
    s.firstTCorr = 77.7, s.secondTCorr = 1.11;
    s.displCorrForTrim = c.displCorrForTrim, s.displCorrForDensity = c.displCorrForDensity, s.netDispl = c.netDispl;
    s.created = QStringLiteral("01-05-2024");
}

// The column can be replaced, so a test can alter one figure, such as netDispl, and keep the rest
// of the sample.
InitialSurvey initialRecord(qint64 portId, const DraftSurveyColumn &c = test::initialSurveySample()) {
    InitialSurvey s;
    fillFrom(s, c, portId);
    s.constant = 312;
    return s;
}

// The cargo is passed separately from the sample, so that a test can store one that no longer fits
// the surveys.
FinalSurvey finalRecord(qint64 portId, double storedCargo) {
    FinalSurvey s;
    fillFrom(s, test::finalSurveySample(), portId);
    s.cargo = storedCargo;
    s.dFValue = 1.5, s.dFSelect = QStringLiteral("Behind FP");
    return s;
}

// The last value, 42, is the port id that records must carry to be printed.
const DraftSurveyReportSubject kSubject{QStringLiteral("MV Northern Star"), QStringLiteral("Novorossiysk"), 6230.5,
                                        172.0, 42};

class DraftSurveyRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Toasts::clearAll();
    }
    // Stands in for the folder dialog and counts how often it is asked. It captures the fixture,
    // so it must not be called after the test ends.
    FolderChooser answer() {
        return [this] {
            ++asked_;
            return dir_.path();
        };
    }
    // Runs of white space become single blanks, so the comparison is about the words and their
    // order, not the spacing.
    QString textOf(const QString &path) { return pdfText(path, TextMode::Raw).simplified(); }
    // Writes sample.pdf to the folder that also receives the report. The names differ, so neither
    // file replaces the other.
    QString sampleText(bool withFinal) {
        return textOf(test::writePdf(dir_.path(), QStringLiteral("sample.pdf"),
                                     DraftSurveyReportBuilder().buildReport(test::reportSample(withFinal))));
    }
    ScopedManualClock clock_;
    QTemporaryDir dir_;
    int asked_ = 0;
};

TEST_F(DraftSurveyRecordsTest, RecordsPrintTheSamePageAsTheirValues) {
    const QString expected = sampleText(true);
    const QString path = generateDraftSurveyReport(kSubject, {initialRecord(42)}, {finalRecord(42, 35544.66)},
                                                   QStringLiteral("2024-05-01"), QStringLiteral("3:05 PM"), answer());
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("draft_survey_report_2024-05-01.pdf"));
    EXPECT_EQ(textOf(path), expected);
    EXPECT_EQ(Toasts::last(), QStringLiteral("The file was successfully saved"));
}

TEST_F(DraftSurveyRecordsTest, AnInitialSurveyAloneGivesTheInitialOnlyPage) {
    const QString expected = sampleText(false);
    // The final survey belongs to port 41 and the subject to port 42, so the page has to look as
    // if there were no final survey.
    const QString path = generateDraftSurveyReport(kSubject, {initialRecord(42)}, {finalRecord(41, 1.0)},
                                                   QStringLiteral("2024-05-01"), QStringLiteral("3:05 PM"), answer());
    EXPECT_EQ(textOf(path), expected);
}

TEST_F(DraftSurveyRecordsTest, TotalCargoComesFromThePrintedSurveysNotTheStoredCargo) {
    // The initial survey was saved again after the final one: the stored cargo is stale.
    auto initial = test::initialSurveySample();
    // The sample holds 12992.0, so this is 8.5 more and the cargo falls by as much: 35544.66 - 8.5
    // = 35536.16.
    initial.netDispl = 13000.5;
    const QString path =
        generateDraftSurveyReport(kSubject, {initialRecord(42, initial)}, {finalRecord(42, 35544.66)},
                                  QStringLiteral("2024-05-01"), QStringLiteral("3:05 PM"), answer());
    const QString text = textOf(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Total Cargo 35536.16 MASTER"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("35544.66")));
}

TEST_F(DraftSurveyRecordsTest, TheFirstSurveyOfThePortInBoxOrderIsPrinted) {
    auto other = test::initialSurveySample();
    other.netDispl = 11111.0;
    auto second = test::initialSurveySample();
    second.netDispl = 22222.0;
    // The record of port 7 must be skipped, and of the two for port 42 the earlier one, with the
    // sample's 12992.0, must win over 22222.0.
    const std::vector<InitialSurvey> initials{initialRecord(7, other), initialRecord(42), initialRecord(42, second)};
    const auto data = draftSurveyReportData(kSubject, initials, {}, QStringLiteral("2024-05-01"),
                                            QStringLiteral("Pick a time"));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->initial.netDispl, 12992.0);
    EXPECT_FALSE(data->final.has_value());
    // The time is passed through as plain text, even when it is a prompt and not a time.
    EXPECT_EQ(data->timeText, QStringLiteral("Pick a time"));

    const auto first = firstInitialSurveyOfPort(initials, 42);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->isStored());
}

TEST_F(DraftSurveyRecordsTest, AFinalSurveyAloneMakesNoReportAndSaysErrorOnTheConsole) {
    // Static because a message handler is a plain function pointer, so the lambda cannot capture a
    // local list. It outlives the test body, hence the clear before use.
    static QStringList messages;
    messages.clear();
    const auto previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &msg) {
            if (type == QtDebugMsg) messages << msg;
        });
    const QString path = generateDraftSurveyReport(kSubject, {initialRecord(7)}, {finalRecord(42, 1.0)},
                                                   QStringLiteral("2024-05-01"), QStringLiteral("3:05 PM"), answer());
    // The handler applies to the whole process, so the previous one is put back before the checks
    // run.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(path.isEmpty());
    // The missing initial survey has to be noticed before the user is asked for a folder.
    EXPECT_EQ(asked_, 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Error")});
    EXPECT_TRUE(Toasts::last().isEmpty());
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(DraftSurveyRecordsTest, TheBoxesAreReadAndLeftAsTheyWere) {
    const QString folder = QDir(dir_.path()).filePath(QStringLiteral("boxes"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Set before any box is opened, so that the files land in the folder whose bytes are compared
    // below.
    setRecordDatabaseFolder(folder);
    registerRecordAdapter(std::make_shared<InitialSurveyAdapter>());  // may be filed already
    registerRecordAdapter(std::make_shared<FinalSurveyAdapter>());
    auto initialBox = openRecordBox<InitialSurvey>();
    auto finalBox = openRecordBox<FinalSurvey>();
    ASSERT_TRUE(initialBox && finalBox) << qPrintable(initialBox.error() + finalBox.error());
    // Stored ahead of port 42, so the report has to search the box and not take its first record.
    ASSERT_TRUE(initialBox->add(initialRecord(7)));
    ASSERT_TRUE(initialBox->add(initialRecord(42)));
    ASSERT_TRUE(finalBox->add(finalRecord(42, 35544.66)));
    const auto initialsBefore = initialBox->values();
    const auto finalsBefore = finalBox->values();
    // Joins names and contents in name order, so an added, renamed or changed file alters the
    // result.
    auto fileBytes = [&] {
        QByteArray all;
        for (const QString &f : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            QFile file(QDir(folder).filePath(f));
            if (file.open(QIODevice::ReadOnly)) all += f.toUtf8() + file.readAll();
        }
        return all;
    };
    const QByteArray before = fileBytes();

    const QString path = generateDraftSurveyReport(kSubject, initialBox.value(), finalBox.value(),
                                                   QStringLiteral("2024-05-01"), QStringLiteral("3:05 PM"), answer());
    EXPECT_EQ(textOf(path), sampleText(true));
    EXPECT_EQ(initialBox->values(), initialsBefore);
    EXPECT_EQ(finalBox->values(), finalsBefore);
    EXPECT_EQ(finalBox->values().front().dFSelect, QStringLiteral("Behind FP"));
    EXPECT_EQ(fileBytes(), before);
    // The box files lie inside dir_, so the boxes are closed before that folder is removed, and
    // after the bytes were compared.
    closeAllRecordBoxes();
}

}  // namespace
}  // namespace orrin
