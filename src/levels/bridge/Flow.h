#pragma once

#include "platform/time/Timer.h"

namespace romp::bridge {

/// Where the level stands. Each crossing goes from the entrance through the run, the flight and any falls to the
/// landing; the last ends with the gem.
enum class LevelState {
    Init,
    BridgeEntrance,     ///< the pirates wait to be picked
    BridgeMain,         ///< a crossing is being set up
    CharJumpsOnBridge,  ///< the run along the bridge and the lift-off
    CharIsFlying,
    PopBalloon,         ///< falling without a balloon
    Restart,            ///< behind the curtain, back to a checkpoint
    CharNearEndBridge,  ///< gliding down onto the far rock
    CharCrossedBridge,
    GemRock,  ///< the finale
    Completed,
};

/// What the level's parts share of its course: the state, and the one slot for the level's own timed steps, which a
/// new step takes over so that an older one never fires.
struct Flow {
    LevelState state = LevelState::Init;
    Timer levelTimer;

    void arm(Timer timer) { levelTimer = std::move(timer); }
    void cancelTimer() { levelTimer.cancel(); }
};

}  // namespace romp::bridge
