#pragma once

#include "characters/actions/ActionParams.h"
#include "platform/display/Geometry.h"

namespace romp {

struct DigParams {
    std::optional<Side> side{};
    int loops = kLoopForever;
    std::optional<int> endFr{};
    std::optional<bool> stopsAll{};
    PostureCallback onCompleteLoop{};
    PostureCallback onComplete{};
    Color sandTint{};  ///< multiplies the colour of the sand that he throws, to match other ground
};

/// The dufus digs and throws sand, which needs running physics and `storePostureDepths`. The shovel stays forced.
AnimAnswer dig(Character& dufus, const DigParams& params = {});

}  // namespace romp
