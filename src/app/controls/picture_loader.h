#pragma once
// Pictures read straight at the size they are shown: the decoded full-size
// picture is dropped at once and nothing goes into the pixmap cache (a
// QPixmap made from a file name keeps its full-size copy there).
#include <QPixmap>
#include <QString>

class QImageReader;

namespace orrin {

// Points `reader` at `path`. A PNG is read by Qt's built-in reader without
// probing the image plugins, which stay unloaded (with the libraries behind
// them).
void preparePictureReader(QImageReader &reader, const QString &path);

// The picture at `path` (a resource or file path) scaled smoothly to a height
// of `height` device pixels, its width following the aspect ratio, with the
// device pixel ratio `dpr` set on the result. Null when it cannot be read.
QPixmap loadPictureToHeight(const QString &path, int height, qreal dpr = 1.0);

// The same for a width of `width` device pixels.
QPixmap loadPictureToWidth(const QString &path, int width, qreal dpr = 1.0);

}  // namespace orrin
