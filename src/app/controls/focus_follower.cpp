#include "app/controls/focus_follower.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace orrin {

namespace {

// The value of `bar` that shows the span [start, start + length) of the
// scrolled widget whole in a view `view` long, `margin` clear of its ends
// where there is room (a span longer than the view shows its start).
int valueShowing(const QScrollBar *bar, int start, int length, int view, int margin) {
    margin = std::clamp((view - length) / 2, 0, margin);
    int value = bar->value();
    if (start + length + margin > value + view) value = start + length + margin - view;
    if (start - margin < value) value = start - margin;
    return std::clamp(value, bar->minimum(), bar->maximum());
}

// The control a focused widget stands for: the outermost widget around it
// whose focus proxy it is (an input's editor stands for the whole input,
// with its label and message).
QWidget *controlOf(QWidget *focused) {
    QWidget *control = focused;
    for (QWidget *p = focused->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        QWidget *proxy = p->focusProxy();
        while (proxy && proxy->focusProxy()) proxy = proxy->focusProxy();
        if (proxy == focused) control = p;
    }
    return control;
}

}  // namespace

void scrollIntoView(QWidget *widget, int margin) {
    if (!widget) return;
    // The editor alone would be scrolled to the edge with its outline cut off.
    widget = controlOf(widget);
    for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(p);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(widget)) continue;
        const QRect r(widget->mapTo(area->widget(), QPoint(0, 0)), widget->size());
        const QSize view = area->viewport()->size();
        QScrollBar *v = area->verticalScrollBar();
        QScrollBar *h = area->horizontalScrollBar();
        v->setValue(valueShowing(v, r.top(), r.height(), view.height(), margin));
        h->setValue(valueShowing(h, r.left(), r.width(), view.width(), margin));
    }
}

namespace {

void follow(QWidget *, QWidget *focused) {
    if (!focused || QGuiApplication::mouseButtons() != Qt::NoButton) return;
    QWidget *now = controlOf(focused);
    scrollIntoView(now);
    // Once more after the layouts settle (a step or a section just shown).
    QPointer<QWidget> later(now);
    QTimer::singleShot(0, now, [later] {
        QWidget *f = QApplication::focusWidget();
        const bool stillFocused = later && f && (later == f || later->isAncestorOf(f));
        if (stillFocused && QGuiApplication::mouseButtons() == Qt::NoButton) scrollIntoView(later);
    });
}

}  // namespace

void followFocusIntoView() {
    static bool following = false;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (following || !app) return;
    following = true;
    QObject::connect(app, &QApplication::focusChanged, app, &follow);
}

}  // namespace orrin
