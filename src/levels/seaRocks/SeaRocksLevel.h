#pragma once

#include <memory>

#include "game/Level.h"

namespace romp::seaRocks {

/// The third level: the ship sails through the rocks at sea, jumping the low ones and bombing the high ones, to the
/// structure that holds the orange gem.
std::unique_ptr<Level> makeSeaRocksLevel(LevelContext& context);

}  // namespace romp::seaRocks
