#pragma once

#include <functional>
#include <string>

#include "levelkits/sea/BombHandler.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/Owned.h"

namespace romp {
struct CollisionEvent;
}

namespace romp::seaOctopus {

struct OctopusContext;

/// A bucket or a barrel that the dufus throws at the octopus. It waits hidden above the stage until a fight hands it
/// to the ship's bomb handler, flies as a pushed body once he lets go, and counts as a hit when it meets the octopus's
/// outline while the octopus is in reach and the throw still above the water.
class Household : public romp::Household {
public:
    /// `thrower` has the dufus throw it when the ship fires it.
    Household(OctopusContext& context, Group& layer, BombHandler& handler, std::string type, double x,
              std::function<void(Household&)> thrower);

    const std::string& type() const { return type_; }
    DisplayObject& display() const { return *root_; }
    void fire(Ship& ship) override;
    /// Let go from `from`, in the object layer, above `after` in drawing order, with the push for an octopus so far
    /// ahead of the ship. On a hit on the outline `target` it bounces off drawn directly in front of it; `hit` hears of
    /// the hit a millisecond later, with the point it struck in the object layer.
    void launch(Point from, DisplayObject& after, double octopusAhead, DisplayObject& target,
                std::function<void(Household&, Point)> hit);
    /// Flying, or falling away after a hit.
    bool inTheAir() const;
    /// Hidden above the stage again, at its resting size, without a body, and no longer the ship's.
    void reset() override;

private:
    void onCollision(const CollisionEvent& event);
    void checkFlight();
    /// Where it is in the object layer, whichever group now holds it.
    Point inLayer() const;

    OctopusContext& context_;
    Group& layer_;
    BombHandler& handler_;
    const std::string type_;
    std::function<void(Household&)> thrower_;
    Owned<DisplayObject> root_;
    const double restScale_;
    const Point rest_;
    DisplayObject* target_ = nullptr;
    std::function<void(Household&, Point)> hit_;
};

/// How hard the dufus throws, by how far the octopus is ahead of the ship: flat and long at its first place, a little
/// lobbed at the next two, and short and lobbed once it is close.
Point throwPush(double octopusAhead);

}  // namespace romp::seaOctopus
