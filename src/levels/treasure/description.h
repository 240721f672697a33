#pragma once

#include "game/LevelDescription.h"

namespace romp::treasure {

/// The last level: the treasure cave. Its code is still to come.
extern const LevelDescription kDescription;

}  // namespace romp::treasure
