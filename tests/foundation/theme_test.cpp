/*
 * Checks the dark mode switch and the fixed colours and font of the two themes. toggleTheme turns
 * the stored isDarkMode flag round, applies the matching mode and saves the flag, and the tests
 * compare the theme in effect, the file and the controller's observable. The theme and the store
 * are shared, so the fixture opens the store for a test and puts both back afterwards.
 */
#include "app/theme/theme_controller.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "data/settings_service.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace orrin {
namespace {

class ThemeTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { ASSERT_EQ(initSettingsStore(dir.path()), QString()); }
    void TearDown() override {
        SettingsStore::instance().close();
        AppThemes::instance().setMode(ThemeMode::System);
        AppThemes::instance().setSystemDark(false);
    }
    // Reads the file itself and not the store, so a flag that was changed in memory but not saved
    // would be noticed.
    QJsonValue storedOnDisk() {
        QFile f(dir.filePath("keelbook_settings.json"));
        f.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(f.readAll()).object().value("isDarkMode");
    }
};

TEST_F(ThemeTest, ToggleFollowsTheStoredFlagNotTheModeInEffect) {
    // The new flag is the opposite of the stored one, and a missing flag or a text counts as
    // false. On a dark system with nothing stored the first toggle therefore gives true and the
    // screen stays dark; the second one makes it light.
    const struct {
        const char *name;
        bool systemDark;
        QJsonValue stored;  // Undefined: nothing stored
        bool darkAfterFirst, storedAfterFirst, darkAfterSecond, storedAfterSecond;
    } cases[] = {
        {"nothing stored, light system", false, QJsonValue::Undefined, true, true, false, false},
        {"nothing stored, dark system", true, QJsonValue::Undefined, true, true, false, false},
        {"stored true, light system", false, true, false, false, true, true},
        {"stored text, light system", false, "yes", true, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AppThemes::instance().setMode(ThemeMode::System);
        AppThemes::instance().setSystemDark(c.systemDark);
        if (!c.stored.isUndefined()) SettingsService().write("isDarkMode", c.stored);
        else SettingsStore::instance().setValue("isDarkMode", QJsonValue());
        if (c.stored.isUndefined()) {
            // Start from a store without the key.
            SettingsStore::instance().close();
            QFile::remove(dir.filePath("keelbook_settings.json"));
            // The backup must go as well, so that neither file can bring the flag of an earlier
            // case into the new store.
            QFile::remove(dir.filePath("keelbook_settings.bak"));
            ASSERT_EQ(initSettingsStore(dir.path()), QString());
        }
        // Made after the flag is in place, with a new controller per case, so nothing is carried
        // over from the previous one.
        ThemeController tc;
        tc.toggleTheme();
        EXPECT_EQ(AppThemes::isDark(), c.darkAfterFirst);
        EXPECT_EQ(storedOnDisk(), QJsonValue(c.storedAfterFirst));
        EXPECT_EQ(tc.darkMode.get(), c.storedAfterFirst);
        tc.toggleTheme();
        EXPECT_EQ(AppThemes::isDark(), c.darkAfterSecond);
        EXPECT_EQ(storedOnDisk(), QJsonValue(c.storedAfterSecond));
    }
}

TEST_F(ThemeTest, ThemesUseMulishAndTheirBackgrounds) {
    EXPECT_EQ(AppThemes::darkTheme().background, QColor("#313336"));
    EXPECT_EQ(AppThemes::lightTheme().background, QColor("#FFFFFF"));
    EXPECT_EQ(AppThemes::lightTheme().text, QColor("#000000"));
    EXPECT_EQ(AppThemes::darkTheme().text, QColor("#FFFFFF"));
    for (const ThemeData *t : {&AppThemes::lightTheme(), &AppThemes::darkTheme()})
        EXPECT_TRUE(t->styleSheet.contains("font-family: 'Mulish'"));
    EXPECT_EQ(AppColors::primaryBlue, QColor("#1D64C2"));
}

}  // namespace
}  // namespace orrin
