/*
 * Lays out a fixed square tile with a picture above its title, leaving the tap itself to TapCard.
 * The image path is turned into a resource path before loading, and hasPicture_ records whether
 * that gave a picture.
 */
#include "app/controls/menu_tile.h"

#include "app/controls/picture_loader.h"
#include "app/controls/text_style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

QString assetResourcePath(const QString &assetPath) {
    if (assetPath.startsWith(QLatin1Char(':')) || assetPath.startsWith(QLatin1Char('/'))) return assetPath;
    return QStringLiteral(":/") + assetPath;
}

MenuTile::MenuTile(const QString &title, const QString &imagePath, std::function<void()> onTap, QWidget *parent)
    : TapCard(std::move(onTap), 16, parent), title_(title), imagePath_(imagePath) {
    setObjectName(QStringLiteral("menuTile"));
    setAccessibleName(title);
    setFixedSize(160, 160);

    auto *col = new QVBoxLayout(this);
    // The transparent border of 2 sits inside the tile.
    col->setContentsMargins(2, 2 + 14, 2, 2);
    col->setSpacing(0);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("tilePicture"));
    picture->setAccessibleName(title + QStringLiteral(" icon"));
    picture->setFixedSize(64, 64);
    picture->setAlignment(Qt::AlignCenter);
    // Loads the picture in device pixels so that it stays sharp: at a ratio of 1.5 it is 96 pixels
    // wide, shown in 64.
    const qreal dpr = devicePixelRatioF();
    const QPixmap pix = loadPictureToWidth(assetResourcePath(imagePath), int(64 * dpr), dpr);
    hasPicture_ = !pix.isNull();
    if (hasPicture_) picture->setPixmap(pix);
    col->addWidget(picture, 0, Qt::AlignHCenter);
    col->addSpacing(16);
    titleLabel_ = makeTextLabel(title, 16, 800, this);
    titleLabel_->setObjectName(QStringLiteral("tileTitle"));
    titleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleLabel_->setWordWrap(true);
    // The title takes what is left of the height: 16 + 64 + 16 above and 14 + 2 below leave 48 of
    // 160.
    col->addWidget(titleLabel_, 1);
    col->addSpacing(14);
}

}  // namespace orrin
