#pragma once

#include "game/LevelDescription.h"

namespace romp::treasure {

/// The last level: the treasure door and the gold cave behind it.
extern const LevelDescription kDescription;

}  // namespace romp::treasure
