#include "levels/seaOctopus/hitShapes.h"

#include "platform/physics/Physics.h"

namespace romp::seaOctopus {
namespace {

constexpr Point kHead[] = {{-8, 142}, {-217, 7}, {-65, -121}, {50, -194}, {145, 136}};
constexpr Point kLowerHead[] = {{-150, 344}, {-257, 368}, {-332, 340}, {-360, 161}, {-312, 87}, {-217, 7}, {-8, 142}};
constexpr Point kLowerTip[] = {{-360, 161}, {-332, 340}, {-382, 279}};
constexpr std::array<std::span<const Point>, 3> kShapes{kHead, kLowerHead, kLowerTip};

}  // namespace

std::span<const std::span<const Point>> octopusHitShapes() {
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
