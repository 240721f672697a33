#pragma once

#include <memory>

#include "game/Level.h"

namespace romp::seaOctopus {

/// The seventh level: the ship sails the sea where an octopus comes up three times to steal its bombs, and at the end
/// fires at the rocks round a wreck until the sail with the purple gem falls.
std::unique_ptr<Level> makeSeaOctopusLevel(LevelContext& context);

}  // namespace romp::seaOctopus
