#pragma once

#include "toolkit/common/bodies.h"

namespace romp {

class Posture;

/// The convex polygons of a posture's physics body, at its present scale: the dufus's head and shoulders, or the whole
/// granny as she is on a frame of her jump (standing for a frame that has no shape of its own). None for other types.
BodyData getBodyData(const Posture& posture, int jumpFrame = 0);

}  // namespace romp
