#pragma once
// Shared set-up of the screen tests: fonts, a temporary settings store, the
// English catalogue, a window with the navigator and the overlay host.
#include "app/root_app.h"
#include "app/ui/navigator.h"

#include <QTemporaryDir>
#include <memory>

namespace orrin::test {

// Loads the application fonts once per process.
void ensureFonts();

// Installs the catalogue under `locale` ("en_EN", "ru_RU").
void installLocale(const QString &locale);

// A settings store in a temporary folder, an empty registry, light mode and
// the English catalogue; undone at the end.
class ScreenTestEnv {
public:
    ScreenTestEnv();
    ~ScreenTestEnv();
    QString settingsDir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// The application window (navigator and overlay host), shown off screen.
std::unique_ptr<AppWindow> makeWindow(int width = 1280, int height = 800);

}  // namespace orrin::test
