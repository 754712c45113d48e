#include "app/main_controller.h"

#include "app/theme/theme_controller.h"
#include "core/clock.h"

#include <QGuiApplication>
#include <QPointer>

namespace orrin {

MainController::MainController() : internetCheck_(std::make_unique<InternetCheckService>()) {}

MainController::~MainController() = default;

ThemeController &MainController::themeController() {
    // Never destroyed: it may be used until the very end of the run.
    static ThemeController *controller = new ThemeController;
    return *controller;
}

void MainController::setInternetCheck(std::unique_ptr<InternetCheckService> check) {
    if (check) internetCheck_ = std::move(check);
}

ObservableBool &MainController::internetAvailable() {
    if (!internetAskedFor_) refreshInternetStatus();
    return internetAvailable_;
}

void MainController::onInit() {
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this] {
            if (internetAskedFor_) refreshInternetStatus();
        });
    Clock::instance().singleShot(kReadyDelayMs, this, [this] { isReady.set(true); });
}

void MainController::refreshInternetStatus() {
    internetAskedFor_ = true;
    // Checks may overlap; each writes its answer when it comes, the last one wins.
    QPointer<MainController> self(this);
    internetCheck_->isConnected(this, [self](bool connected) {
        if (self) self->internetAvailable_.set(connected);
    });
}

}  // namespace orrin
