#pragma once

#include <span>

#include "platform/display/Geometry.h"
#include "platform/physics/Body.h"

namespace romp {
class DisplayObject;
class Physics;
}  // namespace romp

namespace romp::seaOctopus {

/// The octopus's outline as the buckets and barrels meet it, in layer units about its place and unturned: the upper
/// part of its tilted head, the lower part that leans down to the left, and the tip of that. The outline does not turn
/// over with a mirrored octopus.
std::span<const std::span<const Point>> octopusHitShapes();

/// Gives `hitBody` the outline as a static sensor body that meets what the filter lets it.
void addOctopusOutline(Physics& physics, DisplayObject& hitBody, Filter filter);

}  // namespace romp::seaOctopus
