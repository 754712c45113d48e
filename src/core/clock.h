#pragma once
// The one source of "now" and of delayed callbacks in the application.
// Production code asks Clock::instance(); tests install a ManualClock and
// advance it, so the 3 s splash, the 2 s home delay, toasts and snackbars,
// record ids and `created` dates are all deterministic under test.
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

namespace orrin {

using TimerId = long long;

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time now.
    virtual QDateTime now() const = 0;
    // Runs `fn` once after `ms` milliseconds on the owning thread's event
    // loop. If `context` is given and destroyed first, nothing runs.
    virtual TimerId singleShot(int ms, const QObject *context, std::function<void()> fn) = 0;
    virtual void cancel(TimerId id) = 0;

    static Clock &instance();
    // Installs `clock` as the instance (nullptr restores the system clock).
    // The caller keeps ownership.
    static void install(Clock *clock);
};

// Wall clock with QTimer.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
    TimerId singleShot(int ms, const QObject *context, std::function<void()> fn) override;
    void cancel(TimerId id) override;

private:
    TimerId next_ = 1;
    std::map<TimerId, std::shared_ptr<bool>> alive_;
};

// A clock that moves only when told. Timers fire, in due order, inside advance().
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30)));
    QDateTime now() const override { return now_; }
    TimerId singleShot(int ms, const QObject *context, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    void advance(int ms);
    void setNow(const QDateTime &t) { now_ = t; }
    int pendingTimers() const { return int(timers_.size()); }

private:
    struct Pending {
        QDateTime due;
        TimerId id;
        QPointer<const QObject> context;
        bool hasContext;
        std::function<void()> fn;
    };
    QDateTime now_;
    TimerId next_ = 1;
    std::map<TimerId, Pending> timers_;
};

// RAII: installs a ManualClock for the scope of a test.
class ScopedManualClock {
public:
    explicit ScopedManualClock(QDateTime start = QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30)))
        : clock_(start) { Clock::install(&clock_); }
    ~ScopedManualClock() { Clock::install(nullptr); }
    ManualClock &operator*() { return clock_; }
    ManualClock *operator->() { return &clock_; }

private:
    ManualClock clock_;
};

}  // namespace orrin
