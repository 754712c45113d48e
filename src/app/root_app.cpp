#include "app/root_app.h"

#include "app/app_pages.h"
#include "app/controls/focus_follower.h"
#include "app/theme/app_themes.h"
#include "app/theme/theme_controller.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "data/settings_service.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <algorithm>
#include <QVBoxLayout>

namespace orrin {

QSize firstWindowSize(const QSize &available) {
    if (available.isEmpty()) return QSize(1280, 800);
    // A little room is left for the window's own frame and title bar.
    const QSize room(std::max(1, available.width() - 16), std::max(1, available.height() - 48));
    return QSize(1280, 800).boundedTo(room);
}

QSize smallestWindowSize(const QSize &available) {
    if (available.isEmpty()) return QSize(360, 560);
    return QSize(360, 560).boundedTo(firstWindowSize(available));
}

AppWindow::AppWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("appWindow"));
    setWindowTitle(QStringLiteral("Keelbook Orrin"));
    // The screen the window opens on: its free area, in logical pixels, bounds
    // the first size (at a scale factor of 2 a 1400 x 900 screen has 700 x 450).
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1280, 800);
    setMinimumSize(smallestWindowSize(available));
    resize(firstWindowSize(available));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    navigator_ = new Navigator(this);
    lay->addWidget(navigator_);
    new OverlayHost(this);
    followFocusIntoView();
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
