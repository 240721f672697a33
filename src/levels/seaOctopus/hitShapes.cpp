/*
 * Keeps the octopus's outline as three polygons that join edge to edge, and makes of them a single
 * static body with one sensor fixture for each. Both functions read the same table, so the outline
 * handed out and the one that collides agree.
 */
#include "levels/seaOctopus/hitShapes.h"

#include "platform/physics/Physics.h"

namespace romp::seaOctopus {
namespace {

// Traced round the head's picture, its outline included, as the octopus draws it at its place.
constexpr Point kHead[] = {{-240, -3},  {-131, -98}, {-27, -176}, {27, -205}, {80, -215}, {133, -184},
                           {167, -116}, {188, -24},  {199, 80},   {185, 154}, {114, 176}, {21, 168}};
// Shares the edge from {-240, -3} to {21, 168} with the head: move such a point in both.
constexpr Point kLowerHead[] = {{-240, -3}, {21, 168}, {-143, 348}, {-235, 383}, {-317, 370}, {-327, 84}};
constexpr Point kLowerTip[] = {{-327, 84}, {-317, 370}, {-373, 325}, {-390, 253}, {-375, 165}};
constexpr std::array<std::span<const Point>, 3> kShapes{kHead, kLowerHead, kLowerTip};

}  // namespace

std::span<const std::span<const Point>> octopusHitShapes() {
    // The spans point into constants, so a caller may keep them.
    return kShapes;
}

void addOctopusOutline(Physics& physics, DisplayObject& hitBody, Filter filter) {
    std::vector<Fixture> outline;
    for (const std::span<const Point> shape : kShapes) {
        outline.push_back({.polygon = {shape.begin(), shape.end()},
                           .density = 0.7,
                           .friction = 0.3,
                           .bounce = 0.1,
                           .filter = filter,
                           .isSensor = true});
    }
    physics.addBody(hitBody, BodyType::Static, outline);
}

}  // namespace romp::seaOctopus
