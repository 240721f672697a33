#pragma once

#include "platform/files/Json.h"

namespace romp::benchmark {

/// What the scene graph costs. Answers the median milliseconds of a finished frame of 5000 moving, turning sprites
/// ("ms"), and of the same quads prepared beforehand and drawn in one call ("floorMs").
Json sprites();

}  // namespace romp::benchmark
