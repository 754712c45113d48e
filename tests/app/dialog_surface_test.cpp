// The surface DialogHost gives dialogs and bottom sheets: a rounded panel
// with an edge and a shadow in the theme's colour, over a scrim that dims
// the window while a dialog is open, in both themes.
#include "app/theme/app_themes.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "app/theme/app_colors.h"

namespace orrin {
namespace {

class DialogSurfaceTest : public ::testing::Test {
protected:
    void TearDown() override {
        DialogHost::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppThemes::instance().setMode(ThemeMode::Light);
    }
    static QDialog *makeDialog(QWidget *parent) {
        auto *d = new QDialog(parent);
        d->setObjectName(QStringLiteral("probeDialog"));
        d->setStyleSheet(QStringLiteral("QDialog#probeDialog { background: #00FF00; }"));  // hidden by the panel
        auto *l = new QVBoxLayout(d);
        l->setContentsMargins(16, 16, 16, 16);
        l->addWidget(new QLabel(QStringLiteral("Delete data"), d));
        l->addWidget(new QLineEdit(d));
        d->resize(360, 200);
        return d;
    }
    static QImage shot(QWidget *w) {
        QCoreApplication::processEvents();
        return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static bool near(QColor a, QColor b, int tolerance = 24) {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    }
    test::ScreenTestEnv env;
};

TEST_F(DialogSurfaceTest, DialogIsARoundedEdgedPanelOverAScrimInBothThemes) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        auto window = test::makeWindow(900, 700);
        QDialog *d = makeDialog(window.get());
        DialogHost::open(d);
        // Inside the window, never a window of its own (a see-through window
        // shows black where no compositor runs).
        EXPECT_FALSE(d->isWindow());
        EXPECT_EQ(d->parentWidget(), window.get());
        EXPECT_FALSE(d->testAttribute(Qt::WA_TranslucentBackground));
        // The layout keeps its margins inside the panel.
        EXPECT_EQ(d->layout()->contentsMargins().left(), 16 + DialogHost::kShadow);

        const QImage img = shot(d);
        const int m = DialogHost::kShadow;
        // Outside the panel: see-through (at most the shadow), also at a rounded corner.
        EXPECT_LT(qAlpha(img.pixel(0, 0)), 40);
        EXPECT_LT(qAlpha(img.pixel(m + 2, m + 2)), 200);
        // The edge along the top, the surface inside, never the dialog's own green.
        const QColor edge = img.pixelColor(img.width() / 2, m);
        EXPECT_TRUE(near(edge, DialogHost::edgeColor(), 40)) << edge.name().toStdString();
        const QColor inside = img.pixelColor(m + 4, img.height() / 2);
        EXPECT_TRUE(near(inside, DialogHost::surfaceColor(), 8)) << inside.name().toStdString();
        EXPECT_NE(DialogHost::edgeColor(), DialogHost::surfaceColor());

        // The window below is dimmed, under the overlay host.
        QWidget *scrim = DialogHost::scrim(window.get());
        ASSERT_TRUE(scrim);
        EXPECT_EQ(scrim->geometry(), window->rect());
        const QColor dimmed = shot(window.get()).pixelColor(450, 650);
        const QColor page = AppThemes::current().background;
        EXPECT_LT(dimmed.lightness(), page.lightness() - 20) << dimmed.name().toStdString();
        DialogHost::closeTop();
        QCoreApplication::processEvents();
        EXPECT_EQ(DialogHost::scrim(window.get()), nullptr);
    }
}

TEST_F(DialogSurfaceTest, SheetRoundsItsTopCornersAndSitsOnTheBottomEdge) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        auto window = test::makeWindow(900, 700);
        QDialog *sheet = makeDialog(window.get());
        DialogHost::openSheet(sheet);
        EXPECT_FALSE(sheet->isWindow());
        EXPECT_EQ(sheet->geometry().bottom(), window->rect().bottom());
        EXPECT_EQ(sheet->width(), 900);
        const QImage img = shot(sheet);
        const int m = DialogHost::kShadow;
        EXPECT_LT(qAlpha(img.pixel(1, m + 1)), 200);  // top-left corner rounded off
        const QColor bottomLeft = img.pixelColor(1, img.height() - 2);
        EXPECT_TRUE(near(bottomLeft, DialogHost::surfaceColor(), 8)) << bottomLeft.name().toStdString();
        EXPECT_TRUE(DialogHost::scrim(window.get()));
        DialogHost::closeTop();
    }
}
// What a user meets around an open dialog: the whole window dimmed, clicks
// on the page taken by the scrim, toasts above the dialog, the focus inside
// it and back at the opener once it closes.
TEST_F(DialogSurfaceTest, TheScrimCoversTheWholeWindowAndTakesItsClicks) {
    auto window = test::makeWindow(900, 700);
    // A button laid straight on the window, as the add buttons float.
    auto *under = new QPushButton(QStringLiteral("Add"), window.get());
    under->setGeometry(800, 600, 80, 80);
    under->show();
    int clicks = 0;
    QObject::connect(under, &QPushButton::clicked, [&] { ++clicks; });
    QDialog *d = makeDialog(window.get());
    DialogHost::open(d);
    QCoreApplication::processEvents();
    const QImage img = shot(window.get());
    // Dimmed at every corner and over the button, the app bar's place too.
    for (const QPoint &at : {QPoint(2, 2), QPoint(897, 2), QPoint(2, 697), QPoint(840, 640)}) {
        const QColor c = img.pixelColor(at);
        EXPECT_LT(c.lightness(), 200) << at.x() << "," << at.y() << " " << c.name().toStdString();
    }
    // A click where the button lies reaches the scrim, not the button.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(840, 640));
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(DialogHost::count(), 1);
    // No see-through window anywhere.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->testAttribute(Qt::WA_TranslucentBackground)) << w->metaObject()->className();
    DialogHost::closeTop();
    QCoreApplication::processEvents();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(840, 640));
    EXPECT_EQ(clicks, 1);
}

