#pragma once

#include "game/LevelDescription.h"

namespace romp::cave {

/// The sixth level: the volcano cave.
extern const LevelDescription kDescription;

}  // namespace romp::cave
