/*
 * Opens the home screen in a test window under a clock moved by hand, and checks its tiles, app
 * bar, texts and background as well as its answers to clicks, keys and resizes. The fixture sets
 * the routes and goes to "/main"; the page then waits until the clock has advanced by the ready
 * delay, which openReadyHome() does. Theme, page factories and the controller registry are shared
 * by the process, while window, clock and counter belong to one test. Tests that open several
 * windows in a loop destroy the current one before the next pass.
 */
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
#include "accessible_texts.h"
#include "app_test_support.h"
#include "core/clock.h"
#include "data/settings_service.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QAccessible>
#include <QLabel>
#include <array>
#include <QPainter>
#include <QTest>
#include <QScrollArea>
#include <QToolButton>
#include "tab_walk.h"

namespace orrin {

// A module's own page, registered in place of a placeholder.
class DraftSurveyShipListScreen : public CalculatorPage {
    Q_OBJECT
public:
    // The class name has to equal the page name behind the first tile: the route
    // "/DraftSurveyShipListScreen" and the factory removed in TearDown both use it.
    DraftSurveyShipListScreen() : CalculatorPage(QStringLiteral("Module page")) {}
};

namespace {

// Answers at once, without the network.
class FakeInternetCheck : public InternetCheckService {
public:
    // The counter stays with the caller and has to outlive this object, since every question
    // writes through the pointer.
    explicit FakeInternetCheck(bool answer, int *asked) : answer_(answer), asked_(asked) {}
    // The context object is ignored: `done` runs before this call returns, so the asker cannot be
    // gone by then.
    void isConnected(QObject *, std::function<void(bool)> done) override {
        ++*asked_;
        done(answer_);
    }

private:
    bool answer_;
    int *asked_;
};

// Index i here belongs to the same tile as entry i of HomeScreen::tiles() and of
// calculatorPageNames(), so a reordering has to be made in all three. The line break is part of
// the title.
const char *const kEnglishTitles[] = {
    "Draft Survey\nCalculator", "Cargo Trimming\nCalculator", "Ballast\nCalculator", "Oil\nCalculator",
    "ETA\nCalculator",          "Stowage\nPlan",              "Slip\nCalculator",    "Interpolation\nCalculator",
    "Unit\nConverter",          "List\nCalculator",           "Humidity\nCalculator", "ME Power\nCalculator",
    "Squat & UKC\nCalculator",  "Draft & GM\nChange Calculator"};

class HomeScreenTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the other members and destroyed after them.
    test::ScreenTestEnv env;
    // Time stands still until a test advances it, which makes delays exact to the millisecond and
    // costs no real waiting.
    ScopedManualClock clock;
    // Assigning a new window destroys the old one only after the new one has been built; for that
    // reason the loops below reset it themselves first.
    std::unique_ptr<AppWindow> window;
    // Counts the questions put to the fake check. It starts at 0 for each test because GoogleTest
    // builds a new fixture every time.
    int asked = 0;

