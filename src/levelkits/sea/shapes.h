#pragma once

#include "levelkits/sea/course.h"
#include "toolkit/common/bodies.h"

namespace romp {

/// The hand-traced outlines that the ship, the rocks and the wreck collide by, in their own unscaled coordinates. Each
/// call answers a fresh record; the caller chooses the body's material and scales it with its object.

/// The hull's four polygons.
BodyData shipShapes();
/// A rock of the sea rocks, kinds 1 to 4 (clamped), low or high.
BodyData rockShapesSeaRocks(int kind, CourseType type);
/// A rock of the octopus sea: kinds 1 and 2, and any other takes the third.
BodyData rockShapesOctopus(int kind, CourseType type);
/// The wreck's pieces 4, 5 and 6, which bombs can reach; no other piece has an outline.
BodyData wreckPieceShapes(int piece);

}  // namespace romp
