/*
 * Shows the logo on a themed background and moves on to the home route after 3 seconds. The wait
 * belongs to the controller, which the page makes sure is registered; the page itself only draws.
 */
#include "app/splash_screen.h"

#include "app/controls/picture_loader.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"
#include "core/clock.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace orrin {

void SplashController::onInit() {
    Clock::instance().singleShot(3000, this, [] {
        Navigator *nav = Navigator::instance();
        // The application may already stand on the home page when the time is up; going there
        // again would be pointless.
        if (!nav || nav->currentRoute() == QLatin1String("/main")) return;
        nav->offNamed(QStringLiteral("/main"));
    });
}

SplashScreen::SplashScreen(QWidget *parent) : Page(parent) {
    setObjectName(QStringLiteral("splashScreen"));
    ControllerRegistry::instance().find<SplashController>();
    // Registers a controller only when there is none, so an existing one stays in use.
    if (!ControllerRegistry::instance().isRegistered<SplashController>())
        ControllerRegistry::instance().put<SplashController>(this);
    auto *lay = new QVBoxLayout(this);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("splashLogo"));
    logo->setAccessibleName(QStringLiteral("Keelbook Orrin logo"));
    const QPixmap pix = loadPictureToHeight(QStringLiteral(":/assets/images/icons/logo-black-icon.png"), 180);
    if (!pix.isNull()) logo->setPixmap(pix);
    logo->setAlignment(Qt::AlignCenter);
    lay->addWidget(logo, 0, Qt::AlignCenter);
    // The background colour is chosen anew in each paint, so a repaint is all a theme change
    // needs.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

void SplashScreen::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight);
}

}  // namespace orrin