    // Returns the page while it is still waiting. The routes have to be set before toNamed() can
    // find "/main", and the fake check goes in right after the controller exists, before the clock
    // has moved.
    HomeScreen *openHome(int width = 1280, int height = 800) {
        window = test::makeWindow(width, height);
        window->navigator()->setRoutes(appPages());
        window->navigator()->toNamed("/main");
        auto *home = qobject_cast<HomeScreen *>(window->navigator()->currentPage());
        home->controller()->setInternetCheck(std::make_unique<FakeInternetCheck>(true, &asked));
        return home;
    }
    // Advances by exactly the ready delay, then runs the pending events so that the layout is
    // settled when a test measures it.
    HomeScreen *openReadyHome(int width = 1280, int height = 800) {
        HomeScreen *home = openHome(width, height);
        clock->advance(MainController::kReadyDelayMs);
        QApplication::processEvents();
        return home;
    }
    // Takes the module page out again, as the factory would otherwise still be registered in the
    // next test. One test also calls this by hand at the end of each pass, so it has to bear
    // running twice: resetting an empty pointer does nothing.
    void TearDown() override {
        setPageFactory("DraftSurveyShipListScreen", {});
        window.reset();
        QApplication::processEvents();
    }
};

TEST_F(HomeScreenTest, ShowsOnlyTheWaitingIndicatorForTwoSeconds) {
    HomeScreen *home = openHome();
    // One millisecond short of the delay; the single step further down completes 1999 + 1 = 2000
    // and turns the page ready.
    clock->advance(1999);
    EXPECT_FALSE(home->isShowingReady());
    ASSERT_NE(home->waitingIndicator(), nullptr);
    EXPECT_TRUE(home->waitingIndicator()->isVisible());
    // The bar is not merely hidden while the page waits: it does not exist yet, and callers get
    // null.
    EXPECT_EQ(home->appBar(), nullptr);
    EXPECT_TRUE(home->findChildren<MenuTile *>().isEmpty());
    EXPECT_EQ(asked, 0);
    clock->advance(1);
    EXPECT_TRUE(home->isShowingReady());
    ASSERT_NE(home->appBar(), nullptr);
    EXPECT_EQ(home->menuTiles().size(), 14);
    // Nothing on the page needs the reachability: it is not checked yet.
    EXPECT_EQ(asked, 0);
}

// Answers when told to, as the real check does some time after it is asked.
class LaterInternetCheck : public InternetCheckService {
public:
    void isConnected(QObject *, std::function<void(bool)> done) override { pending.push_back(std::move(done)); }
    // Moves the list out before calling anything, so that a callback that asks again adds to a
    // fresh list instead of changing the one being walked. The clear() is needed because a
    // moved-from vector has no specified content.
    void answer(bool connected) {
        auto waiting = std::move(pending);
        pending.clear();
        for (auto &done : waiting) done(connected);
    }
    // Public, so that a test can count the questions still waiting for an answer.
    std::vector<std::function<void(bool)>> pending;
};

// Follows the flag through both orders of answers. With online = true it reads false before an
// answer, then true, then false after the state change; with online = false it reads false, false,
// true.
TEST_F(HomeScreenTest, TheReachabilityIsCheckedWhenFirstAskedForThenOnEveryStateChange) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        HomeScreen *home = openReadyHome();
        auto check = std::make_unique<LaterInternetCheck>();
        // Ownership goes to the controller two lines below; this raw pointer is kept to hand out
        // the answers later.
        LaterInternetCheck *later = check.get();
        MainController *main = home->controller();
        main->setInternetCheck(std::move(check));
        // instance() gives a QCoreApplication, while applicationStateChanged belongs to
        // QGuiApplication, so the cast is needed to emit it by hand.
        auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        ASSERT_NE(app, nullptr);
        // A state change before anyone asked checks nothing.
        emit app->applicationStateChanged(Qt::ApplicationInactive);
        EXPECT_TRUE(later->pending.empty());
        // The first question starts the check; the flag stays false until it answers.
        EXPECT_FALSE(main->internetAvailable().get());
        // Reading the flag is itself the question: one read has left one callback waiting.
        EXPECT_EQ(later->pending.size(), 1u);
        EXPECT_FALSE(main->internetAvailable().get());
        EXPECT_EQ(later->pending.size(), 1u) << "asked again before the first answer";
        later->answer(online);
        EXPECT_EQ(main->internetAvailable().get(), online);
        // From then on each state change checks again; the last answer wins.
        emit app->applicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(later->pending.size(), 1u);
        // The opposite of the first answer, so an old value that was kept would show.
        later->answer(!online);
        EXPECT_EQ(main->internetAvailable().get(), !online);
        // Whatever the answer, the home page looks the same: all tiles, no message.
        EXPECT_TRUE(home->isShowingReady());
        EXPECT_EQ(home->menuTiles().size(), 14);
        // Destroys this pass's window before the next one is opened; `home` must not be used after
        // this.
        TearDown();
    }
}

TEST_F(HomeScreenTest, FourteenTilesInOrderWithTheirTitles) {
    HomeScreen *home = openReadyHome();
    const QList<MenuTile *> tiles = home->menuTiles();
    // An assertion that ends the test, because the loops below index the list up to 13.
    ASSERT_EQ(tiles.size(), 14);
    const QStringList pages = calculatorPageNames();
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tiles[i]->title(), QString::fromUtf8(kEnglishTitles[i]));
        EXPECT_EQ(tiles[i]->imagePath(), "assets/images/icons/" + QString::fromLatin1(HomeScreen::tiles()[i].icon));
        // The page name is a dynamic property of the tile, and the click tests build the expected
        // route from it.
        EXPECT_EQ(tiles[i]->property("pageName").toString(), pages[i]);
    }
    // Rows of five, five and four, in order.
    for (int i = 0; i < 14; ++i) {
        // Tiles 0 to 4 belong to tileRow1, 5 to 9 to tileRow2 and 10 to 13 to tileRow3. The parent
        // widget is checked rather than the position, as a narrow window breaks one row into
        // several lines.
        const int row = i < 5 ? 1 : i < 10 ? 2 : 3;
        EXPECT_EQ(tiles[i]->parentWidget()->objectName(), QStringLiteral("tileRow%1").arg(row));
    }
    EXPECT_EQ(home->descriptionLabel()->text(), HomeScreen::descriptionText());
    EXPECT_EQ(home->versionLabel()->text(), "Solvan " + loadVersionLabel());
    EXPECT_TRUE(loadVersionLabel().startsWith("v. "));
    EXPECT_TRUE(home->updateButtonSlot()->isHidden());
}