// A control of the window raised once a dialog is open (a page lifting its
// floating button, a bar brought forward) still lies under the scrim: dimmed,
// its clicks taken, under a sheet and under a centred dialog alike.
TEST_F(DialogSurfaceTest, AControlRaisedWhileADialogIsOpenStaysUnderTheScrim) {
    auto window = test::makeWindow(1400, 900);
    auto *floating = new QPushButton(window.get());
    floating->setStyleSheet(QStringLiteral("QPushButton { background: #1D64C2; border: none; }"));
    floating->setGeometry(1320, 820, 56, 56);
    floating->show();
    int clicks = 0;
    QObject::connect(floating, &QPushButton::clicked, [&] { ++clicks; });
    const QPoint centre = floating->geometry().center();
    const QColor bright = shot(window.get()).pixelColor(centre);
    for (bool sheet : {true, false}) {
        SCOPED_TRACE(sheet ? "sheet" : "dialog");
        QDialog *d = makeDialog(window.get());
        if (sheet) DialogHost::openSheet(d);
        else DialogHost::open(d);
        QCoreApplication::processEvents();
        floating->raise();
        const QColor seen = shot(window.get()).pixelColor(centre);
        EXPECT_LT(seen.lightness(), bright.lightness() - 20) << seen.name().toStdString();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(DialogHost::top(), d);
        DialogHost::closeTop();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shot(window.get()).pixelColor(centre), bright);
}

TEST_F(DialogSurfaceTest, AToastStandsAboveEveryDialogAndSheet) {
    auto window = test::makeWindow(900, 700);
    Toasts::error(QStringLiteral("All fields must be filled in!"));
    QDialog *sheet = makeDialog(window.get());
    sheet->resize(900, 690);  // reaches over the toast's place
    DialogHost::openSheet(sheet);
    QDialog *d = makeDialog(window.get());
    d->resize(880, 680);
    DialogHost::open(d);
    QCoreApplication::processEvents();
    auto *toast = window->findChild<QWidget *>(QStringLiteral("toast"));
    ASSERT_TRUE(toast);
    ASSERT_TRUE(toast->isVisible());
    const QPoint at = toast->mapTo(window.get(), QPoint(6, toast->height() / 2));
    const QColor c = shot(window.get()).pixelColor(at);
    EXPECT_TRUE(near(c, AppColors::errorRed, 12)) << c.name().toStdString();
    Toasts::clearAll();
}

TEST_F(DialogSurfaceTest, FocusGoesInStaysInsideAndReturnsToTheOpener) {
    auto window = test::makeWindow(900, 700);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *opener = new QLineEdit(window.get());
    opener->setObjectName(QStringLiteral("opener"));
    opener->setGeometry(10, 10, 200, 30);
    opener->show();
    auto *after = new QLineEdit(window.get());  // next on the page
    after->setGeometry(10, 50, 200, 30);
    after->show();
    opener->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), opener);

    QDialog *d = makeDialog(window.get());
    auto *second = new QLineEdit(d);
    d->layout()->addWidget(second);
    DialogHost::open(d);
    QCoreApplication::processEvents();
    QWidget *first = d->findChildren<QLineEdit *>().first();
    EXPECT_EQ(QApplication::focusWidget(), first);
    // Tab and Backtab circle inside the dialog, never onto the page.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(d->isAncestorOf(QApplication::focusWidget())) << i;
    }
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_TRUE(d->isAncestorOf(QApplication::focusWidget())) << i;
    }
    // Escape closes it; the focus is back where it was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), opener);
}

TEST_F(DialogSurfaceTest, APickerOpensCentredOverItsDialogInsideTheWindow) {
    for (const QSize &size : {QSize(900, 700), QSize(400, 360)}) {
        SCOPED_TRACE(size.width());
        auto window = test::makeWindow(size.width(), size.height());
        QDialog *owner = makeDialog(window.get());
        auto *field = new QLineEdit(owner);
        owner->layout()->addWidget(field);
        DialogHost::open(owner);
        QDialog *picker = makeDialog(owner);
        picker->resize(300, 260);
        DialogHost::openNear(picker, field);
        QCoreApplication::processEvents();
        EXPECT_EQ(DialogHost::top(), picker);
        EXPECT_EQ(picker->parentWidget(), window.get());
        EXPECT_TRUE(window->rect().contains(picker->geometry())) << picker->geometry().x() << "," << picker->geometry().y();
        EXPECT_LE((picker->geometry().center() - owner->geometry().center()).manhattanLength(), 2);
        // The dialog below is dimmed with the page; the picker sits over the scrim.
        QWidget *scrim = DialogHost::scrim(window.get());
        ASSERT_TRUE(scrim);
        const QList<QObject *> order = window->children();
        EXPECT_LT(order.indexOf(owner), order.indexOf(scrim));
        EXPECT_LT(order.indexOf(scrim), order.indexOf(picker));
        // Closing the owner takes its picker along.
        DialogHost::closeAll();
        QCoreApplication::processEvents();
        EXPECT_EQ(DialogHost::count(), 0);
    }
}

}  // namespace
}  // namespace orrin
