#pragma once

#include "characters/actions/ActionParams.h"
#include "toolkit/common/folders.h"

namespace romp {

/// A grain of the beach's sand: what the dufus throws up unless the ground has a picture of its own.
inline const std::string kSandGrain = common::levelsDir + "sand_particle.png";

struct DigParams {
    std::optional<Side> side{};
    int loops = kLoopForever;
    std::optional<int> endFr{};
    std::optional<bool> stopsAll{};
    PostureCallback onCompleteLoop{};
    PostureCallback onComplete{};
    std::string grain = kSandGrain;  ///< the picture of each lump that he throws up
};

/// The dufus digs and throws earth, which needs running physics and `storePostureDepths`. The shovel stays forced.
AnimAnswer dig(Character& dufus, const DigParams& params = {});

}  // namespace romp