TEST_F(HomeScreenTest, InRussianTheTitlesComeFromTheRussianMap) {
    // The locale is set before the page is built, so its texts are Russian from the first one on.
    test::installLocale("ru_RU");
    HomeScreen *home = openReadyHome();
    // The expected titles are read straight from the map by key, not through the lookup the page
    // uses.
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
        // The route is the page name with a slash before it, for example
        // "/DraftSurveyShipListScreen".
        const QString route = "/" + tile->property("pageName").toString();
        SCOPED_TRACE(route.toStdString());
        QTest::mouseClick(tile, Qt::LeftButton);
        EXPECT_EQ(nav->history(), QStringList({"/main", route}));
        // click() reaches the tile directly, although the opened page now covers it. The history
        // has to keep its two entries, so a quick double tap does not need two steps back.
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
    // Registered before the tile is clicked, so that the navigator finds this class when it builds
    // the page.
    registerPageType<DraftSurveyShipListScreen>();
    HomeScreen *home = openReadyHome();
    QTest::mouseClick(home->menuTiles()[0], Qt::LeftButton);
    // The cast gives null for a plain CalculatorPage, which is how the placeholder would be
    // noticed; it relies on Q_OBJECT in the class.
    auto *page = qobject_cast<DraftSurveyShipListScreen *>(window->navigator()->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window->navigator()->currentRoute(), "/DraftSurveyShipListScreen");
}

TEST_F(HomeScreenTest, TheThemeButtonTogglesTheThemeAndItsGlyph) {
    HomeScreen *home = openReadyHome();
    QToolButton *button = home->themeButton();
    // The steps below assume a light start: the first click goes to dark, the second back to
    // light.
    ASSERT_FALSE(AppThemes::isDark());
    EXPECT_EQ(button->text(), Glyphs::lightMode.text());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(AppThemes::isDark());
    EXPECT_EQ(button->text(), Glyphs::darkMode.text());
    // Read through a new SettingsService, so the choice must have left the page and been stored.
    EXPECT_EQ(SettingsService().read("isDarkMode"), QJsonValue(true));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(AppThemes::isDark());
    EXPECT_EQ(button->text(), Glyphs::lightMode.text());
    // Switching back stores false; a missing or null value would not equal a JSON false.
    EXPECT_EQ(SettingsService().read("isDarkMode"), QJsonValue(false));
}

TEST_F(HomeScreenTest, AtStartInADarkSystemTheGlyphIsTheDarkOne) {
    // Set before the page exists and without choosing a mode, so the first glyph has to follow the
    // system.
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
        // Both positions are taken in the home page's coordinates. A position relative to the
        // parent would stay the same if the whole group of buttons moved.
        const QPoint theme = home->themeButton()->mapTo(home, QPoint(0, 0));
        const QPoint feedback = home->feedbackButton()->mapTo(home, QPoint(0, 0));
        // Sets the flag directly, so that no update check has to run; the events after it let the
        // bar lay itself out anew.
        update->updateAvailable.set(true);
        QApplication::processEvents();
        ASSERT_TRUE(home->updateButtonSlot()->isVisible());
        EXPECT_EQ(home->themeButton()->mapTo(home, QPoint(0, 0)), theme);
        EXPECT_EQ(home->feedbackButton()->mapTo(home, QPoint(0, 0)), feedback);
        // The update button stands right of them, inside the bar.
        const QRect slot(home->updateButtonSlot()->mapTo(home, QPoint(0, 0)), home->updateButtonSlot()->size());
        EXPECT_GT(slot.left(), feedback.x() + home->feedbackButton()->width());
        EXPECT_LE(slot.right(), home->width());
        // Put back before the window goes, because the next pass begins by requiring a hidden
        // slot.
        update->updateAvailable.set(false);
        window.reset();
        QApplication::processEvents();
        // Cleared after the window is gone, so that find() in the next pass cannot return this
        // pass's UpdateController.
        ControllerRegistry::instance().clear();
    }
}

