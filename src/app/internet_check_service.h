#pragma once
// Whether the internet can be reached. Asks the platform's network
// information backend where there is one that knows; otherwise tries a
// connection to a few well-known addresses and answers true when one of
// them accepts within three seconds.
#include <QObject>
#include <functional>

namespace orrin {

class InternetCheckService {
public:
    virtual ~InternetCheckService() = default;
    // Calls `done` once, on the event loop, with the answer; not at all when
    // `context` is destroyed first.
    virtual void isConnected(QObject *context, std::function<void(bool)> done);

    static constexpr int kProbeTimeoutMs = 3000;
};

}  // namespace orrin
