// The template download, the copy of a picked file and the ship forms' pick.
#include "modules/draft_survey/hydrostatic_import.h"

#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "core/clock.h"
#include "core/paths.h"
#include "io/picked_file_copy.h"
#include "app/ui/picked_files.h"

#include <gtest/gtest.h>

#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orrin {
namespace {

using testing::readAll;

using testing::writeFile;

// Keeps file operations inside a temporary directory and freezes the time, so that the paths and
// timestamped names expected below are exact. SetUp points both folder settings at paths that do
// not exist yet, which leaves their creation to the code under test.
class HydrostaticFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Translator::install("en_EN", AppTranslations::keys());
        setDownloadsDir(dir_.filePath("home/Downloads"));
        setDocumentsDir(dir_.filePath("home/Documents"));
    }
    // Undoes the settings from SetUp before dir_ is destroyed; the directory is removed only with
    // the fixture object, after TearDown has run.
    void TearDown() override {
        setDownloadsDir(QString());
        setDocumentsDir(QString());
        Translator::clear();
    }
    QString downloads() const { return dir_.filePath("home/Downloads"); }
    QString documents() const { return dir_.filePath("home/Documents"); }

    QTemporaryDir dir_;
    // Copy names start with this time as day, month, year, hour, minute and second: 7 March 2025
    // at 10:15:30 gives 07032025101530.
    ScopedManualClock clock_{QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30))};
};

TEST_F(HydrostaticFilesTest, TemplateDownloadNeverReplacesAFile) {
    const QByteArray templ = readAll(":/assets/files/Hydrostatic.xlsx");
    // An empty template would make the content comparisons below prove nothing, so the test stops
    // here in that case.
    ASSERT_FALSE(templ.isEmpty());

    downloadHydrostaticTemplate();  // also creates the missing folder
    EXPECT_EQ(readAll(downloads() + "/Hydrostatic.xlsx"), templ);
    EXPECT_EQ(Snackbars::title(), "Download");
    EXPECT_EQ(Snackbars::message(), "File - Hydrostatic.xlsx has been uploaded\n" + QDir::toNativeSeparators(downloads()));
    EXPECT_EQ(Snackbars::iconGlyph(), QString(QChar(0xE2C4))) << "the white download arrow";

    // Different content under the taken name makes a replacement visible: the next download must
    // leave this text alone and use the (1) name.
    writeFile(downloads() + "/Hydrostatic.xlsx", "the user's filled-in table");
    downloadHydrostaticTemplate();
    EXPECT_EQ(readAll(downloads() + "/Hydrostatic.xlsx"), "the user's filled-in table");
    EXPECT_EQ(readAll(downloads() + "/Hydrostatic (1).xlsx"), templ);
    EXPECT_EQ(Snackbars::message(), "File - Hydrostatic (1).xlsx has been uploaded\n" + QDir::toNativeSeparators(downloads()));

    // Both the plain name and the (1) name are taken by now, so the counter has to move on to (2).
    downloadHydrostaticTemplate();
    EXPECT_EQ(readAll(downloads() + "/Hydrostatic (2).xlsx"), templ);
}

TEST_F(HydrostaticFilesTest, TemplateDownloadThatFailsSaysSo) {
    // A file where the downloads folder should be: the folder cannot be made.
    QDir().mkpath(dir_.filePath("home"));
    writeFile(downloads(), "in the way");
    // A known snackbar is put up first, so that a title left by earlier code cannot satisfy the
    // check for the error.
    Snackbars::show("before", "before");
    downloadHydrostaticTemplate();
    EXPECT_EQ(Snackbars::title(), "Error");
    EXPECT_TRUE(Snackbars::message().contains("Hydrostatic.xlsx")) << Snackbars::message().toStdString();
}

TEST_F(HydrostaticFilesTest, CopiesOfTheSameNameAtTheSameSecondAreKeptApart) {
    const QString a = dir_.filePath("a/Hydrostatic.xlsx");
    const QString b = dir_.filePath("b/Hydrostatic.xlsx");
    QDir().mkpath(dir_.filePath("a"));
    QDir().mkpath(dir_.filePath("b"));
    writeFile(a, "ship A");
    writeFile(b, "ship B");

    // The clock does not move between the two calls, so both copies get the same timestamp and
    // base name. The second must add a counter before the extension instead of overwriting the
    // first.
    const PickedFileCopy first = copyPickedFileToDocuments(a);
    const PickedFileCopy second = copyPickedFileToDocuments(b);
    ASSERT_TRUE(first) << first.error.toStdString();
    ASSERT_TRUE(second) << second.error.toStdString();
    EXPECT_EQ(first.path, documents() + "/07032025101530_Hydrostatic.xlsx");
    EXPECT_EQ(second.path, documents() + "/07032025101530_Hydrostatic (1).xlsx");
    EXPECT_EQ(readAll(first.path), "ship A");
    EXPECT_EQ(readAll(second.path), "ship B");

    // The step is in milliseconds: 1000 turns second 30 into 31. The new prefix makes the name
    // free again, so no counter is added.
    clock_->advance(1000);
    const PickedFileCopy later = copyPickedFileToDocuments(a);
    EXPECT_EQ(later.path, documents() + "/07032025101531_Hydrostatic.xlsx");
}

TEST_F(HydrostaticFilesTest, CopyOfAMissingFileFails) {
    const PickedFileCopy c = copyPickedFileToDocuments(dir_.filePath("gone.xlsx"));
    EXPECT_FALSE(c);
    EXPECT_TRUE(c.path.isEmpty());
}

// Has just the two members that pickHydrostaticFile works on in this test. The NONE start value
// lets the test tell an unchanged path from a stored one.
struct ShipForm {
    Observable<QString> urlFile{QStringLiteral("NONE")};
    ObservableBool hydrostaticFileLoaded;
};

TEST_F(HydrostaticFilesTest, PickStoresTheCopyOrChangesNothing) {
    const QString picked = dir_.filePath("Hydrostatic.xlsx");
    writeFile(picked, "table");
    QString answer;
    // The picker captures answer by reference, so each assignment below changes what the next
    // pickHydrostaticFile call receives without installing another picker.
    ScopedXlsxFilePicker picker([&](QWidget *) { return answer; });

    ShipForm form;
    answer.clear();  // the user cancels
    pickHydrostaticFile(form);
    EXPECT_EQ(form.urlFile.get(), "NONE");
    EXPECT_FALSE(form.hydrostaticFileLoaded.get());

    answer = dir_.filePath("moved-away.xlsx");  // the copy fails
    Snackbars::show("before", "before");
    pickHydrostaticFile(form);
    EXPECT_EQ(form.urlFile.get(), "NONE");
    EXPECT_FALSE(form.hydrostaticFileLoaded.get());
    EXPECT_EQ(Snackbars::title(), "Error");

    answer = picked;
    pickHydrostaticFile(form);
    EXPECT_TRUE(form.hydrostaticFileLoaded.get());
    // The form holds the path of the copy in the documents folder, not the path that was picked.
    EXPECT_EQ(form.urlFile.get(), documents() + "/07032025101530_Hydrostatic.xlsx");
    EXPECT_EQ(readAll(form.urlFile.get()), "table");
}

}  // namespace
}  // namespace orrin
