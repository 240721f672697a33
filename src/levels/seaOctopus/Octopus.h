#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "levels/seaOctopus/Household.h"
#include "levels/seaOctopus/OctopusContext.h"
#include "levels/seaOctopus/OctopusMoves.h"
#include "platform/display/Owned.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/time/Timer.h"

namespace romp {
class BombHandler;
class Emitter;
class Ship;
}  // namespace romp

namespace romp::seaOctopus {

/// How far above the sea line the octopus's middle rises to be fought. The water stands about 120 deep over that line,
/// so its eyes and its grin both come out of it, and not only its eyes and brows.
inline constexpr double kRiseAboveSeaLine = 250;

struct OctopusParams {
    Group& layer;
    Ship& ship;
    BombHandler& bombHandler;
    /// The ship is caught: the level stops the camera on the octopus and breaks the ship.
    Callback crashShip;
    /// Beaten: the course behind it may come.
    Callback onBeaten;
};

/// The octopus that comes up three times on the voyage. It swims under the ship and shakes its bombs off, then rises
/// and dives ever closer to the ship while the dufus throws buckets and barrels at it at each tap on the ship; five
/// that hit beat it and it floats away belly-up. If it reaches the ship, it lunges and wrecks it.
class Octopus {
public:
    enum class Status { Hidden, Prepare, Play };

    Octopus(OctopusContext& context, OctopusParams params);
    ~Octopus();

    Status status() const { return status_; }
    int position() const { return position_; }
    Group& group() const { return *group_; }
    const LegSegments& legs() const { return legs_; }
    OctopusMoves& moves() { return moves_; }

    /// The ship sailed into an octopus sensor.
    void prepare();
    /// One display frame of its legs.
    void step();
    /// Off stage, as after a restart; how often it was beaten stays.
    void reset();
    /// The ship holds its fire while the dufus is still throwing, and once the octopus has it in its grip.
    bool holdsFire() const { return thrower_ || crashed_; }
    /// The nine buckets and barrels, made once for the whole voyage.
    const std::vector<std::unique_ptr<Household>>& households() const { return households_; }
    /// The outline that buckets and barrels meet, which follows the octopus but does not turn over with it.
    const DisplayObject& hitBody() const { return *hitBody_; }

private:
    /// The bomb-stealing scene: in from the left, under the ship, and away to the right.
    void stealBombs();
    void comeUpUnderTheShip();
    void shakeTheShip();
    void startEncounter();
    void moveUp(bool first);
    void moveDown(bool hit);
    void lunge();
    void hit(Household& household, Point at);
    /// The dufus winds up and lets go of it.
    void throwItem(Household& household);
    /// Puts the dufus back as he stands, without letting go of what he held, and idling again a moment later if asked.
    void endThrow(bool idleAfter);
    void resetHouseholds();
    void clearStars();
    void die();
    double targetX(int position) const;
    void after(double ms, Callback step);
    /// Its body held still where the tweens take it, or left to gravity and the water.
    void holdBody(bool active, BodyType type = BodyType::Static);
    void launch(Household& household);

    OctopusContext& context_;
    OctopusParams params_;
    Owned<Group> group_;
    LegSegments legs_;
    OctopusMoves moves_;
    Ref<Sprite> thrower_;
    Owned<Emitter> stars_;
    Owned<DisplayObject> hitBody_;
    std::vector<std::unique_ptr<Household>> households_;
    Status status_ = Status::Hidden;
    int hitTimes_ = 0;
    int position_ = 0;
    int beaten_ = 0;
    bool cheating_ = false;
    bool crashed_ = false;
    bool lunging_ = false;
    bool hasCrashedShipInSession_ = false;
    double lastCheatTime_ = 0;
    double outX_;
    TimerSet steps_;
};

}  // namespace romp::seaOctopus
