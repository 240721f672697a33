#pragma once

#include "game/LevelDescription.h"

namespace romp::seaRocks {

/// The third level: sailing through the rocks at sea. Its code is still to come.
extern const LevelDescription kDescription;

}  // namespace romp::seaRocks
