#include "app/controls/focus_follower.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

namespace orrin {

void scrollIntoView(QWidget *widget, int margin) {
    if (!widget) return;
    // The editor of a compound control (a field's outline, floating label
    // and message around it) stands for the whole control, which shows
    // whole: the editor alone would be scrolled to the edge with its outline
    // cut off.
    for (QWidget *p = widget->parentWidget(); p && !qobject_cast<QScrollArea *>(p); p = p->parentWidget())
        if (p->focusProxy() == widget) widget = p;
    for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(p);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(widget)) continue;
        // A field taller than the view shows its top.
        const int room = area->viewport()->height() - widget->height();
        area->ensureWidgetVisible(widget, 16, std::clamp(room / 2, 0, margin));
    }
}

namespace {

void follow(QWidget *, QWidget *now) {
    if (!now || QGuiApplication::mouseButtons() != Qt::NoButton) return;
    scrollIntoView(now);
    // Once more after the layouts settle (a step or a section just shown).
    QPointer<QWidget> later(now);
    QTimer::singleShot(0, now, [later] {
        if (later && later->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton) scrollIntoView(later);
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
