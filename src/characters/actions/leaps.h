#pragma once

#include "characters/actions/ActionParams.h"

namespace romp {

struct JumpParams {
    std::optional<Side> side{};
    std::optional<int> startFr{};  ///< absent for the frame that matches a run in progress
    std::optional<int> endFr{};
    bool stopWithLegsClosed = false;
    std::optional<bool> skipTransition{};
    double dist = 1000;  ///< before `absc`; the jump covers up to one step more
    PostureCallback onComplete{};
};

/// Leaps forward. Only a request with `stopsAll` interrupts it.
AnimAnswer jump(Character& character, const JumpParams& params = {});

struct TripParams {
    std::optional<Side> side{};
    std::optional<bool> stopsAll{};
    std::optional<int> endFr{};
    std::optional<bool> skipTransition{};
    double dist = 1300;  ///< before `absc`
    PostureCallback onComplete{};
};

/// Falls headlong and slides for a second. The granny never trips.
AnimAnswer trip(Character& character, const TripParams& params = {});

}  // namespace romp
