#pragma once
// A page showing one picture that the user can zoom (wheel, double click)
// and pan (drag); a white app bar without title whose close button runs
// closeCurrentRoute. Zoom and pan start afresh each time it opens.
#include "app/ui/page.h"

#include <QGraphicsView>

namespace orrin {

class AppBar;

class ZoomableImageView : public QGraphicsView {
    Q_OBJECT
public:
    explicit ZoomableImageView(const QPixmap &pixmap, QWidget *parent = nullptr);
    // Scale relative to the picture fitted into the view (1 = fitted).
    qreal zoom() const { return zoom_; }
    void setZoom(qreal zoom);
    static constexpr qreal kMaxZoom = 8.0;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyTransform();
    qreal fitScale() const;
    qreal zoom_ = 1.0;
    bool hasPicture_ = false;
};

class ImagePreviewPage : public Page {
    Q_OBJECT
public:
    explicit ImagePreviewPage(const QString &imagePath, QWidget *parent = nullptr);
    QString imagePath() const { return imagePath_; }
    AppBar *appBar() const { return bar_; }
    ZoomableImageView *view() const { return view_; }

private:
    QString imagePath_;
    AppBar *bar_;
    ZoomableImageView *view_;
};

}  // namespace orrin
