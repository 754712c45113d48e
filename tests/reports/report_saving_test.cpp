/*
 * Checks how report PDFs are saved and where the file dialogs open, working on real files in
 * temporary folders. The first fixture passes saveReportPdf a scripted chooser in place of a
 * dialog, then judges the result by the returned path, the folder's contents and the last toast.
 * The second drives real QFileDialog windows through a timer that must be queued before the dialog
 * opens. Toasts, the documents and downloads folders and the remembered dialog folder outlive a
 * single test, so the fixtures reset them.
 */
#include <gtest/gtest.h>

#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/ui/overlays.h"
#include "core/clock.h"
#include "reports/report_saving.h"
#include "app/ui/picked_files.h"
#include "core/paths.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

namespace orrin {
namespace {

// Compared with the toast text as a whole, so any change to the wording shown to the user has to
// be made here too.
const QString kSaved = QStringLiteral("The file was successfully saved");

using testing::readAll;

// A parent folder holding the folder the user picks, so that a name escaping
// the picked folder would show up beside it.
class SaveReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("picked")));
        folder_ = QDir(root_.path()).filePath(QStringLiteral("picked"));
        // Several tests expect Toasts::last() to be empty, which a toast left by an earlier test
        // would spoil.
        Toasts::clearAll();
    }
    // The returned chooser captures the fixture by pointer, so it must not be called after the
    // test ends. The folder is captured by value; an empty one plays the user cancelling.
    FolderChooser answer(const QString &folder) {
        return [this, folder] {
            ++asked_;
            return folder;
        };
    }
    QStringList entries(const QString &dir) const {
        // Hidden entries are listed so that a stray dot-file is noticed too, and sorting by name
        // gives the comparisons a fixed order.
        return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    ScopedManualClock clock_;
    QTemporaryDir root_;
    QString folder_;
    int asked_ = 0;
    const QByteArray pdf_ = QByteArray("%PDF-1.4 report");
};

TEST_F(SaveReportPdfTest, WritesNameDotPdfInThePickedFolderAndShowsTheToast) {
    const QString path = saveReportPdf(QStringLiteral("oil_report_2024-05-01"), pdf_, answer(folder_));
    EXPECT_EQ(asked_, 1);
    EXPECT_EQ(path, QDir(folder_).filePath(QStringLiteral("oil_report_2024-05-01.pdf")));
    EXPECT_EQ(readAll(path), pdf_);
    EXPECT_EQ(Toasts::last(), kSaved);
    EXPECT_EQ(Toasts::lastKind(), MessageKind::Success);
}

TEST_F(SaveReportPdfTest, CancellingTheChooserWritesNothingAndSaysNothing) {
    EXPECT_TRUE(saveReportPdf(QStringLiteral("draft_survey_report_2024-05-01"), pdf_, answer(QString())).isEmpty());
    EXPECT_EQ(asked_, 1);
    EXPECT_TRUE(entries(folder_).isEmpty());
    EXPECT_TRUE(Toasts::last().isEmpty());
}

TEST_F(SaveReportPdfTest, NoBytesMeansNoChooser) {
    // The chooser would give a usable folder here, so a count of zero shows that the empty data is
    // caught before the user is asked anything.
    EXPECT_TRUE(saveReportPdf(QStringLiteral("draft_survey_report_2024-05-01"), QByteArray(), answer(folder_)).isEmpty());
    EXPECT_EQ(asked_, 0);
    EXPECT_TRUE(Toasts::last().isEmpty());
}

TEST_F(SaveReportPdfTest, TheSameNameSavedTwiceKeepsBothFiles) {
    const QString name = QStringLiteral("draft_survey_report_2024-05-01");
    const QString first = saveReportPdf(name, QByteArray("%PDF first"), answer(folder_));
    const QString second = saveReportPdf(name, QByteArray("%PDF second"), answer(folder_));
    // The numbered copy comes first because the names differ right after the date, where a space
    // sorts before a dot.
    EXPECT_EQ(entries(folder_), (QStringList{QStringLiteral("draft_survey_report_2024-05-01 (1).pdf"),
                                             QStringLiteral("draft_survey_report_2024-05-01.pdf")}));
    EXPECT_EQ(readAll(first), QByteArray("%PDF first"));
    EXPECT_EQ(readAll(second), QByteArray("%PDF second"));
    EXPECT_TRUE(second.endsWith(QStringLiteral("/draft_survey_report_2024-05-01 (1).pdf")));
}

