/*
 * Builds a closed outline of a rectangle, clockwise from the top edge, with a radius of its own
 * for each corner.
 */
#include "app/controls/corner_radii.h"

#include <algorithm>

namespace orrin {

QPainterPath roundedRectPath(const QRectF &r, const CornerRadii &c) {
    // Limits a radius to half the shorter side, so neighbouring arcs cannot overlap: a 100 by 20
    // box turns 16 into 10.
    const qreal maxR = std::min(r.width(), r.height()) / 2;
    const qreal tl = std::clamp(c.topLeft, 0.0, maxR), tr = std::clamp(c.topRight, 0.0, maxR);
    const qreal bl = std::clamp(c.bottomLeft, 0.0, maxR), br = std::clamp(c.bottomRight, 0.0, maxR);
    QPainterPath p;
    p.moveTo(r.left() + tl, r.top());
    p.lineTo(r.right() - tr, r.top());
    // Qt counts angles anticlockwise, so -90 sweeps clockwise.
    if (tr > 0) p.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    p.lineTo(r.right(), r.bottom() - br);
    if (br > 0) p.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    p.lineTo(r.left() + bl, r.bottom());
    if (bl > 0) p.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    p.lineTo(r.left(), r.top() + tl);
    if (tl > 0) p.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    p.closeSubpath();
    return p;
}

}  // namespace orrin
