#pragma once

#include "game/LevelDescription.h"

namespace romp::fishing {

/// The first level: fishing from the ship at anchor.
extern const LevelDescription kDescription;

}  // namespace romp::fishing
