/*
 * A layout for a single item that caps the item's width and centres it horizontally. The size
 * queries and setGeometry apply the same cap, so the height asked for matches the width later
 * given. The layout owns its item.
 */
#include "app/controls/centered_layout.h"

#include <QWidget>
#include <algorithm>

namespace orrin {

CenteredMaxWidthLayout::CenteredMaxWidthLayout(QWidget *parent, int maxWidth) : QLayout(parent), maxWidth_(maxWidth) {
    setContentsMargins(0, 0, 0, 0);
}

CenteredMaxWidthLayout::~CenteredMaxWidthLayout() { delete item_; }

void CenteredMaxWidthLayout::setMaxWidth(int maxWidth) {
    maxWidth_ = maxWidth;
    invalidate();
}

// A second item replaces the first; the old layout item is deleted, but not the widget it wraps.
void CenteredMaxWidthLayout::addItem(QLayoutItem *item) {
    delete item_;
    item_ = item;
}

// Ownership passes to the caller; clearing item_ keeps the destructor from deleting it too.
QLayoutItem *CenteredMaxWidthLayout::takeAt(int index) {
    if (index != 0 || !item_) return nullptr;
    QLayoutItem *i = item_;
    item_ = nullptr;
    return i;
}

Qt::Orientations CenteredMaxWidthLayout::expandingDirections() const {
    return Qt::Horizontal | Qt::Vertical;
}

bool CenteredMaxWidthLayout::hasHeightForWidth() const { return item_ && item_->hasHeightForWidth(); }

// With a maximum of 1170 and a right margin of 14, a width of 1400 gives 1170 and a width of 800
// gives 786.
int CenteredMaxWidthLayout::innerWidth(int width) const {
    const QMargins m = contentsMargins();
    return std::min(width - m.left() - m.right(), maxWidth_);
}

int CenteredMaxWidthLayout::heightForWidth(int width) const {
    if (!item_) return 0;
    const QMargins m = contentsMargins();
    return item_->heightForWidth(innerWidth(width)) + m.top() + m.bottom();
}

QSize CenteredMaxWidthLayout::sizeHint() const {
    const QMargins m = contentsMargins();
    QSize s = item_ ? item_->sizeHint() : QSize(0, 0);
    s.setWidth(std::min(s.width(), maxWidth_));
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize CenteredMaxWidthLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    QSize s = item_ ? item_->minimumSize() : QSize(0, 0);
    s.setWidth(std::min(s.width(), maxWidth_));
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void CenteredMaxWidthLayout::setGeometry(const QRect &rect) {
    // Must come first: it stores the rectangle that contentsRect() reads below.
    QLayout::setGeometry(rect);
    if (!item_) return;
    const QRect area = contentsRect();
    const int w = std::max(0, std::min(area.width(), maxWidth_));
    int h = area.height();
    if (!fillsHeight_) {
        const int needed = item_->hasHeightForWidth() ? item_->heightForWidth(w) : item_->sizeHint().height();
        // The needed height, raised to the item's minimum but never beyond the area: needed 300
        // and minimum 340 give 340 in an area of 900, and 200 in one of 200.
        h = std::min(area.height(), std::max(needed, item_->minimumSize().height()));
    }
    item_->setGeometry(QRect(area.x() + (area.width() - w) / 2, area.y(), w, h));
}

void CenteredMaxWidthLayout::setFillsHeight(bool fills) {
    if (fillsHeight_ == fills) return;
    fillsHeight_ = fills;
    invalidate();
}

}  // namespace orrin
