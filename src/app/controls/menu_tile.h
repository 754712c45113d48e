#pragma once
// A tile of the home grid: 160 x 160, its picture 64 wide and its title
// centred below; the whole tile runs onTap.
#include "app/controls/tap_card.h"

class QLabel;

namespace orrin {

class MenuTile : public TapCard {
    Q_OBJECT
public:
    // `imagePath` is an asset path ("assets/images/icons/eta-icon.png", read
    // from the resources); a missing picture leaves its place empty.
    MenuTile(const QString &title, const QString &imagePath, std::function<void()> onTap, QWidget *parent = nullptr);
    QString title() const { return title_; }
    QString imagePath() const { return imagePath_; }
    QLabel *titleLabel() const { return titleLabel_; }
    bool hasPicture() const { return hasPicture_; }

private:
    QString title_, imagePath_;
    QLabel *titleLabel_ = nullptr;
    bool hasPicture_ = false;
};

// ":/assets/images/..." for "assets/images/..." (paths already starting with
// ":" or "/" are kept).
QString assetResourcePath(const QString &assetPath);

}  // namespace orrin
