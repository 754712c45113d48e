/*
 * Shows a picture in a rounded card and opens it larger on a tap. The card paints only the box
 * behind; a PictureButton inside it loads and draws the picture and takes the click, which runs
 * openPreview. The preview page gets the image path, not the pixmap, and so loads the picture for
 * itself.
 */
#include "app/controls/image_card.h"
#include "app/controls/return_press.h"

#include "app/controls/image_preview_page.h"
#include "app/controls/menu_tile.h"
#include "app/controls/picture_loader.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/ui/navigator.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orrin {

namespace {
// The tap target around the picture.
class PictureButton : public QAbstractButton {
public:
    // The height is fixed at 200 while the width may grow, so paintEvent has to fit the picture to
    // whatever width the layout gives.
    PictureButton(const QString &imagePath, QWidget *parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        pressOnReturn(this);
        setFixedHeight(200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(pictureDescription(imagePath));
        setAccessibleDescription(QStringLiteral("Opens the picture larger"));
        // Asks for twice the shown height, which keeps the picture sharp on dense screens.
        // sizeHint and paintEvent halve the pixmap's width to match, so the factor 2 must change
        // in all three places.
        pixmap_ = loadPictureToHeight(assetResourcePath(imagePath), 200 * 2);
    }
    QSize sizeHint() const override { return QSize(pixmap_.isNull() ? 200 : pixmap_.width() / 2, 200); }

protected:
    void paintEvent(QPaintEvent *) override {
        if (pixmap_.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // A pixmap 800 wide is drawn 400 x 200. In a button only 300 wide it shrinks in proportion
        // to 300 x 150, centred with 25 free above and below.
        QSizeF s(pixmap_.width() / 2.0, 200.0);
        if (s.width() > width()) s = QSizeF(width(), 200.0 * width() / s.width());
        const QRectF target((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
        p.drawPixmap(target, pixmap_, QRectF(pixmap_.rect()));
        if (hasFocus()) {
            p.setPen(QPen(AppThemes::current().focusRing, 2));
            p.drawRect(rect().adjusted(1, 1, -1, -1));
        }
    }

private:
    QPixmap pixmap_;
};
}  // namespace

QString pictureDescription(const QString &imagePath) {
    // Only the last suffix is cut, so "plan.v2.png" gives "plan.v2".
    QString name = QFileInfo(imagePath).completeBaseName();
    name.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    return name.isEmpty() ? QStringLiteral("Picture") : QStringLiteral("Picture: ") + name;
}

ImageCard::ImageCard(const QString &imagePath, QWidget *parent) : QWidget(parent), imagePath_(imagePath) {
    setObjectName(QStringLiteral("imageCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    auto *tap = new PictureButton(imagePath, this);
    tap_ = tap;
    connect(tap, &QAbstractButton::clicked, this, &ImageCard::openPreview);
    lay->addWidget(tap);
    // The card colour is read at each paint, so a repaint is enough after a theme change.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

void ImageCard::openPreview() {
    // Without a navigator a tap does nothing.
    if (Navigator *nav = Navigator::instance()) nav->open<ImagePreviewPage>(imagePath_);
}

void ImageCard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    p.fillPath(path, AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight);
}

}  // namespace orrin
