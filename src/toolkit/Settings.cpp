/*
 * Derives what this run may do from the build's switches and the device's store. The constructor
 * settles the store and the test defaults first, because the app name and the link permission are
 * worked out from them.
 */
#include "toolkit/Settings.h"

#include <utility>

namespace romp {

// Members initialise in the order of their declaration, so the public fields copy from the
// parameter before switches_ takes it over. The body must therefore read switches_.
Settings::Settings(BuildSwitches switches, StoreAndPlatform device)
    : forBeta(switches.forBeta),
      showParentsButton(switches.showParentsButton),
      showCornerPlayButton(switches.showCornerPlayButton),
      webHost(switches.webHost),
      probeHost(switches.probeHost),
      unlockAllLevels(switches.forBeta),
      switches_(std::move(switches)),
      device_(std::move(device)) {
    if (!switches_.store.empty()) device_.store = switches_.store;
    if (forBeta && switches_.forVideoCaptures) switches_.helpOff = true;

    if (getTestMode()) {
        loadTestDefaults();
    } else {
        loadDefaults();
    }
    // Has to follow the defaults: test mode sets manualAppStore, so a Paid build is then named
    // "romp_ahoy_full" on any device.
    appLocalName = "romp_ahoy" + editionSuffix();
    externalLinksAllowed = mayLinkOut();
}

StoreAndPlatform Settings::getStoreAndPlatform() const {
    return manualAppStore ? StoreAndPlatform{"google", "android"} : device_;
}

void Settings::loadDefaults() {
    showSplash = true;
    parentsGate = true;
    loadMoreAppsFromServer = true;
}

void Settings::loadTestDefaults() {
    switches_.musicOff = false;
    skipReadingGameData = true;
    unlockAllLevels = true;
    printsEnabled = true;
    manualAppStore = true;
    cheatSling = true;
}

std::string Settings::editionSuffix() const {
    const std::string store = getStoreAndPlatform().store;
    if (store == "amazon" && switches_.edition == Edition::Underground) return "_undergr";
    if (store == "google" && switches_.edition == Edition::Paid) return "_full";
    return "";
}

bool Settings::mayLinkOut() const {
    const std::string store = getStoreAndPlatform().store;
    // Freetime may link out only under the Google or Apple store; even "none" is refused.
    if (switches_.edition == Edition::Freetime && store != "google" && store != "apple") return false;
    return switches_.linksAllowed && store != "samsung" && !forBeta;
}

}  // namespace romp
