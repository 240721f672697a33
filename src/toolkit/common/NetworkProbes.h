#pragma once

#include <functional>
#include <string>

#include "platform/core/Signal.h"

namespace romp {

class Runtime;

/// Finds out whether the network can be reached. With an empty host both probes answer "no" at once.
class NetworkProbes {
public:
    static constexpr double kDefaultTimeoutSeconds = 2;

    NetworkProbes(Runtime& runtime, const std::string& host) : runtime_(runtime), host_(host) {}

    /// Calls `func` once with the answer, perhaps before returning. A later probe takes the place of this one, and an
    /// owner that may die first stops it or guards `func` with a Lifetime.
    void testIsReachable(std::function<void(bool reachable)> func);
    void stopTestIsReachable() { watch_.cancel(); }

    /// Tries to connect to the host. Blocks the game for up to the time-out.
    bool testConnection(double timeoutSeconds = kDefaultTimeoutSeconds);

private:
    Runtime& runtime_;
    const std::string& host_;  ///< The settings' own.
    Subscription watch_;
};

}  // namespace romp
