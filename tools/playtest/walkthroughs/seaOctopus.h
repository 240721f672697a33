#pragma once

#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "playtest/driver/Player.h"

namespace romp::walkthrough {

/// Sails the octopus sea by touch as a child would: jumps the low rocks and up to the high bombs, fires at the high
/// rocks while the ship holds bombs, taps the ship at the octopus while it is up, opens the chests on the sea floor,
/// and at the wreck keeps firing.
class Helmsman {
public:
    explicit Helmsman(Player& player) : player_(player) {}

    /// Throws at the octopus; when off, the octopus is left to reach the ship.
    bool fight = true;
    /// Keeps firing once the view stands at the wreck; when off, it fires there only as a high rock comes into range.
    bool fireAtWreck = true;

    /// Sails until the condition holds, for at most that long.
    bool sailUntil(const std::function<bool()>& done, double ms);
    /// As the counter in the corner shows them.
    int heldBombs() const;
    std::optional<Sighting> octopus() const;
    /// The view stands still with no octopus up: the ship is at the wreck or has crashed.
    bool standsStill() const { return stopped_; }

private:
    void steer();
    void tap(Point at);
    /// Whether it is the rock that the last jump was for, which passes under the ship.
    bool isJumpedOver(const Sighting& rock) const;
    /// A fast swipe up; 400 units or more make the highest jump.
    void jump(double length);

    Player& player_;
    double now_ = 0;
    double lastTap_ = -1e9;
    double lastJump_ = -1e9;
    double lastChest_ = -1e9;
    std::optional<double> lastRockX_;
    /// The sizes of the rocks as they are built.
    std::set<std::pair<long, long>> wholeSizes_;
    std::optional<double> restY_;
    std::optional<double> jumpedRockX_;
    bool stopped_ = false;
};

/// Sails the whole course, lets the first octopus wreck the ship once and beats it after the restart, beats the other
/// two, opens chests on the way, and breaks the wreck for the purple gem.
void playSeaOctopus(Player& player);

}  // namespace romp::walkthrough
