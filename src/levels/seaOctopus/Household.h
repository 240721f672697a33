#pragma once

#include <functional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/Owned.h"

namespace romp {
struct CollisionEvent;
}

namespace romp::seaOctopus {

struct OctopusContext;

/// A bucket or a barrel that the dufus throws at the octopus. It waits hidden above the stage until a fight hands it
/// to the ship, flies as a pushed body once he lets go, and counts as a hit when it meets the octopus's outline while
/// the octopus is in reach and the throw still above the water.
class Household {
public:
    enum class State { Waiting, Collected, Launched, HitObject };

    Household(OctopusContext& context, Group& layer, std::string type, double x);

    const std::string& type() const { return type_; }
    State state() const { return state_; }
    DisplayObject& display() const { return *root_; }
    /// Handed to the ship for a fight.
    void collect() { state_ = State::Collected; }
    /// Taken for a throw: the dufus is winding up.
    void take() { state_ = State::Launched; }
    /// Let go from `from`, in the object layer, above `after` in drawing order, with the push for an octopus so far
    /// ahead of the ship. `hit` hears of a hit on the outline `target` a millisecond later, with the point it struck.
    void launch(Point from, DisplayObject& after, double octopusAhead, const DisplayObject& target,
                std::function<void(Household&, Point)> hit);
    /// Flying, or falling away after a hit.
    bool inTheAir() const;
    /// Hidden above the stage again, at its resting size, without a body.
    void reset();

private:
    void onCollision(const CollisionEvent& event);
    void checkFlight();

    OctopusContext& context_;
    Group& layer_;
    const std::string type_;
    Owned<DisplayObject> root_;
    const double restScale_;
    const Point rest_;
    State state_ = State::Waiting;
    const DisplayObject* target_ = nullptr;
    std::function<void(Household&, Point)> hit_;
};

/// How hard the dufus throws, by how far the octopus is ahead of the ship: flat and long at its first place, a little
/// lobbed at the next two, and short and lobbed once it is close.
Point throwPush(double octopusAhead);

}  // namespace romp::seaOctopus
