#include "app/ui/dialogs.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QList>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace orrin {

namespace {

// What the host knows of an open dialog.
struct Entry {
    // Held as a QObject: a dialog that is being destroyed is only a QWidget
    // by the time it says so, and must not be seen as a QDialog then.
    QPointer<QObject> dialog;
    QPointer<QWidget> opener;  // had the focus when the dialog opened
    QPointer<QWidget> over;    // centred over this (nullptr: the window)
    QSize base;                // its size when opened
};

QList<Entry> &stack() {
    static QList<Entry> s;
    return s;
}
void prune() {
    stack().erase(std::remove_if(stack().begin(), stack().end(), [](const Entry &e) { return !e.dialog; }),
                  stack().end());
}
QDialog *dialogAt(const Entry &e) { return static_cast<QDialog *>(e.dialog.data()); }
Entry *entryOf(const QObject *d) {
    for (Entry &e : stack())
        if (e.dialog.data() == d) return &e;
    return nullptr;
}

QWidget *mainWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("appWindow")) return w;
    return nullptr;
}

bool isSheet(const QWidget *d) { return d->property("bottomSheet").toBool(); }
bool isHosted(const QWidget *d) { return d->property("orrinSurface").toBool() && !d->isWindow(); }

void restack(QWidget *window);
void place(QDialog *d);

// A dialog inside the window is no window to the accessibility tools, so its
// title does not name it: it takes its title as its accessible name, and
// follows it, unless it was given a name of its own.
void nameByTitle(QWidget *d) {
    const bool ours = d->property("orrinNamedByTitle").toBool();
    if (!ours && !d->accessibleName().isEmpty()) return;
    if (d->windowTitle().isEmpty() && !ours) return;
    d->setProperty("orrinNamedByTitle", true);
    d->setAccessibleName(d->windowTitle());
}

// The dimmed layer under the top dialog of a window: it covers the whole
// window, takes the clicks and wheels meant for what lies under it, and
// keeps the window's layers in order when the window grows, gets children
// or has one of them raised.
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

// The window's layers from the bottom: its content, the dialogs below the
// top one, the scrim, the top dialog, the toasts and snackbars.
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
}

// Shows the scrim over every window that holds an open dialog (making it
// when `mayCreate`: only when a dialog opens, never while windows are going
// away) and removes the rest.
void updateScrims(bool mayCreate = false) {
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
    const QRect to((w->width() - width) / 2, w->height() - height, width, height);
    if (sheet->geometry() != to) sheet->setGeometry(to);
}

// Sizes a dialog to its content (never below its size at opening), within
// the window, centred over what it stands for, and inside the window.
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
    int width = std::min(std::max({base.width(), hint.width(), d->minimumWidth()}), w->width());
    int height = std::max({base.height(), wantedHeight(d, width), d->minimumHeight()});
    height = std::min(height, w->height());
    QRect over = w->rect();
    if (e && e->over && e->over != w && e->over->isVisible())
        over = QRect(e->over->mapTo(w, QPoint(0, 0)), e->over->size());
    QRect to(0, 0, width, height);
    to.moveCenter(over.center());
    to.moveLeft(std::clamp(to.left(), 0, std::max(0, w->width() - width)));
    to.moveTop(std::clamp(to.top(), 0, std::max(0, w->height() - height)));
    if (d->geometry() != to) d->setGeometry(to);
}

// Paints the dialog's panel under its children: shadow, rounded surface,
// edge. It also keeps the dialog sized to its content as that grows (a
// field shows its message): a sheet grows upwards from the bottom edge.
class Surface : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        // Events reach the filter while the dialog is being destroyed too,
        // when it is only a QWidget: it is never taken for a QDialog then.
        if (e->type() == QEvent::Paint) paint(static_cast<QWidget *>(watched));
        if (e->type() == QEvent::WindowTitleChange) nameByTitle(static_cast<QWidget *>(watched));
        if (e->type() == QEvent::LayoutRequest)
            if (auto *d = qobject_cast<QDialog *>(watched); d && isHosted(d))
                QMetaObject::invokeMethod(this, [d = QPointer<QDialog>(d)] {
                    if (d && d->isVisible()) place(d);
                }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, e);
    }