// A toast (the update's "Update cancelled", an error) stands apart from the
// app bar: below it, never drawn over its blue.
TEST_F(HomeScreenTest, AToastStandsBelowTheAppBar) {
    HomeScreen *home = openReadyHome();
    Toasts::info(QStringLiteral("Update cancelled"));
    // A second, longer message: the toasts stack, and both have to stay clear of the bar.
    Toasts::info(QStringLiteral("Update error: the server sent nothing for 30 seconds"));
    QApplication::processEvents();
    // Bar and toasts are both mapped to the window, since rectangles can be compared only in one
    // coordinate system.
    const QRect bar(home->appBar()->mapTo(window.get(), QPoint(0, 0)), home->appBar()->size());
    const QList<QWidget *> toasts = window->findChildren<QWidget *>(QStringLiteral("toast"));
    ASSERT_EQ(toasts.size(), 2);
    for (QWidget *toast : toasts) {
        SCOPED_TRACE(toast->findChild<QLabel *>()->text().toStdString());
        const QRect r(toast->mapTo(window.get(), QPoint(0, 0)), toast->size());
        EXPECT_TRUE(toast->isVisible());
        EXPECT_FALSE(r.intersects(bar)) << r.top() << " under a bar ending at " << bar.bottom();
        // bottom() is the last pixel row inside the bar. A bar of height 56 at the top would end
        // at 55, and a toast could then start at 63 at the earliest.
        EXPECT_GE(r.top(), bar.bottom() + 8);
    }
    // Takes the toasts away while their window still exists.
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
    // Narrower than the window: at 1280 the maximum content width decides, at 480 below the window
    // does.
    EXPECT_EQ(box->width(), 1170);
    window->resize(480, 800);
    QApplication::processEvents();
    EXPECT_LE(box->width(), 480);
    // Every tile stays inside the box.
    for (MenuTile *tile : home->menuTiles()) {
        // A tile's own position is relative to its row, so it is mapped to the box before the
        // edges are compared.
        const QRect r(tile->mapTo(box, QPoint(0, 0)), tile->size());
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), box->width());
    }
}

// Rebuilds the expected background from the picture file, scaled to cover and cut out around the
// centre, and compares small blocks of it with what the widget paints.
TEST_F(HomeScreenTest, TheBackgroundCoversThePageCentredAtEverySize) {
    const QImage picture(QStringLiteral(":/assets/images/bg/main-bg.png"));
    ASSERT_FALSE(picture.isNull());
    HomeScreen *home = openReadyHome(1280, 800);
    QWidget *background = home->findChild<QWidget *>("homeBackground");
    ASSERT_NE(background, nullptr);
    // Wider, narrower and lower than the picture's proportions, and back.
    for (const QSize window : {QSize(1280, 800), QSize(480, 800), QSize(1600, 600), QSize(1280, 800)}) {
        // The loop variable `window` is a size and hides the fixture's member, hence `this->`. The
        // first size comes again at the end, so anything kept from the other sizes would show.
        this->window->resize(window);
        QApplication::processEvents();
        const QSize size = background->size();
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        const QImage shown = background->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // grab() renders in device pixels, so this also requires one image pixel per widget pixel;
        // the blocks below are placed on that footing.
        ASSERT_EQ(shown.size(), size);
        // Expanding fills both directions and lets one overflow. A 1600 x 900 picture for a 480 x
        // 800 widget would become 1422 x 800, and (1422 - 480) / 2 = 471 columns would be cut off
        // at the left.
        const QSize scaled = picture.size().scaled(size, Qt::KeepAspectRatioByExpanding);
        // The picture is partly transparent over the page's white.
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            // The braces end the painter before the image is read.
            QPainter p(&expected);
            p.drawImage(QPoint(0, 0), picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                        QRect((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
                              size.width(), size.height()));
        }
        // Blocks at the left corners, where neither a tile nor the scroll
        // bar lies over the picture: the same colours on average.
        auto mean = [](const QImage &image, const QRect &block) {
            double r = 0, g = 0, b = 0;
            // bottom() and right() lie inside the rectangle, hence `<=`: a 12 x 24 block gives 288
            // pixels.
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    r += c.red(), g += c.green(), b += c.blue();
                }
            const double n = double(block.width()) * block.height();
            return std::array<double, 3>{r / n, g / n, b / n};
        };
        // The lower block leaves two rows free like the upper one: at a height of 800 it covers
        // rows 774 to 797. Averages within 4 of 255 steps allow for small differences in scaling,
        // which a pixel by pixel comparison would not.
        for (const QRect block : {QRect(2, 2, 12, 24), QRect(2, size.height() - 26, 12, 24)}) {
            const auto got = mean(shown, block), want = mean(expected, block);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(got[std::size_t(i)], want[std::size_t(i)], 4.0) << "block at " << block.y() << ", channel " << i;
        }
    }
}

