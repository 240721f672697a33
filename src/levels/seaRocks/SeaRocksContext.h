#pragma once

#include "levelkits/sea/SeaLevelContext.h"

namespace romp::seaRocks {

/// What all things of the rocky sea share. The rocks' sheet holds the course's rocks, the horizon's and the clouds.
struct SeaRocksContext : SeaLevelContext {
    explicit SeaRocksContext(LevelContext& level);
};

}  // namespace romp::seaRocks
