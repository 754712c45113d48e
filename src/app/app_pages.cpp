/*
 * Holds the two application routes in one list, each joining a page builder to a binding that
 * hands the registry a controller builder.
 */
#include "app/app_pages.h"

#include "app/home_screen.h"
#include "app/main_controller.h"
#include "app/splash_screen.h"
#include "app/ui/controller_registry.h"

namespace orrin {

const QList<RouteDef> &appPages() {
    // Built on the first call; later calls return a reference to the same list.
    static const QList<RouteDef> pages = {
        {QStringLiteral("/splash"), [] { return static_cast<Page *>(new SplashScreen); },
         [](const QObject *owner) {
             ControllerRegistry::instance().lazyPut<SplashController>(owner, [] { return new SplashController; });
         }},
        {QStringLiteral("/main"), [] { return static_cast<Page *>(new HomeScreen); },
         [](const QObject *owner) {
             ControllerRegistry::instance().lazyPut<MainController>(owner, [] { return new MainController; });
         }},
    };
    return pages;
}

}  // namespace orrin
