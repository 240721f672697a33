#pragma once

#include "platform/files/Json.h"

namespace romp::benchmark {

/// What the scene graph costs, at 1024x768. Answers the median milliseconds of a finished frame of 5000 moving, turning
/// sprites ("ms"); of such a frame among frames issued back to back offscreen and finished once at the end
/// ("sustainedMs"); and of one among frames swapped in a real window ("windowMs"), which is null without a display.
/// Each has a floor beside it ("floorMs", ...): the same quads prepared beforehand and drawn in one call.
Json sprites();

}  // namespace romp::benchmark
