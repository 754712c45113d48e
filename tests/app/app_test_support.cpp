/*
 * Gives each screen test the same start and clears up after it. The constructor opens the settings
 * store in the temporary folder and resets the registry, theme and language, which are shared by
 * the whole process. The destructor closes what is still showing before it clears the registry and
 * closes the store.
 */
#include "app_test_support.h"

#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "data/settings_service.h"

#include <QApplication>

namespace orrin::test {

void ensureFonts() {
    static const bool loaded = loadApplicationFonts();
    (void)loaded;
}

void installLocale(const QString &locale) { Translator::install(locale, AppTranslations::keys()); }

ScreenTestEnv::ScreenTestEnv() {
    ensureFonts();
    initSettingsStore(dir_.path());
    ControllerRegistry::instance().clear();
    AppThemes::instance().setSystemDark(false);
    AppThemes::instance().setMode(ThemeMode::System);
    AppThemes::instance().apply();
    installLocale(QStringLiteral("en_EN"));
}

ScreenTestEnv::~ScreenTestEnv() {
    DialogHost::closeAll();
    Snackbars::closeShowing();
    Toasts::clearAll();
    ControllerRegistry::instance().clear();
    AppThemes::instance().setMode(ThemeMode::System);
    AppThemes::instance().setSystemDark(false);
    SettingsStore::instance().close();
    QApplication::processEvents();
}

std::unique_ptr<AppWindow> makeWindow(int width, int height) {
    auto w = std::make_unique<AppWindow>();
    // resize() cannot go below a widget's minimum size, so the window's own minimum is lifted
    // first.
    w->setMinimumSize(0, 0);
    w->resize(width, height);
    w->show();
    return w;
}

}  // namespace orrin::test