TEST_F(SaveReportPdfTest, AFolderStandingWhereTheFileWouldGoIsLeftAlone) {
    // The name is taken by a directory, not a file, so the save has to count anything that exists
    // as a clash and move on to "report (1).pdf".
    QDir(folder_).mkdir(QStringLiteral("report.pdf"));
    const QString path = saveReportPdf(QStringLiteral("report"), pdf_, answer(folder_));
    EXPECT_TRUE(path.endsWith(QStringLiteral("/report (1).pdf")));
    EXPECT_TRUE(QFileInfo(QDir(folder_).filePath(QStringLiteral("report.pdf"))).isDir());
}

TEST_F(SaveReportPdfTest, AFailedWriteShowsNoToastAndKeepsWhatWasThere) {
    struct Case {
        const char *what;
        std::function<QString(const QString &folder)> prepare;  // returns the folder to pick
    };
    const Case cases[] = {
        {"picked folder does not exist", [](const QString &f) { return QDir(f).filePath(QStringLiteral("gone")); }},
        {"the picked folder is a file",
         [](const QString &f) {
             QFile file(QDir(f).filePath(QStringLiteral("plain-file")));
             file.open(QIODevice::WriteOnly);
             // The file stays on disk after the QFile closes, so the path handed back exists but
             // cannot hold a report.
             return file.fileName();
         }},
    };
    for (const Case &c : cases) {
        Toasts::clearAll();
        const QString folder = c.prepare(folder_);
        EXPECT_TRUE(saveReportPdf(QStringLiteral("report"), pdf_, answer(folder)).isEmpty()) << c.what;
        EXPECT_TRUE(Toasts::last().isEmpty()) << c.what;
    }
}

