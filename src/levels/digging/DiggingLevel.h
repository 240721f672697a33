#pragma once

#include <memory>

#include "game/Level.h"

namespace romp::digging {

/// The second level: a long beach with six puzzles, each of which yields the item that the next one needs.
std::unique_ptr<Level> makeDiggingLevel(LevelContext& context);

}  // namespace romp::digging
