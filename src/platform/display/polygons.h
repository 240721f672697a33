#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/display/Geometry.h"

namespace romp {

/// Three indices into an outline.
using Triangle = std::array<size_t, 3>;

/// The upright box round the points; one at the origin when there are none.
Bounds boundsOf(std::span<const Point> points);

/// Positive for an outline that runs clockwise on the screen.
double signedArea(std::span<const Point> outline);

bool encloses(std::span<const Point> outline, Point point);

/// Cuts a convex or concave outline of either winding into triangles. One that crosses itself may be left partly bare.
std::vector<Triangle> triangulate(std::span<const Point> outline);

}  // namespace romp
