/*
 * Picks one of two probes by platform: one returns its answer directly, the other is handed the
 * callback.
 */
#include "shell/connection.h"

#include "toolkit/Toolkit.h"

namespace romp {

void checkConnection(Toolkit& toolkit, std::function<void(bool)> onAnswer) {
    if (toolkit.settings.getStoreAndPlatform().platform == "android") return onAnswer(toolkit.probes.testConnection());
    toolkit.probes.testIsReachable(std::move(onAnswer));
}

}  // namespace romp
