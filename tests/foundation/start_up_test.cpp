/*
 * Follows the program from its first step to the home page. runStartUp is tested with recording
 * steps in place of the real ones, then RootApp::build is run on a real settings file to check the
 * splash, the routes, the language, the theme and the window size. The settings must be open
 * before the window is built, because the language is read from them. The fixture's manual clock
 * stands in for the three seconds of the splash.
 */
#include "app/start_up.h"

#include "app/root_app.h"
#include "app/splash_screen.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"
#include "core/clock.h"
#include "data/settings_service.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

namespace orrin {
namespace {

TEST(StartUpTest, StepsRunInOrderAndAFailureStopsTheSequence) {
    const struct {
        const char *name;
        QString settingsError, databaseError;
        QStringList expected;
    } cases[] = {
        {"all good", "", "", {"settings", "database", "root"}},
        {"settings fail", "settings file locked", "", {"settings", "failure:settings file locked"}},
        {"database fail", "", "shipbox.box: damaged", {"settings", "database", "failure:shipbox.box: damaged"}},
    };
    // The steps write their names into seen, so order and omissions show in one comparison. An
    // empty text means success: if the settings fail, neither the database nor the root step runs,
    // and the failure report is the last entry.
    for (const auto &c : cases) {
        QStringList seen;
        StartUpSteps steps;
        steps.openSettings = [&] { seen << "settings"; return c.settingsError; };
        steps.openRecordDatabase = [&] { seen << "database"; return c.databaseError; };
        steps.startRoot = [&] { seen << "root"; };
        steps.reportFailure = [&](const QString &why) { seen << "failure:" + why; };
        // The result is true only if both steps returned an empty text.
        EXPECT_EQ(runStartUp(steps), c.settingsError.isEmpty() && c.databaseError.isEmpty()) << c.name;
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

class RootTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScopedManualClock clock;
    std::unique_ptr<AppWindow> window;

    // Writes the given settings before the store is opened, since the store reads the file at that
    // point. Empty settings leave the file out, as on a first run. The events are processed so
    // that the window is shown when the test goes on.
    void start(const QByteArray &settings, bool systemDark = false) {
        if (!settings.isEmpty()) {
            QFile f(dir.filePath("keelbook_settings.json"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(settings);
        }
        ASSERT_EQ(initSettingsStore(dir.path()), QString());
        window.reset(RootApp::build(systemDark));
        window->show();
        QCoreApplication::processEvents();
    }
    // The window goes first, so no page is left when the controllers, the store and the
    // translations are taken away. The last two and the theme mode are shared and would otherwise
    // reach the next test.
    void TearDown() override {
        window.reset();
        ControllerRegistry::instance().clear();
        SettingsStore::instance().close();
        Translator::clear();
        AppThemes::instance().setMode(ThemeMode::System);
    }
};

TEST_F(RootTest, SplashHandsOverToMainAfterThreeSecondsAndBackDoesNotReturn) {
    start({});
    EXPECT_EQ(window->windowTitle(), "Keelbook Orrin");
    Navigator *nav = window->navigator();
    EXPECT_EQ(nav->currentRoute(), "/splash");
    clock->advance(2999);
    EXPECT_EQ(nav->currentRoute(), "/splash");
    clock->advance(1);
    EXPECT_EQ(nav->currentRoute(), "/main");
    // The splash is replaced, not covered: it has left the history, so pop has nothing to return
    // to and gives false.
    EXPECT_EQ(nav->history(), QStringList{"/main"});
    EXPECT_FALSE(nav->pop());
    EXPECT_EQ(nav->currentRoute(), "/main");
}

TEST_F(RootTest, NoSecondHomePageWhenMainIsAlreadyCurrent) {
    start({});
    Navigator *nav = window->navigator();
    // The home page is opened by name while the splash is still waiting. When the three seconds
    // are over, the hand-over must see that it is current and add no second one.
    nav->offNamed("/main");
    clock->advance(3000);
    EXPECT_EQ(nav->history(), QStringList{"/main"});
}

TEST_F(RootTest, LocaleComesFromTheSettingsAndAWrongTypeTakesTheDefault) {
    // The language part decides, so "ru" works like "ru_RU". For de_DE there is no catalogue and
    // the key itself comes back, hence the small "save", while a value that is no text is treated
    // like a missing one and gives English.
    const struct {
        QByteArray settings;
        QString saveText;
    } cases[] = {
        {"", "Save"},
        {R"({"localeMode":"ru_RU"})", QString::fromUtf8("Сохранить")},
        {R"({"localeMode":"ru"})", QString::fromUtf8("Сохранить")},
        {R"({"localeMode":"de_DE"})", "save"},
        {R"({"localeMode":5})", "Save"},
    };
    for (const auto &c : cases) {
        QTemporaryDir d;
        if (!c.settings.isEmpty()) {
            QFile f(d.filePath("keelbook_settings.json"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.settings);
        }
        ASSERT_EQ(initSettingsStore(d.path()), QString());
        std::unique_ptr<AppWindow> w(RootApp::build(false));
        EXPECT_EQ(t("save"), c.saveText) << c.settings.constData();
        // Same order as in TearDown, repeated here because the next round opens the store on
        // another folder.
        w.reset();
        ControllerRegistry::instance().clear();
        SettingsStore::instance().close();
    }
}

// The stored flag is set against the system both times: true on a light system must start light,
// and false on a dark one must start dark.
TEST_F(RootTest, StartsInTheSystemModeWhateverIsStored) {
    start(R"({"isDarkMode":true})", false);
    EXPECT_FALSE(AppThemes::isDark());
    window.reset();
    ControllerRegistry::instance().clear();
    SettingsStore::instance().close();
    start(R"({"isDarkMode":false})", true);
    EXPECT_TRUE(AppThemes::isDark());
}

TEST(FirstWindowSize, FitsTheFreeAreaOfTheScreen) {
    // The first size is at most 1280 x 800 and leaves 16 free in width and 48 in height: 700 x 450
    // gives 684 x 402. The smallest size is 360 x 560, cut to the first size where that is less,
    // here to 360 x 402; a minimum above the first size would push the window off the screen. An
    // invalid QSize gives the full values.
    const struct {
        QSize available, first, smallest;
    } cases[] = {
        {{1920, 1040}, {1280, 800}, {360, 560}},
        {{700, 450}, {684, 402}, {360, 402}},  // a 1400 x 900 screen at a scale factor of 2
        {{1280, 800}, {1264, 752}, {360, 560}},
        {{300, 200}, {284, 152}, {284, 152}},
        {{}, {1280, 800}, {360, 560}},  // no screen known
    };
    for (const auto &c : cases) {
        EXPECT_EQ(firstWindowSize(c.available), c.first) << c.available.width() << "x" << c.available.height();
        EXPECT_EQ(smallestWindowSize(c.available), c.smallest) << c.available.width() << "x" << c.available.height();
    }
}

// Also run with QT_SCALE_FACTOR=2 (see the CMakeLists), where the off-screen
// screen of 800 x 600 pixels has 400 x 300 logical ones.
TEST_F(RootTest, FirstWindowFitsTheScreenAtAnyScale) {
    start({});
    const QRect free = window->screen()->availableGeometry();
    EXPECT_LE(window->width(), free.width());
    EXPECT_LE(window->height(), free.height());
    EXPECT_LE(window->minimumWidth(), free.width());
    EXPECT_LE(window->minimumHeight(), free.height());
    // A window without any width would meet the limits above as well, so this rules it out.
    EXPECT_GT(window->width(), 0);
}

}  // namespace
}  // namespace orrin
