#pragma once

#include "game/LevelDescription.h"

namespace romp::natives {

/// The fourth level: the natives' jungle and its chase.
extern const LevelDescription kDescription;

}  // namespace romp::natives
