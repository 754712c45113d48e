/*
 * Breaks the items into centred lines, skipping those that report isEmpty(), such as hidden
 * widgets. doLayout() does the work for both heightForWidth(), which only measures, and
 * setGeometry(), which also places, so the two agree on the line breaks.
 */
#include "app/controls/flow_layout.h"

#include <QWidget>

namespace orrin {

CenteredFlowLayout::CenteredFlowLayout(QWidget *parent, int hSpacing, int vSpacing)
    : QLayout(parent), hSpacing_(hSpacing), vSpacing_(vSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items, and QLayout does not delete them for a subclass. takeAt() returns
// null once the list is empty, which ends the loop.
CenteredFlowLayout::~CenteredFlowLayout() {
    while (QLayoutItem *item = takeAt(0)) delete item;
}

void CenteredFlowLayout::addItem(QLayoutItem *item) { items_.append(item); }

QLayoutItem *CenteredFlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

// The largest single item counts, not the sum, because the lines can wrap down to one item each.
QSize CenteredFlowLayout::minimumSize() const {
    QSize s;
    for (const QLayoutItem *item : items_) s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize CenteredFlowLayout::sizeHint() const {
    // All items on one line.
    int w = 0, h = 0;
    for (const QLayoutItem *item : items_) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        w += (w ? hSpacing_ : 0) + s.width();
        h = std::max(h, s.height());
    }
    const QMargins m = contentsMargins();
    return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

void CenteredFlowLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

// Returns the height used, margins included. With width 250, no margins, spacing 16 and three
// items of 100 by 40, two fit (216) and the third would need 332, so it wraps. The first line
// starts at x = 17 and the height is 40 + 16 + 40 = 96.
int CenteredFlowLayout::doLayout(const QRect &rect, bool testOnly) const {
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const int maxWidth = std::max(1, area.width());
    int y = area.y();
    int i = 0;
    const int n = int(items_.size());
    while (i < n) {
        // Gather one line.
        int lineWidth = 0, lineHeight = 0, first = i;
        while (i < n) {
            if (items_[i]->isEmpty()) {
                ++i;
                continue;
            }
            const QSize s = items_[i]->sizeHint();
            const int next = lineWidth + (lineWidth ? hSpacing_ : 0) + s.width();
            // The first item of a line is taken even if it is wider than the area; otherwise `i`
            // would never advance and the outer loop would not end.
            if (lineWidth > 0 && next > maxWidth) break;
            lineWidth = next;
            lineHeight = std::max(lineHeight, s.height());
            ++i;
        }
        if (!testOnly) {
            int x = area.x() + std::max(0, (maxWidth - lineWidth) / 2);
            for (int k = first; k < i; ++k) {
                if (items_[k]->isEmpty()) continue;
                const QSize s = items_[k]->sizeHint();
                items_[k]->setGeometry(QRect(QPoint(x, y + (lineHeight - s.height()) / 2), s));
                x += s.width() + hSpacing_;
            }
        }
        y += lineHeight;
        // The gather loop stops early only at a visible item, so hidden items at the end add no
        // gap.
        if (i < n) y += vSpacing_;
    }
    return y - rect.y() + m.bottom();
}

}  // namespace orrin
