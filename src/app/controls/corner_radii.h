#pragma once
// Corner radii of the outlined controls (fields, result boxes).
#include <QPainterPath>
#include <QRectF>

namespace orrin {

struct CornerRadii {
    qreal topLeft = 16, topRight = 16, bottomLeft = 16, bottomRight = 16;
    static constexpr CornerRadii all(qreal r) { return {r, r, r, r}; }
};

// A rectangle with the four corners rounded as given.
QPainterPath roundedRectPath(const QRectF &rect, const CornerRadii &radii);

}  // namespace orrin
