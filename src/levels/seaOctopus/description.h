#pragma once

#include "game/LevelDescription.h"

namespace romp::seaOctopus {

/// The seventh level: the octopus at sea.
extern const LevelDescription kDescription;

}  // namespace romp::seaOctopus
