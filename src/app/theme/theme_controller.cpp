/*
 * Keeps the stored flag, the observable and AppThemes in step: toggleTheme reads the flag,
 * switches to the opposite mode and saves the inverse.
 */
#include "app/theme/theme_controller.h"

#include "app/theme/app_themes.h"
#include "data/settings_service.h"

namespace orrin {

bool ThemeController::loadDarkMode() {
    const QJsonValue v = SettingsService().read(QStringLiteral("isDarkMode"));
    // Anything but a stored true counts as light, so with nothing stored the first toggle selects
    // Dark.
    const bool stored = v.isBool() && v.toBool();
    darkMode.set(stored);
    return stored;
}

void ThemeController::saveDarkMode(bool value) {
    darkMode.set(value);
    SettingsService().write(QStringLiteral("isDarkMode"), value);
}

void ThemeController::toggleTheme() {
    const bool d = loadDarkMode();
    AppThemes::instance().setMode(d ? ThemeMode::Light : ThemeMode::Dark);
    saveDarkMode(!loadDarkMode());
}

}  // namespace orrin
