#include "app/ui/dialogs.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orrin {

namespace {
// The open dialogs, oldest first. Held as QObjects: a dialog that is being
// destroyed is only a QWidget by the time it says so, and must not be seen
// as a QDialog then.
QList<QPointer<QObject>> &stack() {
    static QList<QPointer<QObject>> s;
    return s;
}
void prune() { stack().removeAll(QPointer<QObject>()); }
QDialog *dialogAt(const QPointer<QObject> &p) { return static_cast<QDialog *>(p.data()); }

QWidget *mainWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("appWindow")) return w;
    return nullptr;
}

bool isSheet(const QWidget *d) { return d->property("bottomSheet").toBool(); }

// The dimmed layer over a window while a dialog is open. It sits under the
// window's overlay host, so toasts stay readable above it.
class Scrim : public QWidget {
public:
    explicit Scrim(QWidget *window) : QWidget(window) {
        setObjectName(QStringLiteral("dialogScrim"));
        setAttribute(Qt::WA_TransparentForMouseEvents);  // the dialog is modal anyway
        window->installEventFilter(this);
        cover();
    }
    void cover() {
        QWidget *w = parentWidget();
        setGeometry(w->rect());
        raise();
        if (QWidget *overlays = w->findChild<QWidget *>(QStringLiteral("overlayHost"), Qt::FindDirectChildrenOnly))
            stackUnder(overlays);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (watched == parentWidget() && (e->type() == QEvent::Resize || e->type() == QEvent::ChildAdded)) cover();
        return QWidget::eventFilter(watched, e);
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, AppThemes::isDark() ? 140 : 96));
    }
};

// Paints the dialog's panel under its children: shadow, rounded surface, edge.
class Surface : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() == QEvent::Paint) paint(static_cast<QWidget *>(watched));
        // A sheet whose content grows (a field shows its message) grows
        // upwards and stays on the bottom edge, instead of squeezing it.
        if (e->type() == QEvent::LayoutRequest && isSheet(static_cast<QWidget *>(watched)))
            QMetaObject::invokeMethod(this, [w = QPointer<QWidget>(static_cast<QWidget *>(watched))] {
                if (w) placeSheet(w);
            }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, e);
    }

public:
    static void placeSheet(QWidget *sheet) {
        QWidget *parent = sheet->parentWidget();
        QWidget *w = parent ? parent->window() : nullptr;
        if (!w) return;
        const int width = std::min(w->width(), 1170);
        const int want = sheet->layout() ? sheet->layout()->totalSizeHint().height() : sheet->sizeHint().height();
        const int height = std::min(std::max(want, sheet->minimumHeight()), int(w->height() * 0.9));
        const QPoint origin = w->mapToGlobal(QPoint(0, 0));
        const QRect to(origin.x() + (w->width() - width) / 2, origin.y() + w->height() - height, width, height);
        if (sheet->geometry() != to) sheet->setGeometry(to);
    }

private:

