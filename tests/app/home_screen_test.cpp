#include "app/app_pages.h"
#include "app/calculator_pages.h"
#include "app/controls/icon_font.h"
#include "app/controls/layout_controller.h"
#include "app/controls/menu_tile.h"
#include "app/feedback_screen.h"
#include "app/home_screen.h"
#include "app/main_controller.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/update_controller.h"
#include "app/ui/overlays.h"
#include "app/ui/controller_registry.h"
#include "app_test_support.h"
#include "core/clock.h"
#include "data/settings_service.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <array>
#include <QPainter>
#include <QTest>
#include <QToolButton>

namespace orrin {

// A module's own page, registered in place of a placeholder.
class DraftSurveyShipListScreen : public CalculatorPage {
    Q_OBJECT
public:
    DraftSurveyShipListScreen() : CalculatorPage(QStringLiteral("Module page")) {}
};

namespace {

// Answers at once, without the network.
class FakeInternetCheck : public InternetCheckService {
public:
    explicit FakeInternetCheck(bool answer, int *asked) : answer_(answer), asked_(asked) {}
    void isConnected(QObject *, std::function<void(bool)> done) override {
        ++*asked_;
        done(answer_);
    }

private:
    bool answer_;
    int *asked_;
};

const char *const kEnglishTitles[] = {
    "Draft Survey\nCalculator", "Cargo Trimming\nCalculator", "Ballast\nCalculator", "Oil\nCalculator",
    "ETA\nCalculator",          "Stowage\nPlan",              "Slip\nCalculator",    "Interpolation\nCalculator",
    "Unit\nConverter",          "List\nCalculator",           "Humidity\nCalculator", "ME Power\nCalculator",
    "Squat & UKC\nCalculator",  "Draft & GM\nChange Calculator"};

class HomeScreenTest : public ::testing::Test {
protected:
    test::ScreenTestEnv env;
    ScopedManualClock clock;
    std::unique_ptr<AppWindow> window;
    int asked = 0;

    HomeScreen *openHome(int width = 1280, int height = 800) {
        window = test::makeWindow(width, height);
        window->navigator()->setRoutes(appPages());
        window->navigator()->toNamed("/main");
        auto *home = qobject_cast<HomeScreen *>(window->navigator()->currentPage());
        home->controller()->setInternetCheck(std::make_unique<FakeInternetCheck>(true, &asked));
        return home;
    }
    HomeScreen *openReadyHome(int width = 1280, int height = 800) {
        HomeScreen *home = openHome(width, height);
        clock->advance(MainController::kReadyDelayMs);
        QApplication::processEvents();
        return home;
    }
    void TearDown() override {
        setPageFactory("DraftSurveyShipListScreen", {});
        window.reset();
        QApplication::processEvents();
    }
};

TEST_F(HomeScreenTest, ShowsOnlyTheWaitingIndicatorForTwoSeconds) {
    HomeScreen *home = openHome();
    clock->advance(1999);
    EXPECT_FALSE(home->isShowingReady());
    ASSERT_NE(home->waitingIndicator(), nullptr);
    EXPECT_TRUE(home->waitingIndicator()->isVisible());
    EXPECT_EQ(home->appBar(), nullptr);
    EXPECT_TRUE(home->findChildren<MenuTile *>().isEmpty());
    EXPECT_EQ(asked, 0);
    clock->advance(1);
    EXPECT_TRUE(home->isShowingReady());
    ASSERT_NE(home->appBar(), nullptr);
    EXPECT_EQ(home->menuTiles().size(), 14);
    // The reachability check starts once the page is ready.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(home->controller()->internetAvailable.get());
}

TEST_F(HomeScreenTest, FourteenTilesInOrderWithTheirTitles) {
    HomeScreen *home = openReadyHome();
    const QList<MenuTile *> tiles = home->menuTiles();
    ASSERT_EQ(tiles.size(), 14);
    const QStringList pages = calculatorPageNames();
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tiles[i]->title(), QString::fromUtf8(kEnglishTitles[i]));
        EXPECT_EQ(tiles[i]->imagePath(), "assets/images/icons/" + QString::fromLatin1(HomeScreen::tiles()[i].icon));
        EXPECT_EQ(tiles[i]->property("pageName").toString(), pages[i]);
    }
    // Rows of five, five and four, in order.
    for (int i = 0; i < 14; ++i) {
        const int row = i < 5 ? 1 : i < 10 ? 2 : 3;
        EXPECT_EQ(tiles[i]->parentWidget()->objectName(), QStringLiteral("tileRow%1").arg(row));
    }
    EXPECT_EQ(home->descriptionLabel()->text(), HomeScreen::descriptionText());
    EXPECT_EQ(home->versionLabel()->text(), "Solvan " + loadVersionLabel());
    EXPECT_TRUE(loadVersionLabel().startsWith("v. "));
    EXPECT_TRUE(home->updateButtonSlot()->isHidden());
}

