#pragma once

#include "game/LevelDescription.h"

namespace romp::bridge {

/// The fifth level: the balloon flight over the lava bridge. Its code is still to come.
extern const LevelDescription kDescription;

}  // namespace romp::bridge
