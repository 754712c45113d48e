// Pictures of what is painted, for a look by eye: the app bars of the dark
// theme with their icons (home with its update button, a list with its
// report icon, a page bar with its back button) and the update download
// overlay in both themes. Written to ORRIN_SCREENSHOT_DIR; skipped without it.
#include "app/app_pages.h"
#include "app/feedback_screen.h"
#include "app/home_screen.h"
#include "app/main_controller.h"
#include "app/theme/app_themes.h"
#include "app/ui/controller_registry.h"
#include "app/ui/overlays.h"
#include "app/update_controller.h"
#include "app_test_support.h"
#include "core/clock.h"
#include "modules/tanks/oil_tank_list_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

namespace orrin {
namespace {

class PaintedScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("ORRIN_SCREENSHOT_DIR")) GTEST_SKIP() << "ORRIN_SCREENSHOT_DIR is not set";
        dir_ = QDir(qEnvironmentVariable("ORRIN_SCREENSHOT_DIR"));
    }
    void TearDown() override { AppThemes::instance().setMode(ThemeMode::Light); }

    // The window at the ready home page, the update button shown.
    std::unique_ptr<AppWindow> readyHome() {
        auto window = test::makeWindow(1100, 700);
        window->navigator()->setRoutes(appPages());
        window->navigator()->toNamed("/main");
        clock->advance(MainController::kReadyDelayMs);
        QApplication::processEvents();
        if (auto *update = ControllerRegistry::instance().find<UpdateController>()) update->updateAvailable.set(true);
        QApplication::processEvents();
        return window;
    }
    void save(QWidget *w, const QString &name) {
        QApplication::processEvents();
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
    }

    test::ScreenTestEnv env;
    ScopedManualClock clock;
    QDir dir_;
};

TEST_F(PaintedScreenshotsTest, DarkAppBarsWithTheirIcons) {
    AppThemes::instance().setMode(ThemeMode::Dark);
    auto window = readyHome();
    save(window.get(), QStringLiteral("dark-home-app-bar.png"));
    window->navigator()->open<OilTankListScreen>();
    save(window.get(), QStringLiteral("dark-oil-tank-list-app-bar.png"));
    closeCurrentRoute();
    window->navigator()->open<FeedbackScreen>();
    save(window.get(), QStringLiteral("dark-feedback-app-bar.png"));
}

TEST_F(PaintedScreenshotsTest, TheUpdateOverlayInBothThemes) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        AppThemes::instance().setMode(mode);
        auto window = readyHome();
        ProgressOverlay::show(QStringLiteral("Downloading the update..."), 0.0);
        ProgressOverlay::update(QStringLiteral("Loading: 42%"), 0.42);
        ProgressOverlay::setCancelAction([] {});
        save(window.get(), mode == ThemeMode::Dark ? QStringLiteral("dark-update-overlay.png")
                                                   : QStringLiteral("light-update-overlay.png"));
        ProgressOverlay::hide();
        Toasts::info(QStringLiteral("Update cancelled"));
        save(window.get(), mode == ThemeMode::Dark ? QStringLiteral("dark-update-cancelled.png")
                                                   : QStringLiteral("light-update-cancelled.png"));
        Toasts::clearAll();
        window.reset();
        ControllerRegistry::instance().clear();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace orrin
