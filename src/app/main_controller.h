#pragma once
// The controller of the home page: holds the page back for 2 seconds after
// it starts (isReady) and keeps an internet reachability flag. The flag is
// checked first when some code asks for it, not at start: the check loads
// the platform's network information backend (with its GLib libraries),
// which the home screen itself never needs. Once asked for, it is checked
// again whenever the application's state changes (activated, hidden, ...).
#include "app/internet_check_service.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"

#include <memory>

namespace orrin {

class ThemeController;

class MainController : public Controller {
    Q_OBJECT
public:
    MainController();
    ~MainController() override;

    // Whether the internet is reachable: false until the first check
    // answers, then the latest answer. The first call starts the first check.
    ObservableBool &internetAvailable();
    ObservableBool isReady{false};

    static constexpr int kReadyDelayMs = 2000;

    // The theme switch of the home app bar: one for all instances, made at
    // its first use.
    static ThemeController &themeController();

    InternetCheckService &internetCheck() { return *internetCheck_; }
    // Replaces the reachability check (tests use a fake one).
    void setInternetCheck(std::unique_ptr<InternetCheckService> check);

    // Starts the 2 s wait and listens for application state changes.
    void onInit() override;
    // Asks the check and stores its answer in internetAvailable when it comes.
    void refreshInternetStatus();

private:
    std::unique_ptr<InternetCheckService> internetCheck_;
    ObservableBool internetAvailable_{false};
    bool internetAskedFor_ = false;
};

}  // namespace orrin
