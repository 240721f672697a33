#pragma once

#include "characters/actions/ActionParams.h"

namespace romp {

/// With `toPoint` or `distance` the character turns to the target and stops up to one step past it. With neither it
/// goes towards `side` until `loops` strides are done or something else is requested.
struct GaitParams {
    std::optional<Side> side{};
    std::optional<double> toPoint{};   ///< an x in the posture's parent; the animation keeps it as its `toPoint`
    std::optional<double> distance{};  ///< signed; counts only without `toPoint`
    int loops = kLoopForever;
    std::optional<int> startFr{};
    std::optional<bool> skipTransition{};
    std::optional<bool> stopsAll{};

    // For `walk`.
    bool ignoreStopWalk = false;  ///< `onComplete` comes at the target, and the stride goes on until it is replaced
    bool skipSound = false;
    bool isSecondNative = false;  ///< has footsteps of his own

    // For `run`.
    bool ignoreStopRun = false;
    bool stayStillOnStop = false;  ///< does not skid
    bool club = false;             ///< the granny runs with her club in hand

    std::function<bool(Posture&)> loopUnderCondition{};
    PostureCallback onCompleteLoop{};
    PostureCallback onComplete{};  ///< when the character has come to rest
};

AnimAnswer walk(Character& character, const GaitParams& params = {});
AnimAnswer run(Character& character, const GaitParams& params = {});
/// The dufus or the girl on tiptoe: silent, and with no stop at the end.
AnimAnswer sneak_walk(Character& character, const GaitParams& params = {});

struct StopGaitParams {
    std::optional<Side> side{};    ///< not read when a posture is given
    std::optional<int> startFr{};  ///< absent for the frame that matches the stride
    std::optional<bool> skipTransition{};
    std::optional<bool> stopsAll{};
    PostureCallback onComplete{};
};

AnimAnswer stopWalk(Character& character, const StopGaitParams& params = {});
AnimAnswer stopWalk(Posture& posture, const StopGaitParams& params = {});
AnimAnswer stopRun(Character& character, const StopGaitParams& params = {});
AnimAnswer stopRun(Posture& posture, const StopGaitParams& params = {});

/// Walks a character who stands at or beyond an edge of the screen back in.
void bringBackInsideScreenLimit(Character& character);

}  // namespace romp
