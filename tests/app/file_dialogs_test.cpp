// The file and folder choosers (the report's folder, the imports' .xlsx
// file) through the real QFileDialog, answered by the keyboard: afterwards
// the window is active, the control that opened the chooser has the focus,
// and Tab and Escape work at once.
#include "app/ui/dialogs.h"
#include "app/ui/picked_files.h"
#include "app_test_support.h"
#include "file_dialog_answer.h"
#include "reports/report_saving.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace orrin {
namespace {

class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        window = test::makeWindow(900, 700);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        forgetFileDialogFolder();
    }
    void TearDown() override {
        DialogHost::closeAll();
        forgetFileDialogFolder();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    test::ScreenTestEnv env;
    std::unique_ptr<AppWindow> window;
};

TEST_F(FileDialogsTest, AfterAChooserTheOpenerHasTheFocusAndTheKeyboardWorks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString workbook = dir.filePath(QStringLiteral("Volume.xlsx"));
    {
        QFile f(workbook);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK");
    }
    struct Case {
        const char *name;
        std::function<QString(QWidget *opener)> choose;
        QString answer;
    };
    const std::vector<Case> cases = {
        {"report folder, cancelled", [](QWidget *) { return systemFolderChooser()(); }, QString()},
        {"report folder, chosen", [](QWidget *) { return systemFolderChooser()(); }, dir.path()},
        {"import file, cancelled", [](QWidget *o) { return pickXlsxFile(o); }, QString()},
        {"import file, chosen", [](QWidget *o) { return pickXlsxFile(o); }, workbook},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A dialog whose button opens the chooser, with a field after it.
        auto *d = new QDialog(window.get());
        auto *l = new QVBoxLayout(d);
        auto *button = new QPushButton(QStringLiteral("Choose"), d);
        auto *after = new QLineEdit(d);
        l->addWidget(button);
        l->addWidget(after);
        DialogHost::open(d);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), button);
        QString got = QStringLiteral("<not asked>");
        QObject::connect(button, &QPushButton::clicked, button, [&] { got = c.choose(button); });

        testing::FileDialogAnswer answer(c.answer);
        QTest::keyClick(button, Qt::Key_Space);  // blocks until the chooser is answered
        EXPECT_TRUE(answer.answered());
        EXPECT_TRUE(answer.sawModal());
        EXPECT_EQ(QDir::cleanPath(got).toStdString(), QDir::cleanPath(c.answer).toStdString());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_EQ(QApplication::activeWindow(), window.get());
        EXPECT_EQ(QApplication::focusWidget(), button);
        // Tab goes on inside the dialog, Escape closes it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(DialogHost::count(), 0);
    }
}

}  // namespace
}  // namespace orrin
