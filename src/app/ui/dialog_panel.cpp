#include "app/ui/dialog_panel.h"

#include "app/theme/app_themes.h"
#include "app/ui/dialog_placement.h"
#include "app/ui/dialog_stack.h"
#include "app/ui/dialogs.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace orrin::dialog_host {

namespace {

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

}  // namespace

void nameByTitle(QWidget *d) {
    const bool ours = d->property("orrinNamedByTitle").toBool();
    if (!ours && !d->accessibleName().isEmpty()) return;
    if (d->windowTitle().isEmpty() && !ours) return;
    d->setProperty("orrinNamedByTitle", true);
    d->setAccessibleName(d->windowTitle());
}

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

}  // namespace orrin::dialog_host
