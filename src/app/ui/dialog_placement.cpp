/*
 * Works out a hosted dialog's geometry in its parent window's coordinates. A sheet goes to the
 * bottom edge; any other dialog is sized, centred and then pushed back inside. Only a changed
 * geometry is applied, and the overlays are then laid out again.
 */
#include "app/ui/dialog_placement.h"

#include "app/ui/dialog_scrim.h"
#include "app/ui/dialog_stack.h"

#include <QDialog>
#include <QLayout>
#include <algorithm>

namespace orrin::dialog_host {

namespace {

// The height the dialog's layout wants at `width`.
int wantedHeight(QWidget *d, int width) {
    QLayout *l = d->layout();
    if (!l) return d->sizeHint().height();
    return l->hasHeightForWidth() ? l->totalHeightForWidth(width) : l->totalSizeHint().height();
}

void placeSheet(QDialog *sheet) {
    QWidget *w = sheet->parentWidget();
    const int width = std::min(w->width(), 1170);
    const int height = std::min(std::max(wantedHeight(sheet, width), sheet->minimumHeight()), int(w->height() * 0.9));
    // In a 1400 by 800 window the sheet is 1170 wide from x = 115 and at most 720 high.
    const QRect to((w->width() - width) / 2, w->height() - height, width, height);
    if (sheet->geometry() != to) {
        sheet->setGeometry(to);
        relayoutOverlays(w);
    }
}

}  // namespace

void place(QDialog *d) {
    if (!isHosted(d)) return;
    if (isSheet(d)) {
        placeSheet(d);
        return;
    }
    QWidget *w = d->parentWidget();
    const Entry *e = entryOf(d);
    const QSize base = e && e->base.isValid() ? e->base : d->size();
    const QSize hint = d->sizeHint().expandedTo(d->minimumSizeHint());
    // The width comes first, since wrapped content has its height worked out from it.
    int width = std::min(std::max({base.width(), hint.width(), d->minimumWidth()}), w->width());
    int height = std::max({base.height(), wantedHeight(d, width), d->minimumHeight()});
    height = std::min(height, w->height());
    QRect over = w->rect();
    if (e && e->over && e->over != w && e->over->isVisible())
        over = QRect(e->over->mapTo(w, QPoint(0, 0)), e->over->size());
    QRect to(0, 0, width, height);
    to.moveCenter(over.center());
    // A 400 wide dialog centred on x = 900 in a 1000 wide window would start near 700; the clamp
    // puts it at 600.
    to.moveLeft(std::clamp(to.left(), 0, std::max(0, w->width() - width)));
    to.moveTop(std::clamp(to.top(), 0, std::max(0, w->height() - height)));
    if (d->geometry() != to) {
        d->setGeometry(to);
        relayoutOverlays(w);
    }
}

}  // namespace orrin::dialog_host
