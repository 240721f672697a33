#pragma once

#include "game/LevelDescription.h"

namespace romp::cave {

/// The sixth level: the volcano cave. Its code is still to come.
extern const LevelDescription kDescription;

}  // namespace romp::cave
