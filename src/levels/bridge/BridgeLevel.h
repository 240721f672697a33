#pragma once

#include <memory>

#include "game/Level.h"

namespace romp::bridge {

/// The fifth level: the four pirates, one after the other, float over the lava chasm under a balloon that the player
/// keeps up by tapping, past the birds, to the far rock and the green gem.
std::unique_ptr<Level> makeBridgeLevel(LevelContext& context);

}  // namespace romp::bridge
