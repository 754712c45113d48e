#pragma once
// The home page (route "/main"): for 2 seconds after its controller starts
// only a waiting indicator; then the app bar (logo, "Keelbook | ", the
// edition and version, the theme switch, the feedback button, the place of
// the update button) over the background picture, the fourteen calculator
// tiles in three rows and the description text.
//
// Keyboard: Tab goes from the bar's buttons to the tiles in reading order.
// On a tile, Left and Right move to its neighbour in the same line, Up and
// Down to the tile of the line above or below whose middle stands nearest
// (the left one of two as near), over the lines as the window's width wraps
// them; at the grid's edge the focus stays.
#include "app/ui/page.h"

#include <QList>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;

namespace orrin {

class MainController;
class UpdateController;
class LayoutController;
class MenuTile;

// "v. " followed by the application's version (read once per run and kept).
QString loadVersionLabel();

struct HomeTile {
    const char *icon;      // under assets/images/icons/
    const char *titleKey;  // translation key of the title
    const char *pageName;  // the page the tile opens
    int row;               // 1, 2 or 3
};

class HomeScreen : public Page {
    Q_OBJECT
public:
    explicit HomeScreen(QWidget *parent = nullptr);

    static const QList<HomeTile> &tiles();
    static const QString &descriptionText();

    MainController *controller() const { return main_; }
    bool isShowingReady() const { return ready_; }
    QWidget *waitingIndicator() const { return waiting_; }
    QWidget *appBar() const { return appBar_; }
    QList<MenuTile *> menuTiles() const { return menuTiles_; }
    QToolButton *themeButton() const { return themeButton_; }
    QToolButton *feedbackButton() const { return feedbackButton_; }
    QLabel *versionLabel() const { return versionLabel_; }
    QLabel *descriptionLabel() const { return description_; }
    // Where the update button goes (empty and hidden while there is none).
    QWidget *updateButtonSlot() const { return updateSlot_; }

protected:
    // Arrow keys on a tile move the focus over the grid as it is drawn.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tile an arrow key leads to from `from` (nullptr: none that way).
    MenuTile *tileTowards(MenuTile *from, int key) const;
    void showReady();
    QWidget *buildAppBar();
    QWidget *buildBody();
    void restyle();

    MainController *main_ = nullptr;
    LayoutController *layout_ = nullptr;
    bool ready_ = false;
    QWidget *waiting_ = nullptr;
    QWidget *appBar_ = nullptr;
    QToolButton *themeButton_ = nullptr;
    QToolButton *feedbackButton_ = nullptr;
    QLabel *versionLabel_ = nullptr;
    QLabel *description_ = nullptr;
    QWidget *updateSlot_ = nullptr;
    UpdateController *update_ = nullptr;
    QList<MenuTile *> menuTiles_;
    QScrollArea *scroll_ = nullptr;
};

}  // namespace orrin
