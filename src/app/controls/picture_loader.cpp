/*
 * Decodes a picture and scales it to a wanted height or width. Both loaders set up a reader, work
 * out the missing side from the size the reader reports, and leave decoding and scaling to one
 * shared function. An unreadable file or an empty target size ends in a null pixmap.
 */
#include "app/controls/picture_loader.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace orrin {

void preparePictureReader(QImageReader &reader, const QString &path) {
    reader.setFileName(path);
    if (QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) {
        reader.setFormat("png");
        // With detection off the reader keeps to the format set above, so a file named .png that
        // holds another format is not recognised.
        reader.setAutoDetectImageFormat(false);
    }
}

namespace {

QPixmap read(QImageReader &reader, const QSize &size, qreal dpr) {
    if (size.isEmpty()) return QPixmap();
    QImage image = reader.read();
    if (image.isNull()) return QPixmap();
    // Scaled premultiplied, as a pixmap is: scaling straight alpha lets the
    // colour of transparent pixels bleed into the edges. The full-size
    // picture lives only until the scaled one is made.
    if (image.hasAlphaChannel()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (image.size() != size) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

}  // namespace

QPixmap loadPictureToHeight(const QString &path, int height, qreal dpr) {
    QImageReader reader;
    preparePictureReader(reader, path);
    const QSize full = reader.size();
    if (full.isEmpty() || height <= 0) return QPixmap();
    // The lower bound keeps a very narrow picture visible: 3 by 1000 at height 100 gives 0.3,
    // which rounds to 0 and is raised to 1.
    const int width = std::max(1, int(std::lround(double(full.width()) * height / full.height())));
    return read(reader, QSize(width, height), dpr);
}

QPixmap loadPictureToWidth(const QString &path, int width, qreal dpr) {
    QImageReader reader;
    preparePictureReader(reader, path);
    const QSize full = reader.size();
    if (full.isEmpty() || width <= 0) return QPixmap();
    const int height = std::max(1, int(std::lround(double(full.height()) * width / full.width())));
    return read(reader, QSize(width, height), dpr);
}

}  // namespace orrin
