// The ballast report dialog ("Download PDF Report", the most fields of the
// report dialogs) in small windows: 600x380, and 784x452 (a 1568x904 screen
// at a scale factor of 2; the ctest entry ReportDialogFitTest.AtScale2 runs them
// with QT_SCALE_FACTOR=2 too). Its title and its button stay inside the
// window, every field is reached by Tab and shown whole, and the refusal
// toast keeps off the title. With ORRIN_SCREENSHOT_DIR set, pictures of the
// dialog and of its date and time pickers in these windows are written there.
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/theme/app_themes.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "modules/tanks/ballast_tank_list_screen.h"
#include "tank_pages_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace orrin {
namespace {

constexpr qint64 kAurora = 2032025101530000;

// The part of `w` the user sees: its rect cut by every parent up to its
// window, in the window's coordinates.
QRect seenRect(QWidget *w) {
    QWidget *window = w->window();
    QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return seen & window->rect();
}
QRect rectIn(QWidget *w, QWidget *window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

class ReportDialogFitTest : public test::TankPagesTest {
protected:
    BallastTankReportDialog *openDialog(const QSize &window) {
        if (!list_) {
            new OverlayHost(window_.get());  // the toasts, as in the application's window
            storeBallastShip("k1", kAurora, "Aurora");
            storeBallastTank("t1", 11, kAurora, "FPT", 100.0);
            list_ = nav()->open<BallastTankListScreen>(kAurora);
            settle();
        }
        window_->resize(window);
        settle();
        click(list_->reportButton());
        settle();
        return qobject_cast<BallastTankReportDialog *>(DialogHost::top());
    }
    BallastTankListScreen *list_ = nullptr;
    static QString sizeName(const QSize &s) {
        return QStringLiteral("%1x%2_scale%3").arg(s.width()).arg(s.height()).arg(qApp->devicePixelRatio());
    }
};

const QSize kSmallWindows[] = {QSize(600, 380), QSize(784, 452)};

TEST_F(ReportDialogFitTest, EveryFieldIsReachedAndTheTitleAndButtonStayInside) {
    for (const QSize &size : kSmallWindows) {
        SCOPED_TRACE(sizeName(size).toStdString());
        BallastTankReportDialog *dialog = openDialog(size);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(window_->rect().contains(dialog->geometry()));
        auto *title = dialog->findChild<QLabel *>(QStringLiteral("reportDialogTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(seenRect(title), rectIn(title, window_.get()));
        ColoredButton *download = dialog->downloadButton();
        EXPECT_EQ(seenRect(download), rectIn(download, window_.get()));
        // Tab from the first field: each one in turn is shown whole and at
        // its full height, and so is the button, which stays where it was.
        const QRect buttonAt = rectIn(download, window_.get());
        const std::vector<AppInputField *> fields = {dialog->dateField(), dialog->timeField(), dialog->portField()};
        dialog->dateField()->lineEdit()->setFocus();
        for (AppInputField *f : fields) {
            SCOPED_TRACE(f->label().toStdString());
            QCoreApplication::processEvents();
            EXPECT_TRUE(f->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(seenRect(f), rectIn(f, window_.get()));
            EXPECT_GE(f->height(), f->sizeHint().height());
            EXPECT_EQ(seenRect(title), rectIn(title, window_.get()));
            EXPECT_EQ(rectIn(download, window_.get()), buttonAt);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(QApplication::focusWidget(), download);
        DialogHost::closeAll();
        settle();
    }
}

// Also a toast already up when the dialog opens, and back at the top of the
// window once the dialog has closed.
TEST_F(ReportDialogFitTest, TheRefusalToastKeepsOffTheTitle) {
    for (const QSize &size : kSmallWindows) {
        SCOPED_TRACE(sizeName(size).toStdString());
        BallastTankReportDialog *dialog = openDialog(size);
        ASSERT_NE(dialog, nullptr);
        click(dialog->downloadButton());  // nothing filled in
        ASSERT_EQ(Toasts::showing(), QStringList{"All fields must be filled in!"});
        auto *toast = window_->findChild<QWidget *>(QStringLiteral("toast"));
        ASSERT_NE(toast, nullptr);
        ASSERT_TRUE(toast->isVisible());
        auto *title = dialog->findChild<QLabel *>(QStringLiteral("reportDialogTitle"));
        ASSERT_NE(title, nullptr);
        const QRect toastAt = rectIn(toast, window_.get());
        EXPECT_TRUE(window_->rect().contains(toastAt));
        EXPECT_FALSE(toastAt.intersects(rectIn(title, window_.get())));
        test::TankPagesTest::snap(dialog, QStringLiteral("report_dialog_toast_") + sizeName(size));
        // The dialog closes while the toast shows: the toast goes back to the
        // top of the window, under its 56-pixel bar; the dialog opens again:
        // it moves off the title.
        const int top = 56 + 12;
        DialogHost::closeAll();
        settle();
        ASSERT_TRUE(toast->isVisible());
        EXPECT_EQ(toast->y(), top);
        click(list_->reportButton());
        settle();
        dialog = qobject_cast<BallastTankReportDialog *>(DialogHost::top());
        ASSERT_NE(dialog, nullptr);
        title = dialog->findChild<QLabel *>(QStringLiteral("reportDialogTitle"));
        ASSERT_TRUE(toast->isVisible());
        EXPECT_FALSE(rectIn(toast, window_.get()).intersects(rectIn(title, window_.get())));
        Toasts::clearAll();
        DialogHost::closeAll();
        settle();
    }
}

TEST_F(ReportDialogFitTest, Screenshots) {
    if (qEnvironmentVariableIsEmpty("ORRIN_SCREENSHOT_DIR")) GTEST_SKIP() << "ORRIN_SCREENSHOT_DIR not set";
    loadApplicationFonts();
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        AppThemes::instance().setMode(mode);
        AppThemes::instance().apply();
        const QString theme = mode == ThemeMode::Dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        for (const QSize &size : kSmallWindows) {
            BallastTankReportDialog *dialog = openDialog(size);
            ASSERT_NE(dialog, nullptr);
            snap(dialog, QStringLiteral("report_dialog_") + sizeName(size) + theme);
            click(dialog->dateField()->lineEdit());  // the date picker over it
            snap(DialogHost::top(), QStringLiteral("report_date_picker_") + sizeName(size) + theme);
            DialogHost::closeTop();
            settle();
            click(dialog->timeField()->lineEdit());  // the time picker over it
            snap(DialogHost::top(), QStringLiteral("report_time_picker_") + sizeName(size) + theme);
            DialogHost::closeAll();
            settle();
        }
    }
    AppThemes::instance().setMode(ThemeMode::Light);
    AppThemes::instance().apply();
}

}  // namespace
}  // namespace orrin
