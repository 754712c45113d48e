#pragma once
// Records what assistive technology is told: every accessibility event the
// application sends while a recorder lives, with what its interface said at
// that moment (a toast may be gone a moment later).
#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

#include <cstddef>

// Qt sends accessibility events only while its platform layer says a client
// listens (an AT-SPI bridge does so once a screen reader runs). The offscreen
// platform keeps Qt's default layer, switched on here as a bridge would; both
// members are exported by QtGui.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility *accessibility() const;
};

namespace orrin::test {

// Makes Qt send its accessibility events, as when a screen reader listens.
inline void switchOnAccessibility() {
    if (QAccessible::isActive()) return;
    // The default layer is one object for the process; the call reads no member.
    alignas(std::max_align_t) static char integration[sizeof(void *)] = {};
    if (QPlatformAccessibility *layer = reinterpret_cast<const QPlatformIntegration *>(integration)->accessibility())
        layer->setActive(true);
}

struct AccessibleNotice {
    QAccessible::Event type;
    QPointer<QObject> object;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QAccessible::State state;       // of the interface when sent
    QAccessible::State changed;     // the states a state change names
};

class AccessibleEventRecorder {
public:
    AccessibleEventRecorder() {
        switchOnAccessibility();
        current() = this;
        previous_ = QAccessible::installUpdateHandler(&AccessibleEventRecorder::handle);
    }
    ~AccessibleEventRecorder() {
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    AccessibleEventRecorder(const AccessibleEventRecorder &) = delete;
    AccessibleEventRecorder &operator=(const AccessibleEventRecorder &) = delete;

    const QList<AccessibleNotice> &notices() const { return notices_; }
    void clear() { notices_.clear(); }
    QList<AccessibleNotice> of(QAccessible::Event type) const {
        QList<AccessibleNotice> out;
        for (const auto &n : notices_)
            if (n.type == type) out << n;
        return out;
    }

private:
    static AccessibleEventRecorder *&current() {
        static AccessibleEventRecorder *r = nullptr;
        return r;
    }
    static void handle(QAccessibleEvent *event) {
        AccessibleEventRecorder *r = current();
        if (!r) return;
        AccessibleNotice n;
        n.type = event->type();
        n.object = event->object();
        if (QAccessibleInterface *iface = event->accessibleInterface()) {
            n.role = iface->role();
            n.name = iface->text(QAccessible::Name);
            n.description = iface->text(QAccessible::Description);
            n.state = iface->state();
        }
        if (event->type() == QAccessible::StateChanged)
            n.changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        r->notices_ << n;
    }

    QAccessible::UpdateHandler previous_ = nullptr;
    QList<AccessibleNotice> notices_;
};

}  // namespace orrin::test
