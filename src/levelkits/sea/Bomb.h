#pragma once

#include "levelkits/sea/SeaObject.h"

namespace romp {

class Body;
class BombHandler;
struct CollisionEvent;

/// A bomb floating on the course: the ship picks it up by touching it and fires it with a tap, and it blows up the
/// first rock that it meets in flight.
class Bomb : public SeaObject {
public:
    Bomb(SeaContext& sea, const CourseRow& row, double x, Group& layer, BombHandler& handler);

    SeaKind kind() const override { return SeaKind::Bomb; }
    SeaState state() const override { return state_; }
    bool ignoresCamera() const override { return ignoreCamera_; }
    /// Back on the course where it was built, waiting to be picked up again, unless it was never touched.
    void reset() override;

    /// The ship touched it: counted, and hidden above the screen.
    void collect();
    /// Sends a bomb that the handler launched off from the point, in the object layer, in front of `above` if given.
    void fire(Point launch, DisplayObject* above = nullptr);
    /// Sends it into the final structure's group from the point in the object layer, as a solid ball that the
    /// structure's pieces feel.
    void fireIntoStructure(Point launch);
    /// Thrown off the ship by the octopus, `offsetX` along its hull: it pops up out of the hold, over the side and down
    /// into the sea, where it raises a small wave and sinks, spent. It meets nothing on its way.
    void dropByOctopus(Group& ship, double offsetX);
    /// The ship's black smoke that trails the bomb, which fades when it strikes.
    Callback fadeSmoke;

private:
    friend class BombHandler;

    /// The small sensor that a bomb has in the sea: fixed where it waits for the ship, or moving and meeting the rocks
    /// in flight and when it is shaken off the ship.
    Body* addSeaBody(bool waiting);
    void onCollision(const CollisionEvent& event);
    void startFlightMonitor();
    void checkFlight();
    void endFlight();
    void giveWaitingBody();
    void checkStructureFlight();
    void endStructureFlight();
    /// Where it is in the object layer, whose sea floor lies at `seaBottomY` however the camera moves the layer.
    Point inLayer() const;

    Group& layer_;
    BombHandler& handler_;
    SeaState state_ = SeaState::Untouched;
    bool ignoreCamera_ = false;
    bool inStructure_ = false;
    /// Of a bomb that the octopus knocks off the ship: first up out of the hold, then down over the side.
    enum class Drop { None, Lifting, Dropping };
    Drop dropping_ = Drop::None;
};

}  // namespace romp
