#pragma once
// The root of the user interface: the one window with its navigator and
// overlay host, the themes, the locale of the catalogue and the routes.
#include <QString>
#include <QWidget>

namespace orrin {

class Navigator;

// The window's first size: 1280 x 800, or less where the free area of the
// screen (without task bars, in the screen's own logical pixels, so at any
// scale factor) is smaller; the window never starts larger than that area.
QSize firstWindowSize(const QSize &available);
// The smallest size the window may be made: 360 x 560, or the free area
// where that is smaller.
QSize smallestWindowSize(const QSize &available);

class AppWindow : public QWidget {
    Q_OBJECT
public:
    explicit AppWindow(QWidget *parent = nullptr);
    Navigator *navigator() const { return navigator_; }

private:
    Navigator *navigator_;
};

class RootApp {
public:
    // Registers a ThemeController, installs the catalogue under the stored
    // "localeMode" (default "en_EN"), starts in the system's light or dark
    // mode and opens "/splash". The caller owns the window.
    static AppWindow *build(bool systemDark);
    // The locale text the root uses: "localeMode" when it is a text, else "en_EN".
    static QString storedLocale();
};

}  // namespace orrin
