#include "app/controls/accessible_overrides.h"

#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace orrin {

namespace {

constexpr char kMarked[] = "_orrin_a11y_overrides";
constexpr char kRefusal[] = "_orrin_a11y_refusal";
constexpr char kExpanded[] = "_orrin_a11y_expanded";
constexpr char kRole[] = "_orrin_a11y_role";
constexpr char kWholeRect[] = "_orrin_a11y_whole_rect";

// Qt's own interface of the widget with the overrides on top.
class OverrideAccessible : public ForwardingAccessible {
public:
    OverrideAccessible(QWidget *widget, QAccessibleInterface *inner) : ForwardingAccessible(inner), widget_(widget) {}

    bool isValid() const override { return widget_ && ForwardingAccessible::isValid(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && widget_) {
            const QString message = accessibleRefusal(widget_);
            if (!message.isEmpty()) return message;
        }
        return ForwardingAccessible::text(t);
    }
    QRect rect() const override {
        if (widget_ && widget_->property(kWholeRect).toBool())
            return QRect(widget_->mapToGlobal(QPoint(0, 0)), widget_->size());
        return ForwardingAccessible::rect();
    }
    QAccessible::Role role() const override {
        const QVariant r = widget_ ? widget_->property(kRole) : QVariant();
        return r.isValid() ? QAccessible::Role(r.toInt()) : ForwardingAccessible::role();
    }
    QAccessible::State state() const override {
        QAccessible::State s = ForwardingAccessible::state();
        if (!widget_) return s;
        const QVariant expanded = widget_->property(kExpanded);
        if (expanded.isValid()) {
            s.expandable = true;
            s.expanded = expanded.toBool();
            s.collapsed = !expanded.toBool();
        }
        return s;
    }

private:
    QPointer<QWidget> widget_;
};

QObject *g_making = nullptr;  // the object whose inner interface Qt is making

QAccessibleInterface *overrideFactory(const QString &, QObject *object) {
    if (!object || object == g_making || !object->isWidgetType() || !object->property(kMarked).toBool()) return nullptr;
    QAccessibleInterface *inner = qtAccessibleInterface(object);
    if (!inner) return nullptr;
    return new OverrideAccessible(static_cast<QWidget *>(object), inner);
}

void mark(QWidget *widget) {
    static const bool installed = [] {
        QAccessible::installFactory(overrideFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if (widget->property(kMarked).toBool()) return;
    widget->setProperty(kMarked, true);
    // An interface made before (Qt makes one for every accessibility event
    // of the widget, a new name for one) gives way to one with the overrides.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<OverrideAccessible *>(iface)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void announceState(QWidget *widget, const QAccessible::State &changed) {
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

namespace {
bool g_cacheClosing = false;
void markCacheClosing() { g_cacheClosing = true; }
}  // namespace

bool accessibleCacheClosing() { return g_cacheClosing; }

// Qt keeps the inner interface in its cache, where the wrapper then takes
// the object's place; the wrapper removes the inner one when it goes.
ForwardingAccessible::ForwardingAccessible(QAccessibleInterface *inner)
    : inner_(inner), innerId_(QAccessible::uniqueId(inner)), object_(inner->object()) {
    // Registered after Qt's cache made its own clean-up routine, so it runs
    // first (the later one runs first) and marks the cache's last sweep.
    static const bool watching = [] {
        qAddPostRoutine(markCacheClosing);
        return true;
    }();
    Q_UNUSED(watching);
}

ForwardingAccessible::~ForwardingAccessible() {
    // In the cache's last sweep, the cache removes every interface itself.
    if (g_cacheClosing) return;
    if (QAccessible::accessibleInterface(innerId_) == inner_) QAccessible::deleteAccessibleInterface(innerId_);
}

QAccessibleInterface *qtAccessibleInterface(QObject *object) {
    // Every factory of ours declines while Qt makes the inner interface.
    QObject *outer = g_making;
    g_making = object;
    QAccessibleInterface *inner = QAccessible::queryAccessibleInterface(object);
    g_making = outer;
    return inner;
}

bool makingQtInterface(const QObject *object) { return object && object == g_making; }

void setAccessibleRefusal(QWidget *widget, const QString &message) {
    if (!widget) return;
    mark(widget);
    const QString before = accessibleRefusal(widget);
    if (before == message) return;
    widget->setProperty(kRefusal, message);
    QAccessibleEvent described(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

QString accessibleRefusal(const QWidget *widget) { return widget ? widget->property(kRefusal).toString() : QString(); }

void setAccessibleExpanded(QWidget *widget, bool expanded) {
    if (!widget) return;
    mark(widget);
    const QVariant before = widget->property(kExpanded);
    if (before.isValid() && before.toBool() == expanded) return;
    widget->setProperty(kExpanded, expanded);
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    announceState(widget, changed);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role) {
    if (!widget) return;
    widget->setProperty(kRole, int(role));
    mark(widget);
}

void setAccessibleRectWhole(QWidget *widget) {
    if (!widget) return;
    widget->setProperty(kWholeRect, true);
    mark(widget);
}

}  // namespace orrin
