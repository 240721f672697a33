#pragma once

#include "characters/actions/ActionParams.h"

namespace romp {

/// The captain's shrug. On a front posture nothing plays, and `onComplete` comes before it returns.
AnimAnswer shouldersSimple(Character& captain, const ActionParams& params = {});

struct SadIdleParams {
    std::optional<Side> side{};
    std::optional<int> endFr{};
    PostureCallback onComplete{};
};

AnimAnswer idleSadCaptain(Character& captain, const SadIdleParams& params = {});
/// Shouts or looks sad, and then shrugs.
AnimAnswer shoulders(Character& captain, const ActionParams& params = {});

struct ShouldersRandomParams {
    std::optional<Side> pointSide{};
    std::optional<Side> lookSide{};
    double lastWhatTime = -40000;  ///< when he was last puzzled here, on the game clock
    double binocularZoomInterval = 10000;
    bool forceBinocular = false;
    /// Called after the shrug with `pointSide`, or without one with the side that he faces.
    std::function<void(Side)> callBinocularZoom{};
};

/// The puzzled captain. After a long pause he shrugs and calls for the spyglass; otherwise he points, shrugs or both.
AnimAnswer shouldersRandom(Character& captain, const ShouldersRandomParams& params = {});

}  // namespace romp
