#pragma once
// Start-up timing for measurement: with ORRIN_STARTUP_PROBE set, prints to
// standard error, each with the steady clock's reading in nanoseconds,
//   "first-frame <ns>" once the first window has painted its first frame,
//   "home-frame <ns>"  once a widget named `readyWidgetName` has painted,
// so that a script which noted the clock before starting the program reads
// the time to the first frame, and the moment to read the resident memory.
// Header-only: the benchmark's minimal window uses it too.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace orrin {

class StartProbe : public QObject {
public:
    // Installs the probe on the application when ORRIN_STARTUP_PROBE is set.
    static void installIfAsked(const char *readyWidgetName = nullptr) {
        if (qEnvironmentVariableIsEmpty("ORRIN_STARTUP_PROBE")) return;
        auto *probe = new StartProbe(readyWidgetName);
        probe->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(probe);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!firstFrame_ && w->isWindow()) {
            firstFrame_ = true;
            // After this paint has reached the screen.
            QTimer::singleShot(0, this, [] { print("first-frame"); });
        }
        if (!readyFrame_ && ready_ && w->objectName() == QLatin1String(ready_)) {
            readyFrame_ = true;
            QTimer::singleShot(0, this, [] { print("home-frame"); });
        }
        return false;
    }

private:
    explicit StartProbe(const char *ready) : ready_(ready) {}
    static void print(const char *what) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
        std::fprintf(stderr, "%s %lld\n", what, static_cast<long long>(ns));
        std::fflush(stderr);
    }

    const char *ready_ = nullptr;
    bool firstFrame_ = false;
    bool readyFrame_ = false;
};

}  // namespace orrin
