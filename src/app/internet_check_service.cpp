/*
 * Answers a reachability question from the platform's network information if that has a definite
 * state, and otherwise by racing three TCP connections against a time-out. Either way the answer
 * comes through the callback, tied to the life of the context object.
 */
#include "app/internet_check_service.h"

#include "core/clock.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QPointer>
#include <QTcpSocket>
#include <memory>

namespace orrin {

namespace {

// One probe run: the first connected socket answers true, the last failure
// or the time-out false.
class ConnectionProbe : public QObject {
public:
    // As a child of the context the probe goes with it, sockets included, and then gives no
    // answer. Without a context it lives until finish deletes it.
    ConnectionProbe(QObject *context, std::function<void(bool)> done) : QObject(context), done_(std::move(done)) {}

    void start() {
        const struct {
            const char *host;
            quint16 port;
        } probes[] = {{"1.1.1.1", 443}, {"8.8.8.8", 443}, {"9.9.9.9", 443}};
        // Set before the first connection starts, so failures count down from 3 and only the third
        // one answers false.
        pending_ = int(std::size(probes));
        for (const auto &pr : probes) {
            auto *s = new QTcpSocket(this);
            connect(s, &QTcpSocket::connected, this, [this] { finish(true); });
            connect(s, &QTcpSocket::errorOccurred, this, [this] {
                if (--pending_ == 0) finish(false);
            });
            s->connectToHost(QString::fromLatin1(pr.host), pr.port);
        }
        QPointer<ConnectionProbe> self(this);
        Clock::instance().singleShot(InternetCheckService::kProbeTimeoutMs, this, [self] {
            if (self) self->finish(false);
        });
    }

private:
    // Success, last failure and time-out all end here, and the first one wins. `done` is called
    // last, from a local copy, because it may destroy the context and the probe with it.
    void finish(bool ok) {
        if (finished_) return;
        finished_ = true;
        auto done = std::move(done_);
        for (QTcpSocket *s : findChildren<QTcpSocket *>()) s->abort();
        deleteLater();
        if (done) done(ok);
    }
    std::function<void(bool)> done_;
    int pending_ = 0;
    bool finished_ = false;
};

}  // namespace

void InternetCheckService::isConnected(QObject *context, std::function<void(bool)> done) {
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        if (QNetworkInformation *info = QNetworkInformation::instance()) {
            const auto r = info->reachability();
            if (r != QNetworkInformation::Reachability::Unknown) {
                // Every other known state, such as a local network only, answers false without a
                // probe.
                const bool online = r == QNetworkInformation::Reachability::Online;
                QPointer<QObject> guard(context);
                QMetaObject::invokeMethod(
                    context ? context : QCoreApplication::instance(),
                    [guard, hadContext = context != nullptr, online, done = std::move(done)] {
                        // A null guard alone can't tell a destroyed context from one never given,
                        // hence hadContext.
                        if (hadContext && !guard) return;
                        if (done) done(online);
                    },
                    Qt::QueuedConnection);
                return;
            }
        }
    }
    auto *probe = new ConnectionProbe(context, std::move(done));
    probe->start();
}

}  // namespace orrin
