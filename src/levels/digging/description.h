#pragma once

#include "game/LevelDescription.h"

namespace romp::digging {

/// The second level: the beach and its six puzzles.
extern const LevelDescription kDescription;

}  // namespace romp::digging