private:
    static void paint(QWidget *d) {
        const bool sheet = isSheet(d);
        const int m = DialogHost::kShadow;
        const QVariant own = d->property("surfaceColor");
        const QColor surface = own.canConvert<QColor>() && own.value<QColor>().isValid() ? own.value<QColor>()
                                                                                          : DialogHost::surfaceColor();
        QPainter p(d);
        p.setRenderHint(QPainter::Antialiasing);
        if (d->isWindow()) {
            // A dialog with no window to stand in: a plain opaque panel.
            p.fillRect(d->rect(), surface);
            p.setPen(QPen(DialogHost::edgeColor(), 1));
            p.drawRect(QRectF(d->rect()).adjusted(0.5, 0.5, -0.5, -0.5));
            return;
        }
        // Half a pixel in, so that the 1-pixel edge covers whole pixels.
        const QRectF panel = sheet ? QRectF(d->rect()).adjusted(0.5, m + 0.5, -0.5, 1)
                                   : QRectF(d->rect()).adjusted(m + 0.5, m + 0.5, -m - 0.5, -m - 0.5);
        const qreal r = DialogHost::kRadius;
        QPainterPath path;
        if (sheet) {
            // Rounded top corners; the bottom edge runs off the window.
            path.moveTo(panel.left(), panel.bottom());
            path.lineTo(panel.left(), panel.top() + r);
            path.arcTo(QRectF(panel.left(), panel.top(), 2 * r, 2 * r), 180, -90);
            path.lineTo(panel.right() - r, panel.top());
            path.arcTo(QRectF(panel.right() - 2 * r, panel.top(), 2 * r, 2 * r), 90, -90);
            path.lineTo(panel.right(), panel.bottom());
            path.closeSubpath();
        } else {
            path.addRoundedRect(panel, r, r);
        }
        // A soft shadow: rings of fading black around the panel, a little
        // lower, blended over the scrim like any other child's paint.
        for (int i = m; i >= 1; --i) {
            const qreal spread = i;
            QPainterPath ring;
            ring.addRoundedRect(panel.adjusted(-spread, -spread + 2, spread, spread + 2), r + spread, r + spread);
            const int alpha = int(28.0 * (1.0 - qreal(i) / (m + 1)) * (1.0 - qreal(i) / (m + 1)));
            p.fillPath(ring, QColor(0, 0, 0, alpha));
        }
        p.fillPath(path, surface);
        p.setPen(QPen(DialogHost::edgeColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
};

// Gives `d` the surface once: its own background goes, the panel paints it.
void applySurface(QDialog *d) {
    if (d->property("orrinSurface").toBool()) return;
    d->setProperty("orrinSurface", true);
    QString sheet = d->styleSheet() + QStringLiteral(" QDialog[orrinSurface=\"true\"] { background: transparent; border: none; }");
    // A rule of the dialog's own naming outranks the one above.
    if (!d->objectName().isEmpty())
        sheet += QStringLiteral(" QDialog#%1 { background: transparent; border: none; }").arg(d->objectName());
    d->setStyleSheet(sheet);
    if (QLayout *l = d->layout()) {
        const int m = DialogHost::kShadow;
        l->setContentsMargins(l->contentsMargins() + (isSheet(d) ? QMargins(0, m, 0, 0) : QMargins(m, m, m, m)));
    }
    d->installEventFilter(new Surface(d));
    nameByTitle(d);
    QObject::connect(&AppThemes::instance(), &AppThemes::themeChanged, d, qOverload<>(&QWidget::update));
}

// Makes `d` a child of the window that `parent` (or the application window)
// belongs to. Tab and Backtab circle inside a sub-window, and it draws no
// frame of its own. A dialog given a parent inside the window still goes
// when that parent goes.
void hostInWindow(QDialog *d) {
    QWidget *parent = d->parentWidget();
    QWidget *window = parent ? parent->window() : mainWindow();
    if (!window || d->property("orrinSurface").toBool()) return;
    if (parent && parent != window) {
        QObject::connect(parent, &QObject::destroyed, d, [d] {
            stack().erase(std::remove_if(stack().begin(), stack().end(),
                                         [d](const Entry &e) { return e.dialog.data() == d; }),
                          stack().end());
            d->hide();
            d->deleteLater();
            updateScrims();
        });
    }
    d->setParent(window, Qt::SubWindow);
}

// The first control of `d` that takes the focus from the keyboard.
QWidget *firstFocusable(QDialog *d) {
    if (QWidget *f = d->focusWidget(); f && f != d && d->isAncestorOf(f) && f->isVisibleTo(d) && f->isEnabled())
        return f;
    for (QWidget *w = d->nextInFocusChain(); w && w != d; w = w->nextInFocusChain())
        if (d->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(d) && w->isEnabled() &&
            !w->focusProxy())
            return w;
    return nullptr;
}

void closed(QObject *gone, bool restoreFocus) {
    const Entry *e = entryOf(gone);
    QPointer<QWidget> opener = e ? e->opener : nullptr;
    stack().erase(std::remove_if(stack().begin(), stack().end(),
                                 [gone](const Entry &x) { return !x.dialog || x.dialog.data() == gone; }),
                  stack().end());
    updateScrims();
    if (!restoreFocus) return;
    // Back to the opener, unless it lies under a dialog still open.
    QDialog *now = DialogHost::top();
    if (opener && opener->isVisible() && opener->isEnabled() && (!now || now->isAncestorOf(opener)))
        opener->setFocus(Qt::OtherFocusReason);
    else if (now && now->isVisible())
        if (QWidget *f = firstFocusable(now)) f->setFocus(Qt::OtherFocusReason);
}

// The last few widgets that had the focus, newest last: a dialog that takes
// the focus while it is being built must still find who opened it.
QList<QPointer<QWidget>> &focusHistory() {
    static QList<QPointer<QWidget>> h;
    return h;
}

// Notes every widget that gets the focus, from the application's start
// (through the application's own signal: no filter on every event).
void noteFocus(QWidget *, QWidget *now) {
    if (!now) return;
    QList<QPointer<QWidget>> &list = focusHistory();
    list.removeAll(QPointer<QWidget>());
    list.removeAll(QPointer<QWidget>(now));
    list.append(now);
    while (list.size() > 8) list.removeFirst();
}

void watchFocus() {
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QApplication::focusChanged, app, &noteFocus);
}
Q_COREAPP_STARTUP_FUNCTION(watchFocus)

// Who had the focus before `dialog` took it.
QWidget *openerOf(QDialog *dialog) {
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !dialog->isAncestorOf(focus)) return focus;
    const QList<QPointer<QWidget>> &list = focusHistory();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && !dialog->isAncestorOf(*it) && *it != dialog) return *it;
    return nullptr;
}

