#pragma once

#include <memory>

#include "game/Level.h"

namespace romp::treasure {

/// The last level, in two parts behind one curtain: the crew opens the treasure door with the seven gems, and then
/// the player taps the gold cave behind it for the coins kept for the finale.
std::unique_ptr<Level> makeTreasureLevel(LevelContext& context);

}  // namespace romp::treasure
