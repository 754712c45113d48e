#include "app/ui/dialog_scrim.h"

#include "app/theme/app_themes.h"
#include "app/ui/dialog_placement.h"
#include "app/ui/dialog_stack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

namespace orrin::dialog_host {

namespace {

// The scrim covers the whole window, takes the clicks and wheels meant for
// what lies under it, and keeps the window's layers in order when the window
// grows, gets children or has one of them raised.
class Scrim : public QWidget {
public:
    explicit Scrim(QWidget *window) : QWidget(window) {
        setObjectName(QStringLiteral("dialogScrim"));
        setAccessibleName(QStringLiteral("Dialog background"));
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
        window->installEventFilter(this);
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child != this) child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (watched == parentWidget()) {
            if (e->type() == QEvent::Resize) {
                setGeometry(parentWidget()->rect());
                for (const Entry &entry : stack())
                    if (QDialog *d = dialogAt(entry); d && d->parentWidget() == parentWidget()) place(d);
            } else if (e->type() == QEvent::ChildAdded) {
                // Any control of the window may be raised later: the scrim hears of it.
                QObject *child = static_cast<QChildEvent *>(e)->child();
                if (child->isWidgetType() && child != this) child->installEventFilter(this);
                if (isVisible())
                    QMetaObject::invokeMethod(this, [this] { restack(parentWidget()); }, Qt::QueuedConnection);
            }
        } else if (e->type() == QEvent::ZOrderChange && isVisible() && !isLayer(watched) &&
                   static_cast<QWidget *>(watched)->parentWidget() == parentWidget()) {
            // Raised over the scrim (a page brought forward, a control laid on
            // the window): the layers go back in order at once.
            restack(parentWidget());
        }
        return QWidget::eventFilter(watched, e);
    }
    // What restack() itself raises: the open dialogs and the overlay host.
    static bool isLayer(const QObject *w) {
        return entryOf(w) || w->objectName() == QLatin1String("overlayHost");
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, AppThemes::isDark() ? 140 : 96));
    }
    // Nothing under the scrim is reached while a dialog is open.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
    void wheelEvent(QWheelEvent *e) override { e->accept(); }
};

QHash<QWidget *, QPointer<Scrim>> &scrims() {
    static QHash<QWidget *, QPointer<Scrim>> s;
    return s;
}

}  // namespace

void restack(QWidget *window) {
    Scrim *scrim = scrims().value(window);
    QDialog *topmost = nullptr;
    for (const Entry &e : stack())
        if (QDialog *d = dialogAt(e); d && d->parentWidget() == window) {
            d->raise();
            topmost = d;
        }
    if (scrim) {
        scrim->raise();
        if (topmost) topmost->raise();
    }
    if (QWidget *overlays = window->findChild<QWidget *>(QStringLiteral("overlayHost"), Qt::FindDirectChildrenOnly))
        overlays->raise();
    relayoutOverlays(window);
}

void relayoutOverlays(QWidget *window) {
    if (!window) return;
    if (QWidget *overlays = window->findChild<QWidget *>(QStringLiteral("overlayHost"), Qt::FindDirectChildrenOnly))
        QCoreApplication::postEvent(overlays, new QEvent(QEvent::LayoutRequest));
}

void updateScrims(bool mayCreate) {
    prune();
    QList<QWidget *> windows;
    for (const Entry &e : stack())
        if (QDialog *d = dialogAt(e); d && isHosted(d) && !windows.contains(d->parentWidget()))
            windows.append(d->parentWidget());
    for (QWidget *w : windows) {
        if (!mayCreate && !scrims().value(w)) continue;
        QPointer<Scrim> &s = scrims()[w];
        if (!s) s = new Scrim(w);
        s->setGeometry(w->rect());
        s->show();
        restack(w);
    }
    for (auto it = scrims().begin(); it != scrims().end();) {
        if (!windows.contains(it.key())) {
            if (it.value()) {
                it.value()->hide();
                it.value()->deleteLater();
            }
            it = scrims().erase(it);
        } else {
            ++it;
        }
    }
}

QWidget *visibleScrim(QWidget *window) {
    const QPointer<Scrim> s = scrims().value(window);
    return s && s->isVisible() ? s.data() : nullptr;
}

}  // namespace orrin::dialog_host