TEST_F(SaveReportPdfTest, AHostileNameCannotLeaveThePickedFolder) {
    const char *names[] = {
        "../../escaped",  "..",          "../",        "/etc/passwd", "sub/dir/name", "back\\slash\\..\\..\\x",
        "C:\\Windows\\x", "a:b*c?d\"e<f>g|h", "tab\tnew\nline", "trailing. ", "ballast_../_report_2024-05-01",
    };
    // Taken before any save, when only "picked" is there; a file written one level too high would
    // make the later comparison fail.
    const QStringList rootBefore = entries(root_.path());
    for (const char *raw : names) {
        const QString name = QString::fromUtf8(raw);
        const QString path = saveReportPdf(name, pdf_, answer(folder_));
        // Even a name such as "..", with nothing usable in it, must still produce a file. Stopping
        // here also keeps the checks below from running on an empty path.
        ASSERT_FALSE(path.isEmpty()) << raw;
        const QFileInfo info(path);
        EXPECT_EQ(info.absolutePath(), QFileInfo(folder_).absoluteFilePath()) << raw;
        EXPECT_TRUE(info.isFile()) << raw;
        EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".pdf"))) << raw;
        for (const char *bad : {"/", "\\", ":", "*", "?", "\"", "<", ">", "|", "\t", "\n"})
            EXPECT_FALSE(info.fileName().contains(QLatin1String(bad))) << raw;
        // This covers the join with the extension as well: if "trailing. " lost only its space,
        // adding ".pdf" would give "trailing..pdf" and fail.
        EXPECT_FALSE(info.fileName().contains(QStringLiteral(".."))) << raw;
    }
    EXPECT_EQ(entries(root_.path()), rootBefore);
    // Only plain files in the picked folder: no sub-folder was made.
    EXPECT_TRUE(QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(SaveReportPdfTest, AsksTheInstalledChooserWhenGivenNone) {
    {
        ScopedReportFolderChooser scoped(answer(folder_));
        EXPECT_FALSE(saveReportPdf(QStringLiteral("r"), pdf_).isEmpty());
        EXPECT_EQ(asked_, 1);
    }
    // The first scoped chooser is gone by now, so this one is installed alone. Both add to the
    // same counter, hence the total of 2 below.
    ScopedReportFolderChooser cancel(answer(QString()));
    EXPECT_TRUE(saveReportPdf(QStringLiteral("r2"), pdf_).isEmpty());
    EXPECT_EQ(asked_, 2);
}

// The system's file dialogs, answered by the test as a user would: where
// they open, what they offer, and that the next one opens where the last one
// ended.
class FileDialogStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("Documents")));
        ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("Downloads")));
        ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("elsewhere")));
        setDocumentsDir(QDir(home_.path()).filePath(QStringLiteral("Documents")));
        setDownloadsDir(QDir(home_.path()).filePath(QStringLiteral("Downloads")));
        // Without this, a folder remembered by an earlier test would be used instead of the
        // starting folders set above.
        forgetFileDialogFolder();
    }
    void TearDown() override {
        // The paths set in SetUp lie inside home_, which is deleted with the fixture, so they must
        // not stay in force for later tests.
        setDocumentsDir(QString());
        setDownloadsDir(QString());
        forgetFileDialogFolder();
    }
    QString path(const QString &name) const { return QDir(home_.path()).filePath(name); }

    // Answers the next file dialog: notes where it opened and what it filters,
    // then picks `answer` (empty: cancels).
    void answerNextDialog(const QString &answer) {
        // The pick blocks in the dialog's own event loop, and the zero timer fires from there.
        // Call this before the pick, once per dialog.
        QTimer::singleShot(0, [this, answer] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            // Read before answering, since choosing a folder below changes the dialog's directory.
            openedIn_ = QDir(dialog->directory()).absolutePath();
            filters_ = dialog->nameFilters();
            if (answer.isEmpty()) {
                dialog->reject();
                return;
            }
            // A folder dialog is answered by moving into the folder and accepting it; a file
            // dialog needs the file itself selected.
            if (dialog->fileMode() == QFileDialog::Directory)
                dialog->setDirectory(answer);
            else
                dialog->selectFile(answer);
            // QFileDialog makes accept() protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    QTemporaryDir home_;
    QString openedIn_;
    QStringList filters_;
};

TEST_F(FileDialogStartTest, WorkbookPickOpensInDownloadsFiltersXlsxThenFollowsTheLastFolder) {
    const QString workbook = path(QStringLiteral("elsewhere/Hydrostatic.xlsx"));
    testing::writeFile(workbook, "x");
    answerNextDialog(workbook);
    EXPECT_EQ(QFileInfo(pickXlsxFile()).absoluteFilePath(), QFileInfo(workbook).absoluteFilePath());
    EXPECT_EQ(openedIn_, QDir(downloadsDir()).absolutePath());
    // Must hold before filters_[0] is read.
    ASSERT_EQ(filters_.size(), 1);
    EXPECT_TRUE(filters_[0].contains(QStringLiteral("*.xlsx")));
    // The next one opens where the file was found; a cancel keeps that folder.
    answerNextDialog(QString());
    EXPECT_EQ(pickXlsxFile(), QString());
    EXPECT_EQ(openedIn_, QDir(path(QStringLiteral("elsewhere"))).absolutePath());
    // A second cancel is needed: the previous dialog opened before its own cancel, so only this
    // one shows that cancelling left the folder alone.
    answerNextDialog(QString());
    pickXlsxFile();
    EXPECT_EQ(openedIn_, QDir(path(QStringLiteral("elsewhere"))).absolutePath());
}

TEST_F(FileDialogStartTest, ReportFolderChooserOpensInDocumentsThenInTheLastFolder) {
    answerNextDialog(path(QStringLiteral("elsewhere")));
    // The first call makes the chooser and the second runs it. Each pick makes a new one, so the
    // last folder has to be remembered outside it.
    EXPECT_EQ(QDir(systemFolderChooser()()).absolutePath(), QDir(path(QStringLiteral("elsewhere"))).absolutePath());
    EXPECT_EQ(openedIn_, QDir(documentsDir()).absolutePath());
    answerNextDialog(QString());
    EXPECT_EQ(systemFolderChooser()(), QString());
    EXPECT_EQ(openedIn_, QDir(path(QStringLiteral("elsewhere"))).absolutePath());
}

TEST_F(FileDialogStartTest, ARemovedLastFolderFallsBack) {
    // "gone" is never created, so the remembered folder does not exist and the fallback passed in
    // must come back.
    rememberFileDialogFolder(path(QStringLiteral("gone/file.xlsx")));
    EXPECT_EQ(fileDialogFolder(downloadsDir()), downloadsDir());
}

}  // namespace
}  // namespace orrin
