#pragma once

#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "playtest/driver/Player.h"

/// How a player sails the sea rocks: by looking at the rocks and bombs that come, swiping up and tapping the ship.
namespace romp::walkthrough {

/// Sails the ship through the rocks. Each `step` looks once and makes at most one gesture; whatever happened before,
/// a crash, a restart or an attack that failed, it takes the voyage up from what it sees.
class RockPilot {
public:
    explicit RockPilot(Player& player);

    /// Once the ship has come to rest on the water.
    std::optional<Sighting> ship() const;
    /// The nearest rock ahead of the ship that is still whole, and whether it is one of the high ones.
    std::optional<Sighting> rockAhead(Point ship) const;
    static bool isHigh(const Sighting& rock) { return rock.height > kLowestHighRock; }
    /// What the counter shows.
    int bombsHeld() const;
    /// The nearest bomb floating ahead that the hull would sail under.
    std::optional<Sighting> highBombAhead(Point ship) const;
    /// Whether the ship lies before the structure with the sea at a standstill.
    bool isAtStructure();
    /// Any bomb still floating ahead on the course.
    bool seesBombAhead(Point ship) const;
    /// Any high rock still whole ahead on the course, which lies there whole from the start.
    bool seesHighRockAhead(Point ship) const;
    bool isAirborne(Point ship) const { return ship.y < restY_ - kAirborne; }

    /// A fast swipe up; 400 units or more make the highest jump.
    void jump(double length);
    /// Fires the bomb picked up last, when one is held.
    void fire(Point ship);
    /// One look and what it calls for: a jump, a shot, a find taken, or a tick of sailing on.
    void step();
    /// Steps until `done` holds after a step, or `ms` have passed; answers whether it held.
    bool sailUntil(const std::function<bool()>& done, double ms);
    /// Until the map comes or the time is up.
    void sailToTheGem();

    /// When set, the ship runs into the next high rock instead of bombing it, once.
    bool wantsToCrash = false;
    int crashes() const { return crashes_; }
    int findsTaken() const;
    /// How often it has tapped a chest in the plants.
    int chestTaps() const { return chestTaps_; }
    int attacks() const { return attacks_; }

private:
    static constexpr double kLowestHighRock = 950;
    static constexpr double kAirborne = 245;
    /// Where the counter lies, below the sea floor.
    static constexpr double kCounterBelowRest = 100;

    void learnWholeSizes();
    bool isWhole(const Sighting& rock) const;
    /// Whether it is the rock that the last jump was for, which passes under the ship, or the low rock that a bomb is
    /// on its way to.
    bool isDealtWith(const Sighting& rock) const;
    void dealWith(const Sighting& rock, double forMs);
    void attackStructure(Point ship);
    bool takeFind();

    Player& player_;
    /// The sizes of the rocks as they are built, seen ahead of the ship; a shattered rock's pieces fly apart and change
    /// its size.
    std::set<std::pair<long, long>> wholeSizes_;
    double restY_ = 0;
    size_t chestsAtStart_ = 0;
    double lastJumpMs_ = -1e9;
    double lastFireMs_ = -1e9;
    /// Where the rock last dealt with was, when, and until when it needs no more.
    struct DealtWith {
        double x;
        double sinceMs;
        double untilMs;
    };
    std::optional<DealtWith> dealtWith_;
    double chestX_ = 0;
    int chestStill_ = 0;
    int shotsAtStructure_ = 0;
    size_t shotsFired_ = 0;
    bool isCrashing_ = false;
    int crashes_ = 0;
    int attacks_ = 0;
    int chestTaps_ = 0;
};

/// Jumps the low rocks, bombs the high ones, crashes once on purpose and sails on from the checkpoint, takes the finds
/// that come by, and fires the last bombs at the structure until its chest falls and the orange gem is collected. Taken
/// up after the last high rock it sails on without a crash; taken up near the end it may find no chest to reach.
void playSeaRocks(Player& player);

}  // namespace romp::walkthrough
