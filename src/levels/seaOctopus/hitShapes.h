#pragma once

#include <array>
#include <span>

#include "platform/display/Geometry.h"

namespace romp::seaOctopus {

/// The octopus's outline as the buckets and barrels meet it, in layer units about its place and unturned: its head,
/// the mass of its legs below and the tip of the front leg. The outline does not turn over with a mirrored octopus.
std::span<const std::span<const Point>> octopusHitShapes();

/// Whether a ball of `radius` at `at` touches the outline of an octopus at `place`, turned by `rotation` degrees.
bool touchesOctopus(Point at, double radius, Point place, double rotation);

/// How far beyond the ship the dufus's throw comes down, by how far the octopus is ahead of the ship: a long throw at
/// the first place, a middling one at the next two, a short lob once it is close.
double throwReach(double octopusAhead);

}  // namespace romp::seaOctopus
