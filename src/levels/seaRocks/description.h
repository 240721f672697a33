#pragma once

#include "game/LevelDescription.h"

namespace romp::seaRocks {

/// The third level: sailing through the rocks at sea.
extern const LevelDescription kDescription;

}  // namespace romp::seaRocks
