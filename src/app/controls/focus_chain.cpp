#include "app/controls/focus_chain.h"

#include <QWidget>

namespace orrin {

void chainTabOrder(const QList<QWidget *> &widgets) {
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (!w) continue;
        // A proxy outside the widget stands for it; a proxy inside makes the
        // widget a compound that moves whole.
        QWidget *target = w;
        if (QWidget *proxy = w->focusProxy(); proxy && !w->isAncestorOf(proxy)) target = proxy;
        if (previous) QWidget::setTabOrder(previous, target);
        previous = target;
    }
}

}  // namespace orrin
