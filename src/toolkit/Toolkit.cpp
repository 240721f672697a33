/*
 * Sets up the services shared by the whole run and answers small questions about them. Settings
 * come first, since the probes, the log and the physics drawing are configured from them.
 */
#include "toolkit/Toolkit.h"

#include <charconv>

#include "platform/Device.h"
#include "platform/Native.h"
#include "platform/Runtime.h"
#include "platform/physics/Physics.h"

namespace romp {
namespace {

StoreAndPlatform storeAndPlatformOf(const Device& device) {
    return {std::string(nameOf(device.store)), std::string(nameOf(device.platform))};
}

Physics::DrawMode drawModeNamed(std::string_view name) {
    if (name == "hybrid") return Physics::DrawMode::Hybrid;
    return name == "debug" ? Physics::DrawMode::Debug : Physics::DrawMode::Normal;
}

/// The prompt came with iOS 10.3, which the first four characters of the version tell.
bool hasReviewPrompt(std::string_view osVersion) {
    const std::string_view head = osVersion.substr(0, 4);
    double version = 0;
    const auto read = std::from_chars(head.data(), head.data() + head.size(), version);
    // Text left over means failure: "9.3.5" is cut to "9.3.", whose last dot stays unread, while
    // "10.3.1" is cut to "10.3" and passes.
    return read.ptr == head.data() + head.size() && version >= 10.3;
}

}  // namespace

// The probes read settings.probeHost, so settings must stay declared before probes in the class.
Toolkit::Toolkit(Runtime& runtime, const BuildSwitches& switches)
    : runtime(runtime),
      settings(switches, storeAndPlatformOf(runtime.device())),
      screen(runtime),
      sounds(runtime),
      probes(runtime, settings.probeHost) {
    runtime.log().setPrintsEnabled(settings.printsEnabled);
    runtime.physics().setDrawMode(drawModeNamed(settings.drawMode));
    mOut("\n \n \n \n");
}

void Toolkit::setScreenDims() {
    const std::string knownModel = screen.deviceModel;
    screen = Screen(runtime);
    // A model once recognised is kept, even if the new measures no longer show it.
    if (screen.deviceModel.empty()) screen.deviceModel = knownModel;
}

// An unknown id is logged and shares channel 1 with "homeMusic".
int Toolkit::getReservedChannel(std::string_view id) const {
    if (id == "mapMusic") return 2;
    if (id != "homeMusic") mOut("ERROR: in M.getReservedChannel id is invalid. Returning default channel 1.");
    return 1;
}

void Toolkit::askForReview() {
    if (!settings.getAllowReviews()) return;
    mOut("Will ask for review!");
    // In test mode the platform reads as "android", so the request is logged but no prompt is
    // asked for.
    if (settings.getStoreAndPlatform().platform == "ios" && hasReviewPrompt(runtime.device().osVersion)) {
        runtime.native().requestReview();
    }
}

bool Toolkit::physicsActive() const {
    return runtime.physics().isRunning();
}

void Toolkit::destroyCommon() {
    runtime.physics().pause();
}

}  // namespace romp