TEST_F(HomeScreenTest, InRussianTheTitlesComeFromTheRussianMap) {
    test::installLocale("ru_RU");
    HomeScreen *home = openReadyHome();
    const TranslationMap ru = russianTranslations();
    const QList<MenuTile *> tiles = home->menuTiles();
    ASSERT_EQ(tiles.size(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(tiles[i]->title(), ru.value(QString::fromLatin1(HomeScreen::tiles()[i].titleKey)));
    EXPECT_EQ(home->descriptionLabel()->text(), HomeScreen::descriptionText());
    // The pages behind the tiles speak Russian too.
    QTest::mouseClick(tiles[2], Qt::LeftButton);
    auto *page = qobject_cast<CalculatorPage *>(window->navigator()->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), QString::fromUtf8("Выберите корабль"));
}

TEST_F(HomeScreenTest, EachTileOpensItsPageOnceAndBackReturnsHome) {
    HomeScreen *home = openReadyHome();
    Navigator *nav = window->navigator();
    const QList<MenuTile *> tiles = home->menuTiles();
    for (MenuTile *tile : tiles) {
        const QString route = "/" + tile->property("pageName").toString();
        SCOPED_TRACE(route.toStdString());
        QTest::mouseClick(tile, Qt::LeftButton);
        EXPECT_EQ(nav->history(), QStringList({"/main", route}));
        tile->click();  // a second tap while the page is current
        EXPECT_EQ(nav->history(), QStringList({"/main", route}));
        auto *page = qobject_cast<CalculatorPage *>(nav->currentPage());
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->title().isEmpty());
        EXPECT_NE(ControllerRegistry::instance().find<LayoutController>(), nullptr);
        QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
        EXPECT_EQ(nav->history(), QStringList({"/main"}));
    }
    // The home page's own LayoutController stays registered.
    EXPECT_EQ(ControllerRegistry::instance().find<LayoutController>()->maxContentWidth(), 1170);
}

TEST_F(HomeScreenTest, AModulePageReplacesThePlaceholder) {
    registerPageType<DraftSurveyShipListScreen>();
    HomeScreen *home = openReadyHome();
    QTest::mouseClick(home->menuTiles()[0], Qt::LeftButton);
    auto *page = qobject_cast<DraftSurveyShipListScreen *>(window->navigator()->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window->navigator()->currentRoute(), "/DraftSurveyShipListScreen");
}

TEST_F(HomeScreenTest, TheThemeButtonTogglesTheThemeAndItsGlyph) {
    HomeScreen *home = openReadyHome();
    QToolButton *button = home->themeButton();
    ASSERT_FALSE(AppThemes::isDark());
    EXPECT_EQ(button->text(), Glyphs::lightMode.text());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(AppThemes::isDark());
    EXPECT_EQ(button->text(), Glyphs::darkMode.text());
    EXPECT_EQ(SettingsService().read("isDarkMode"), QJsonValue(true));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(AppThemes::isDark());
    EXPECT_EQ(button->text(), Glyphs::lightMode.text());
    EXPECT_EQ(SettingsService().read("isDarkMode"), QJsonValue(false));
}

TEST_F(HomeScreenTest, AtStartInADarkSystemTheGlyphIsTheDarkOne) {
    AppThemes::instance().setSystemDark(true);
    HomeScreen *home = openReadyHome();
    EXPECT_EQ(home->themeButton()->text(), Glyphs::darkMode.text());
}

// The update button appears about 5 s after the start, once the check finds
// a newer version: the buttons beside it stay where they were, so that a
// click aimed at one of them still lands on it.
TEST_F(HomeScreenTest, TheAppBarButtonsStayInPlaceWhenTheUpdateButtonAppears) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        HomeScreen *home = openReadyHome();
        QApplication::processEvents();
        auto *update = ControllerRegistry::instance().find<UpdateController>();
        ASSERT_NE(update, nullptr);
        ASSERT_FALSE(home->updateButtonSlot()->isVisible());
        const QPoint theme = home->themeButton()->mapTo(home, QPoint(0, 0));
        const QPoint feedback = home->feedbackButton()->mapTo(home, QPoint(0, 0));
        update->updateAvailable.set(true);
        QApplication::processEvents();
        ASSERT_TRUE(home->updateButtonSlot()->isVisible());
        EXPECT_EQ(home->themeButton()->mapTo(home, QPoint(0, 0)), theme);
        EXPECT_EQ(home->feedbackButton()->mapTo(home, QPoint(0, 0)), feedback);
        // The update button stands right of them, inside the bar.
        const QRect slot(home->updateButtonSlot()->mapTo(home, QPoint(0, 0)), home->updateButtonSlot()->size());
        EXPECT_GT(slot.left(), feedback.x() + home->feedbackButton()->width());
        EXPECT_LE(slot.right(), home->width());
        update->updateAvailable.set(false);
        window.reset();
        QApplication::processEvents();
        ControllerRegistry::instance().clear();
    }
}

