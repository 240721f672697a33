/*
 * Offers a callback probe, whose one pending subscription lives in `watch_`, and a blocking probe
 * that turns its time-out from seconds into milliseconds.
 */
#include "toolkit/common/NetworkProbes.h"

#include "platform/Runtime.h"
#include "platform/net/Network.h"

namespace romp {

void NetworkProbes::testIsReachable(std::function<void(bool)> func) {
    // Comes before the empty-host check, so even a probe that answers at once ends the pending
    // one.
    stopTestIsReachable();
    if (host_.empty()) return call(func, false);
    watch_ = runtime_.network().checkReachable(host_, [func = std::move(func)](bool answer) { call(func, answer); });
}

bool NetworkProbes::testConnection(double timeoutSeconds) {
    constexpr int kHttpPort = 80;
    return runtime_.network().canConnect(host_, kHttpPort, timeoutSeconds * 1000);
}

}  // namespace romp
