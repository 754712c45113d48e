/*
 * Draws the splash page in the light and the dark theme and checks the picture itself: the card
 * colour in a corner and the logo in the middle. The theme mode is shared, so it is set before the
 * page is built and put back to System at the end.
 */
#include "app/splash_screen.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/ui/controller_registry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>

namespace orrin {
namespace {

TEST(SplashScreenTest, CardColourBehindTheLogoInBothThemes) {
    loadApplicationFonts();
    const struct {
        ThemeMode mode;
        QColor background;
        const char *name;
    } cases[] = {{ThemeMode::Light, AppColors::cardLight, "splash-light"}, {ThemeMode::Dark, AppColors::cardDark, "splash-dark"}};
    for (const auto &c : cases) {
        AppThemes::instance().setMode(c.mode);
        SplashScreen splash;
        splash.resize(1280, 800);
        splash.show();
        QCoreApplication::processEvents();
        const QImage img = splash.grab().toImage();
        EXPECT_EQ(img.pixelColor(10, 10), c.background) << c.name;
        auto *logo = splash.findChild<QLabel *>("splashLogo");
        ASSERT_NE(logo, nullptr);
        ASSERT_FALSE(logo->pixmap().isNull()) << "the logo is compiled into the resources";
        EXPECT_EQ(logo->pixmap().height(), 180);
        // The logo sits in the middle of the page.
        int drawn = 0;
        // The logo is 180 pixels high and the page 1280 x 800, so it covers y from 400 - 90 = 310
        // to 490 and, in a square of that size, x from 640 - 90 = 550 to 730. Of these 32400
        // pixels more than 5000 must differ from the background, so a blank or misplaced logo
        // fails.
        for (int y = 310; y < 490; ++y)
            for (int x = 550; x < 730; ++x) drawn += img.pixelColor(x, y) != c.background;
        EXPECT_GT(drawn, 5000) << c.name;
        const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
        // A picture is saved only when the variable names a folder; a normal run leaves no files.
        if (!dir.isEmpty()) img.save(QDir(dir).filePath(QString::fromLatin1(c.name) + ".png"));
        ControllerRegistry::instance().clear();
    }
    AppThemes::instance().setMode(ThemeMode::System);
}

}  // namespace
}  // namespace orrin