// A toast (the update's "Update cancelled", an error) stands apart from the
// app bar: below it, never drawn over its blue.
TEST_F(HomeScreenTest, AToastStandsBelowTheAppBar) {
    HomeScreen *home = openReadyHome();
    Toasts::info(QStringLiteral("Update cancelled"));
    Toasts::info(QStringLiteral("Update error: the server sent nothing for 30 seconds"));
    QApplication::processEvents();
    const QRect bar(home->appBar()->mapTo(window.get(), QPoint(0, 0)), home->appBar()->size());
    const QList<QWidget *> toasts = window->findChildren<QWidget *>(QStringLiteral("toast"));
    ASSERT_EQ(toasts.size(), 2);
    for (QWidget *toast : toasts) {
        SCOPED_TRACE(toast->findChild<QLabel *>()->text().toStdString());
        const QRect r(toast->mapTo(window.get(), QPoint(0, 0)), toast->size());
        EXPECT_TRUE(toast->isVisible());
        EXPECT_FALSE(r.intersects(bar)) << r.top() << " under a bar ending at " << bar.bottom();
        EXPECT_GE(r.top(), bar.bottom() + 8);
    }
    Toasts::clearAll();
}

TEST_F(HomeScreenTest, TheFeedbackButtonOpensTheFeedbackPage) {
    HomeScreen *home = openReadyHome();
    QTest::mouseClick(home->feedbackButton(), Qt::LeftButton);
    auto *page = qobject_cast<FeedbackScreen *>(window->navigator()->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "Feedback");
    EXPECT_EQ(page->contentWidth(), 1070);
    QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
    EXPECT_EQ(window->navigator()->history(), QStringList({"/main"}));
}

TEST_F(HomeScreenTest, TheContentBoxNarrowsWithTheWindowAndTheRowsWrap) {
    HomeScreen *home = openReadyHome(1280, 800);
    QWidget *box = home->findChild<QWidget *>("homeContent");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 1170);
    window->resize(480, 800);
    QApplication::processEvents();
    EXPECT_LE(box->width(), 480);
    // Every tile stays inside the box.
    for (MenuTile *tile : home->menuTiles()) {
        const QRect r(tile->mapTo(box, QPoint(0, 0)), tile->size());
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), box->width());
    }
}

TEST_F(HomeScreenTest, TheBackgroundCoversThePageCentredAtEverySize) {
    const QImage picture(QStringLiteral(":/assets/images/bg/main-bg.png"));
    ASSERT_FALSE(picture.isNull());
    HomeScreen *home = openReadyHome(1280, 800);
    QWidget *background = home->findChild<QWidget *>("homeBackground");
    ASSERT_NE(background, nullptr);
    // Wider, narrower and lower than the picture's proportions, and back.
    for (const QSize window : {QSize(1280, 800), QSize(480, 800), QSize(1600, 600), QSize(1280, 800)}) {
        this->window->resize(window);
        QApplication::processEvents();
        const QSize size = background->size();
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        const QImage shown = background->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), size);
        const QSize scaled = picture.size().scaled(size, Qt::KeepAspectRatioByExpanding);
        // The picture is partly transparent over the page's white.
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            p.drawImage(QPoint(0, 0), picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                        QRect((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
                              size.width(), size.height()));
        }
        // Blocks at the left corners, where neither a tile nor the scroll
        // bar lies over the picture: the same colours on average.
        auto mean = [](const QImage &image, const QRect &block) {
            double r = 0, g = 0, b = 0;
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    r += c.red(), g += c.green(), b += c.blue();
                }
            const double n = double(block.width()) * block.height();
            return std::array<double, 3>{r / n, g / n, b / n};
        };
        for (const QRect block : {QRect(2, 2, 12, 24), QRect(2, size.height() - 26, 12, 24)}) {
            const auto got = mean(shown, block), want = mean(expected, block);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(got[std::size_t(i)], want[std::size_t(i)], 4.0) << "block at " << block.y() << ", channel " << i;
        }
    }
}

}  // namespace
}  // namespace orrin

#include "home_screen_test.moc"
