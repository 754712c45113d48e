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
#include <QVBoxLayout>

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
        EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(d->testAttribute(Qt::WA_TranslucentBackground));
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
        EXPECT_EQ(sheet->geometry().bottom(), window->geometry().bottom());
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

TEST_F(DialogSurfaceTest, APickerOpensBesideItsFieldNotOverIt) {
    auto window = test::makeWindow(900, 700);
    auto *field = new QLineEdit(window.get());
    field->setGeometry(100, 100, 300, 40);
    field->show();
    QDialog *d = makeDialog(nullptr);
    DialogHost::openNear(d, field);
    QCoreApplication::processEvents();
    const int m = DialogHost::kShadow;
    const QRect panel = d->frameGeometry().adjusted(m, m, -m, -m);
    const QRect fieldOnScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
    EXPECT_FALSE(panel.intersects(fieldOnScreen));
    EXPECT_GE(panel.top(), fieldOnScreen.bottom());  // room below: it opens below
}

}  // namespace
}  // namespace orrin
