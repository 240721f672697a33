#pragma once

#include "game/LevelDescription.h"

namespace romp::bridge {

/// The fifth level: the balloon flight over the lava bridge.
extern const LevelDescription kDescription;

}  // namespace romp::bridge
