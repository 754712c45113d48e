#pragma once
// The first page: the logo on the card colour for 3 seconds, then the home page.
#include "app/ui/controller.h"
#include "app/ui/page.h"

namespace orrin {

class SplashController : public Controller {
    Q_OBJECT
public:
    // Waits 3 s, then replaces the current route by "/main" unless it is current.
    void onInit() override;
};

class SplashScreen : public Page {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace orrin