private:
    static void paint(QWidget *d) {
        const bool sheet = isSheet(d);
        const int m = DialogHost::kShadow;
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
        QPainter p(d);
        p.setRenderHint(QPainter::Antialiasing);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(d->rect(), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // A soft shadow: rings of fading black around the panel, a little lower.
        for (int i = m; i >= 1; --i) {
            const qreal spread = i;
            QPainterPath ring;
            ring.addRoundedRect(panel.adjusted(-spread, -spread + 2, spread, spread + 2), r + spread, r + spread);
            const int alpha = int(28.0 * (1.0 - qreal(i) / (m + 1)) * (1.0 - qreal(i) / (m + 1)));
            p.fillPath(ring, QColor(0, 0, 0, alpha));
        }
        const QVariant own = d->property("surfaceColor");
        p.fillPath(path, own.canConvert<QColor>() && own.value<QColor>().isValid() ? own.value<QColor>()
                                                                                  : DialogHost::surfaceColor());
        p.setPen(QPen(DialogHost::edgeColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
};

// Makes `d` a frameless, translucent window painted as the surface, once.
void applySurface(QDialog *d) {
    if (d->property("orrinSurface").toBool()) return;
    d->setProperty("orrinSurface", true);
    d->setWindowFlag(Qt::FramelessWindowHint, true);
    d->setAttribute(Qt::WA_TranslucentBackground);
    // The dialog's own style sheet may paint a background; the panel does.
    const QString name = d->objectName();
    if (!name.isEmpty())
        d->setStyleSheet(d->styleSheet() +
                         QStringLiteral(" QDialog#%1 { background: transparent; border: none; }").arg(name));
    if (QLayout *l = d->layout()) {
        const int m = DialogHost::kShadow;
        l->setContentsMargins(l->contentsMargins() + (isSheet(d) ? QMargins(0, m, 0, 0) : QMargins(m, m, m, m)));
    }
    d->installEventFilter(new Surface(d));
    QObject::connect(&AppThemes::instance(), &AppThemes::themeChanged, d, qOverload<>(&QWidget::update));
}

QHash<QWidget *, QPointer<QWidget>> &scrims() {
    static QHash<QWidget *, QPointer<QWidget>> s;
    return s;
}

// Shows the scrim over every window that has an open dialog (making it when
// `mayCreate`: only when a dialog opens, never while windows are going away),
// removes the rest.
void updateScrims(bool mayCreate = false) {
    prune();
    QList<QWidget *> windows;
    for (const QPointer<QObject> &entry : stack())
        if (QDialog *d = dialogAt(entry); d && d->parentWidget()) {
            // A dialog opened from a dialog (a picker) dims the page below
            // both, not the first dialog's see-through corners.
            QWidget *w = d->parentWidget()->window();
            while (w->property("orrinSurface").toBool() && w->parentWidget()) w = w->parentWidget()->window();
            if (!windows.contains(w)) windows.append(w);
        }
    for (QWidget *w : windows) {
        if (!mayCreate && !scrims().value(w)) continue;
        QPointer<QWidget> &s = scrims()[w];
        if (!s) s = new Scrim(w);
        static_cast<Scrim *>(s.data())->cover();
        s->show();
    }
    for (auto it = scrims().begin(); it != scrims().end();) {
        if (!windows.contains(it.key())) {
            if (it.value()) it.value()->deleteLater();
            it = scrims().erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

QColor DialogHost::surfaceColor() { return AppThemes::isDark() ? AppColors::surfaceDark : AppColors::white; }

QColor DialogHost::edgeColor() { return AppThemes::isDark() ? QColor(0x8A, 0x8D, 0x92) : QColor(0xBD, 0xBD, 0xBD); }

QWidget *DialogHost::scrim(QWidget *window) {
    const QPointer<QWidget> s = scrims().value(window);
    return s && s->isVisible() ? s.data() : nullptr;
}

void DialogHost::open(QDialog *dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!dialog->parentWidget())
        if (QWidget *w = mainWindow()) dialog->setParent(w, dialog->windowFlags() | Qt::Dialog);
    applySurface(dialog);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        stack().removeAll(QPointer<QObject>(dialog));
        updateScrims();
    });
    QObject::connect(dialog, &QObject::destroyed, [](QObject *gone) {
        // Still a live pointer while the widget is being destroyed.
        stack().erase(std::remove_if(stack().begin(), stack().end(),
                                     [gone](const QPointer<QObject> &d) { return d.data() == gone; }),
                      stack().end());
        updateScrims();
    });
    stack().append(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    updateScrims(true);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void DialogHost::openNear(QDialog *dialog, QWidget *anchor) {
    if (!dialog->parentWidget() && anchor) dialog->setParent(anchor->window(), dialog->windowFlags() | Qt::Dialog);
    applySurface(dialog);
    dialog->adjustSize();
    if (anchor) {
        const QSize size = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
        const QRect field(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        const QScreen *screen = anchor->screen();
        const QRect free = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(1 << 20, 1 << 20));
        // The shadow's room may overlap the field; the panel does not.
        const int m = kShadow;
        QPoint at(field.left() - m, field.bottom() + 1 - m + 4);
        if (at.y() + size.height() > free.bottom()) at.setY(field.top() - size.height() + m - 4);  // above
        if (at.y() < free.top()) {  // neither below nor above: at the side
            at = QPoint(field.right() + 1 - m + 8, field.top() - m);
            if (at.x() + size.width() > free.right()) at.setX(field.left() - size.width() + m - 8);
        }
        at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() - size.width())));
        at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() - size.height())));
        dialog->resize(size);
        dialog->move(at);
        dialog->setProperty("placedNear", true);
    }
    open(dialog);
}

void DialogHost::openSheet(QDialog *sheet) {
    sheet->setProperty("bottomSheet", true);
    QWidget *w = sheet->parentWidget() ? sheet->parentWidget()->window() : mainWindow();
    if (w) {
        if (!sheet->parentWidget()) sheet->setParent(w, sheet->windowFlags() | Qt::Dialog);
        applySurface(sheet);
        sheet->adjustSize();
        Surface::placeSheet(sheet);
    }
    open(sheet);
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
    stack().removeAll(QPointer<QObject>(d));
    d->reject();
    updateScrims();
    return true;
}

void DialogHost::closeAll() {
    while (closeTop()) {
    }
}

}  // namespace orrin
