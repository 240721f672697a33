#pragma once

#include <map>

#include "playtest/driver/Player.h"

namespace romp::walkthrough {

/// The cave's maze as a player finds it out: reading each floor's symbol, trying its doors, and remembering where
/// each one led. A step that cannot go on throws `PlayerStuck`.
class MazeClimber {
public:
    explicit MazeClimber(Player& player) : player_(player) {}

    Sighting granny() const;
    /// Waits until she stands still, and answers the floor that she stands on: 1 to 10, from the symbol above her.
    int grannysFloor();
    /// The doors of her floor, from left to right.
    std::vector<Sighting> doorsOnHerFloor() const;
    /// Taps one of them, and answers the floor on which she comes to rest.
    int takeDoor(int index);
    /// Taps every pouch that shows.
    void collectPouches();
    /// Up to the top floor, trying the first door there, which leads sideways, and then out through the finish.
    void climb();

    /// How many doors she took that led sideways or down.
    int wrongDoors = 0;

private:
    void waitStill();

    Player& player_;
    /// Per floor, where each door led.
    std::map<int, std::map<int, int>> known_;
};

/// The lava run by swipes: running to each gap's edge, and jumping it when its lava has sunk, or once into it.
class LavaRunner {
public:
    explicit LavaRunner(Player& player) : player_(player) {}

    Sighting granny() const;
    /// Her place along the course, whatever the camera does.
    double place() const;
    /// Holds a finger to the right until she stops at an edge or the finish.
    void runOn();
    void flickUp();
    /// Waits for the lava ahead to rise and sink again, or to rise only, when `intoIt`.
    void waitForLava(bool intoIt);
    void collectPouches();
    /// Pulls the girl's slingshot back and lets go, that much of a drag below the steepest shot.
    void shoot(double lowering);
    /// Runs the course and shoots the gem free.
    void play();

    int burns = 0;

private:
    bool isBurning() const;
    bool pouchInView() const;
    /// A fireball falls between just behind her and that far ahead.
    bool fireballAhead(double reach) const;
    /// Waits, watching the lava ahead.
    void pass(double ms);

    Player& player_;
    bool wasRising_ = false;
    double lastSpoutMs_ = -100000;
};

/// Leads the three through the maze with its pouches, over the lava with its pouches, and to the cyan gem; taken up in
/// the lava run, from there.
void playCave(Player& player);

}  // namespace romp::walkthrough