TEST_F(HomeScreenTest, TabGoesFromFeedbackToTheFirstTileAndOnThroughTheTiles) {
    HomeScreen *home = openReadyHome();
    window->activateWindow();
    // Without an active window the focus would not move, and the walk would tell nothing about the
    // page.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QList<QWidget *> stops = testing::tabStops(home, home->feedbackButton());
    QStringList names;
    for (QWidget *w : stops) names << testing::spokenName(w);
    QStringList expected{"Feedback"};
    for (MenuTile *tile : home->menuTiles()) expected << tile->title();
    // Compares the first 15 stops, the feedback button and 14 tiles; what follows the last tile is
    // left open here.
    EXPECT_EQ(names.mid(0, expected.size()), expected);
    // No stop goes unnamed.
    for (QWidget *w : stops) EXPECT_FALSE(testing::spokenName(w).isEmpty()) << w->metaObject()->className();
}

// The tiles as drawn: rectangles in the home page's coordinates.
QRect tileRect(HomeScreen *home, MenuTile *tile) { return QRect(tile->mapTo(home, QPoint(0, 0)), tile->size()); }

// Where an arrow key should take the focus from `from`, read from the drawn
// grid: Left and Right the neighbour in the same line, Up and Down the tile
// of the line above or below whose middle stands nearest (the left one of
// two as near); the tile itself where there is none.
int expectedTarget(HomeScreen *home, int from, int key) {
    const QList<MenuTile *> tiles = home->menuTiles();
    const QRect a = tileRect(home, tiles[from]);
    // `from` doubles as the mark for "nothing found yet", so the tile itself comes back when no
    // other one qualifies.
    int best = from;
    long bestScore = 0;
    for (int i = 0; i < tiles.size(); ++i) {
        if (i == from) continue;
        const QRect b = tileRect(home, tiles[i]);
        // Tiles of one line share exactly the same top edge.
        const bool sameLine = b.top() == a.top();
        long score = 0;
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            if (!sameLine) continue;
            const int dx = b.left() - a.left();
            // Right wants a positive distance, Left a negative one; a tile on the wrong side is
            // passed over.
            if ((key == Qt::Key_Right) != (dx > 0)) continue;
            score = std::abs(dx);
        } else {
            // The weights below rank the distances. A tile 200 pixels lower, its middle 10 aside
            // and its left edge at 300, scores 200 * 1000000 + 10 * 1000 + 300 = 200010300; a
            // farther line outweighs such sideways differences.
            const int dy = b.top() - a.top();
            if (sameLine || (key == Qt::Key_Down) != (dy > 0)) continue;
            // The nearest line first, then the nearest middle, then the left one.
            score = long(std::abs(dy)) * 1000000 + long(std::abs(b.center().x() - a.center().x())) * 1000 + b.left();
        }
        // Strictly smaller, so on an equal score the tile found first stays.
        if (best == from || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// Checks the moves twice: a few written out by hand, then every tile with every arrow against
// expectedTarget(). The written ones keep the helper honest, as they do not depend on its
// arithmetic.
TEST_F(HomeScreenTest, ArrowKeysMoveOverTheTilesAsTheyAreDrawn) {
    const struct {
        int width;
        // A few moves spelled out: from, key, to.
        std::vector<std::array<int, 3>> moves;
    } cases[] = {
        // Lines of 5, 5 and 4.
        {1280, {{0, Qt::Key_Down, 5}, {5, Qt::Key_Up, 0}, {4, Qt::Key_Down, 9}, {9, Qt::Key_Down, 13},
                {0, Qt::Key_Right, 1}, {4, Qt::Key_Right, 4}, {5, Qt::Key_Left, 5}, {0, Qt::Key_Up, 0},
                {13, Qt::Key_Down, 13}}},
        // Three tiles a line: the rows wrap.
        {600, {{0, Qt::Key_Down, 3}, {3, Qt::Key_Down, 5}, {2, Qt::Key_Right, 2}, {3, Qt::Key_Up, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        HomeScreen *home = openReadyHome(c.width, 800);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
        const QList<MenuTile *> tiles = home->menuTiles();
        ASSERT_EQ(tiles.size(), 14);
        if (c.width == 600) {
            // bottom() is the last row inside the tile, so + 17 means a gap of 16 pixels. It
            // proves that tile 3 has wrapped to the line under tile 0, which the written moves for
            // this width rely on.
            ASSERT_EQ(tileRect(home, tiles[3]).top(), tileRect(home, tiles[0]).bottom() + 17);
        }
        // Sets the focus anew for each move, so that one wrong move cannot spoil the next. The
        // result is -1 if the focus ends on something that is not a tile.
        auto move = [&](int from, int key) {
            tiles[from]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(tiles[from], Qt::Key(key));
            QApplication::processEvents();
            return int(tiles.indexOf(qobject_cast<MenuTile *>(QApplication::focusWidget())));
        };
        for (const auto &[from, key, to] : c.moves) EXPECT_EQ(move(from, key), to) << "from " << from << " key " << key;
        // Every tile, every arrow, against the drawn grid.
        for (int from = 0; from < tiles.size(); ++from)
            for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
                EXPECT_EQ(move(from, key), expectedTarget(home, from, key)) << "from " << from << " key " << key;
        // Down to the last line: the tile reached is scrolled into view.
        auto *scroll = home->findChild<QScrollArea *>("homeScroll");
        ASSERT_NE(scroll, nullptr);
        tiles[0]->setFocus(Qt::TabFocusReason);
        // At 600 pixels the rows of 5, 5 and 4 break into lines of 3, 2, 3, 2, 3 and 1, so five
        // presses reach the last line. A press too many leaves the focus where it is.
        for (int i = 0; i < 6; ++i) {
            // Sent to whichever widget has the focus now, since it moves with each press.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QApplication::processEvents();
        }
        auto *last = qobject_cast<MenuTile *>(QApplication::focusWidget());
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(tileRect(home, last).top(), tileRect(home, tiles.last()).top()) << "the last line";
        // In the viewport's coordinates a tile scrolled only partly into view would stick out, and
        // contains() would fail.
        const QRect inViewport(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inViewport));
        window.reset();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace orrin

#include "home_screen_test.moc"

namespace orrin {
namespace {

// In Russian assistive technology hears the home screen in Russian, and
// the theme switch says which theme is on.
TEST_F(HomeScreenTest, InRussianTheAccessibleTextsAreRussianAndTheThemeSwitchSaysWhichThemeIsOn) {
    test::installLocale("ru_RU");
    HomeScreen *home = openReadyHome();
    EXPECT_EQ(test::englishAccessibleTexts(window.get(), test::kFormerlyEnglishAccessibleTexts), QStringList());
    auto *themeButton = home->findChild<QToolButton *>(QStringLiteral("themeButton"));
    ASSERT_NE(themeButton, nullptr);
    // Fetched once and read again after each theme change, so the description has to follow the
    // theme on the same button.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(themeButton);
    EXPECT_EQ(a->text(QAccessible::Name), t("switch_theme"));
    const struct {
        bool dark;
        const char *key;
    } themes[] = {{false, "theme_light"}, {true, "theme_dark"}, {false, "theme_light"}};
    for (const auto &theme : themes) {
        SCOPED_TRACE(theme.key);
        AppThemes::instance().setMode(theme.dark ? ThemeMode::Dark : ThemeMode::Light);
        AppThemes::instance().apply();
        QApplication::processEvents();
        EXPECT_EQ(AppThemes::isDark(), theme.dark);
        EXPECT_EQ(a->text(QAccessible::Description), t(theme.key));
        // Makes sure the check above means something: if the Russian text equalled the English
        // one, a switch left in English would pass.
        EXPECT_NE(t(theme.key), englishTranslations().value(QString::fromLatin1(theme.key)));
    }
}

}  // namespace
}  // namespace orrin
