#pragma once

#include "levels/bridge/layout.h"

namespace romp::bridge {

/// The last checkpoint that a pirate at x has passed: 0 for none, when it starts again with a run from the bridge.
inline int checkpointFor(double x) {
    for (int i = 0; i < static_cast<int>(kCheckpoints.size()); ++i) {
        if (kCheckpoints[i] > x) return i;
    }
    return static_cast<int>(kCheckpoints.size());
}

enum class CloudsChange { None, Create, Fade };

/// Clouds drift by once a pirate is out over the chasm, and fade as the far rock comes near. None are made in that
/// last stretch, so that they do not fade, come back and fade again.
inline CloudsChange cloudsChange(bool haveClouds, double pirateX, double rockX) {
    constexpr double kFirstCloudsX = 800;
    constexpr double kCloudsEndBeforeRock = 5500;
    const bool nearRock = rockX - pirateX < kCloudsEndBeforeRock;
    if (!haveClouds) return pirateX > kFirstCloudsX && !nearRock ? CloudsChange::Create : CloudsChange::None;
    return nearRock ? CloudsChange::Fade : CloudsChange::None;
}

}  // namespace romp::bridge
