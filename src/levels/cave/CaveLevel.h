#pragma once

#include <memory>

#include "game/Level.h"

namespace romp::cave {

/// The sixth level: the volcano cave. The crew finds its way up a maze of doors, and then the granny runs over the
/// lava to the cyan gem.
std::unique_ptr<Level> makeCaveLevel(LevelContext& context);

}  // namespace romp::cave