void show(QDialog *dialog, QWidget *over) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QWidget *opener = openerOf(dialog);
    hostInWindow(dialog);
    applySurface(dialog);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { closed(dialog, true); });
    QObject::connect(dialog, &QObject::destroyed, [](QObject *gone) { closed(gone, false); });
    Entry entry;
    entry.dialog = dialog;
    entry.opener = opener;
    entry.over = over;
    if (isHosted(dialog)) {
        if (!dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();
        entry.base = dialog->size();
    }
    stack().append(entry);
    if (isHosted(dialog)) {
        place(dialog);
        updateScrims(true);
    } else {
        dialog->setWindowModality(Qt::ApplicationModal);
    }
    dialog->show();
    if (isHosted(dialog)) restack(dialog->parentWidget());
    dialog->raise();
    dialog->activateWindow();
    if (QWidget *f = firstFocusable(dialog)) f->setFocus(Qt::OtherFocusReason);
    else dialog->setFocus(Qt::OtherFocusReason);
}

// The open dialog that holds `w`, if any.
QWidget *dialogHolding(QWidget *w) {
    for (QWidget *p = w; p; p = p->parentWidget())
        if (entryOf(p)) return p;
    return nullptr;
}
}  // namespace

QColor DialogHost::surfaceColor() { return AppThemes::isDark() ? AppColors::surfaceDark : AppColors::white; }

QColor DialogHost::edgeColor() { return AppThemes::isDark() ? QColor(0x8A, 0x8D, 0x92) : QColor(0xBD, 0xBD, 0xBD); }

QWidget *DialogHost::scrim(QWidget *window) {
    const QPointer<Scrim> s = scrims().value(window);
    return s && s->isVisible() ? s.data() : nullptr;
}

void DialogHost::open(QDialog *dialog) { show(dialog, nullptr); }

void DialogHost::openNear(QDialog *dialog, QWidget *anchor) {
    if (!dialog->parentWidget() && anchor) dialog->setParent(anchor->window(), dialog->windowFlags());
    dialog->setProperty("placedNear", true);
    show(dialog, anchor ? dialogHolding(anchor) : nullptr);
}

void DialogHost::openSheet(QDialog *sheet) {
    sheet->setProperty("bottomSheet", true);
    show(sheet, nullptr);
}

QDialog *DialogHost::top() {
    prune();
    return stack().isEmpty() ? nullptr : dialogAt(stack().last());
}

int DialogHost::count() {
    prune();
    return stack().size();
}

bool DialogHost::closeTop() {
    QDialog *d = top();
    if (!d) return false;
    d->reject();
    if (entryOf(d)) closed(d, true);  // a dialog whose reject() keeps it open still leaves the stack
    return true;
}

void DialogHost::closeAll() {
    while (closeTop()) {
    }
}

}  // namespace orrin
