#include "app/root_app.h"

#include "app/app_pages.h"
#include "app/theme/app_themes.h"
#include "app/theme/theme_controller.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "data/settings_service.h"

#include <QLocale>
#include <QVBoxLayout>

namespace orrin {

AppWindow::AppWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("appWindow"));
    setWindowTitle(QStringLiteral("Keelbook Orrin"));
    setMinimumSize(360, 560);
    resize(1280, 800);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    navigator_ = new Navigator(this);
    lay->addWidget(navigator_);
    new OverlayHost(this);
}

QString RootApp::storedLocale() {
    const QJsonValue v = SettingsService().read(QStringLiteral("localeMode"));
    return v.isString() ? v.toString() : QStringLiteral("en_EN");
}

AppWindow *RootApp::build(bool systemDark) {
    ControllerRegistry::instance().put<ThemeController>(nullptr);
    Translator::install(storedLocale(), AppTranslations::keys());
    // The toolkit's own controls (date and time pickers) speak US English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AppThemes::instance().setSystemDark(systemDark);
    AppThemes::instance().setMode(ThemeMode::System);
    AppThemes::instance().apply();
    auto *window = new AppWindow;
    window->navigator()->setRoutes(appPages());
    window->navigator()->toNamed(QStringLiteral("/splash"));
    return window;
}

}  // namespace orrin
