#pragma once

#include <functional>

namespace romp {

class Toolkit;

/// Tests for a connection in the way that suits the platform: Android blocks and answers before returning, the others
/// answer later, unless `NetworkProbes::stopTestIsReachable` comes first.
void checkConnection(Toolkit& toolkit, std::function<void(bool isConnected)> onAnswer);

}  // namespace romp
