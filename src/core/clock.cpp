#include "core/clock.h"

#include <QTimer>
#include <vector>

namespace orrin {

namespace {
Clock *g_installed = nullptr;
}

Clock &Clock::instance() {
    static SystemClock system;
    return g_installed ? *g_installed : system;
}

void Clock::install(Clock *clock) { g_installed = clock; }

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

TimerId SystemClock::singleShot(int ms, const QObject *context, std::function<void()> fn) {
    const TimerId id = next_++;
    auto alive = std::make_shared<bool>(true);
    alive_[id] = alive;
    auto run = [this, id, alive, fn = std::move(fn)]() {
        if (!*alive) return;
        alive_.erase(id);
        fn();
    };
    if (context)
        QTimer::singleShot(ms, context, run);
    else
        QTimer::singleShot(ms, run);
    return id;
}

void SystemClock::cancel(TimerId id) {
    auto it = alive_.find(id);
    if (it == alive_.end()) return;
    *it->second = false;
    alive_.erase(it);
}

ManualClock::ManualClock(QDateTime start) : now_(std::move(start)) {}

TimerId ManualClock::singleShot(int ms, const QObject *context, std::function<void()> fn) {
    const TimerId id = next_++;
    timers_[id] = Pending{now_.addMSecs(ms), id, QPointer<const QObject>(context), context != nullptr, std::move(fn)};
    return id;
}

void ManualClock::cancel(TimerId id) { timers_.erase(id); }

void ManualClock::advance(int ms) {
    const QDateTime target = now_.addMSecs(ms);
    for (;;) {
        // The earliest due timer not later than the target; ties in creation order.
        auto best = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= target && (best == timers_.end() || it->second.due < best->second.due))
                best = it;
        if (best == timers_.end()) break;
        Pending p = std::move(best->second);
        timers_.erase(best);
        if (p.due > now_) now_ = p.due;
        if (p.hasContext && !p.context) continue;
        p.fn();
    }
    now_ = target;
}

}  // namespace orrin
