/*
 * Shows one picture that can be zoomed and dragged, on a page with a closing app bar. The view
 * stores its zoom relative to the fitted size and rebuilds the whole transform from it in
 * applyTransform, which both setZoom and a resize run. Wheel and double click change the zoom
 * through setZoom, so its limits hold for them too.
 */
#include "app/controls/image_preview_page.h"

#include "app/controls/image_card.h"

#include "app/controls/app_bar.h"
#include "app/controls/menu_tile.h"

#include <QGraphicsPixmapItem>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace orrin {

ZoomableImageView::ZoomableImageView(const QPixmap &pixmap, QWidget *parent) : QGraphicsView(parent) {
    setObjectName(QStringLiteral("imagePreviewView"));
    auto *scene = new QGraphicsScene(this);
    setScene(scene);
    hasPicture_ = !pixmap.isNull();
    if (hasPicture_) {
        auto *item = scene->addPixmap(pixmap);
        item->setTransformationMode(Qt::SmoothTransformation);
        scene->setSceneRect(item->boundingRect());
    }
    setFrameShape(QFrame::NoFrame);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(Qt::black);
    setAccessibleName(QStringLiteral("Picture"));
}

qreal ZoomableImageView::fitScale() const {
    const QRectF r = sceneRect();
    // Avoids a division by zero for a missing picture or a view that has no size yet.
    if (!hasPicture_ || r.isEmpty() || viewport()->width() <= 0 || viewport()->height() <= 0) return 1.0;
    // The smaller ratio keeps the whole picture visible: 1000 x 500 in a 500 x 400 view gives
    // min(0.5, 0.8) = 0.5.
    return std::min(viewport()->width() / r.width(), viewport()->height() / r.height());
}

void ZoomableImageView::applyTransform() {
    const qreal s = fitScale() * zoom_;
    setTransform(QTransform::fromScale(s, s));
}

void ZoomableImageView::setZoom(qreal zoom) {
    // The lower limit of 1 means the picture never gets smaller than fitted.
    zoom_ = std::clamp(zoom, 1.0, kMaxZoom);
    applyTransform();
}

void ZoomableImageView::wheelEvent(QWheelEvent *event) {
    // Qt reports 120 for one notch of a common wheel. Two notches multiply the zoom by 1.44, and
    // finer devices give fractions of a step.
    const qreal steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    setZoom(zoom_ * std::pow(1.2, steps));
    event->accept();
}

void ZoomableImageView::mouseDoubleClickEvent(QMouseEvent *event) {
    // Any enlargement goes back to fitted; a fitted picture goes to 2.5.
    setZoom(zoom_ > 1.0 ? 1.0 : 2.5);
    if (zoom_ > 1.0) centerOn(mapToScene(event->position().toPoint()));
    event->accept();
}

void ZoomableImageView::resizeEvent(QResizeEvent *event) {
    QGraphicsView::resizeEvent(event);
    // The fitted scale depends on the view's size, so it is worked out anew while zoom_ stays as
    // the user left it.
    applyTransform();
}

ImagePreviewPage::ImagePreviewPage(const QString &imagePath, QWidget *parent) : Page(parent), imagePath_(imagePath) {
    setObjectName(QStringLiteral("imagePreviewPage"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    bar_ = new AppBar(QString(), AppBarStyle::Plain, this);
    bar_->setBackIcon(Glyphs::close, QStringLiteral("Close"));
    lay->addWidget(bar_);
    view_ = new ZoomableImageView(QPixmap(assetResourcePath(imagePath)), this);
    // Replaces the general name "Picture" that the view's constructor sets.
    view_->setAccessibleName(pictureDescription(imagePath));
    lay->addWidget(view_, 1);
}

}  // namespace orrin
