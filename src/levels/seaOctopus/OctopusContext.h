#pragma once

#include "levelkits/sea/SeaLevelContext.h"

namespace romp::seaOctopus {

/// What all things of the octopus sea share. The rocks' sheet holds the course's rocks, the horizon's and the wreck.
struct OctopusContext : SeaLevelContext {
    explicit OctopusContext(LevelContext& level);

    /// The octopus's body, eyes and leg segments.
    const Sheet octopusSheet;
    /// The bucket, the barrel and the dufus throwing them.
    const Sheet throwSheet;
};

}  // namespace romp::seaOctopus
