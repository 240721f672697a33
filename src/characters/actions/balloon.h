#pragma once

#include "characters/actions/ActionParams.h"

namespace romp {

/// Leaps onto the bridge and runs along it. No random idle follows.
AnimAnswer runOnBridge(Character& character, const ActionParams& params = {});

/// In flight the level moves the posture; these actions only act and sound.
struct BalloonParams {
    std::optional<Side> side{};
    int loops = 1;

    // For `balloonMovesDown` and `balloonMovesUp`.
    bool skipTransitions = false;
    bool skipBalloonSound = false;
    bool skipSound = false;  ///< no worried voice while sinking
    bool skipExpression = false;
    std::optional<int> autoTimes{};  ///< which of the level's automatic rises this is; absent when the player tapped

    PostureCallback onComplete{};
};

/// The dufus's fist stays forced after the lift-off, and both his fists after the burst.
AnimAnswer balloonLiftOff(Character& character, const ActionParams& params = {});
AnimAnswer balloonIdleFly(Character& character, const BalloonParams& params = {});
AnimAnswer balloonMovesDown(Character& character, const BalloonParams& params = {});
AnimAnswer balloonMovesUp(Character& character, const BalloonParams& params = {});
AnimAnswer balloonBurst(Character& character, const BalloonParams& params = {});

}  // namespace romp
