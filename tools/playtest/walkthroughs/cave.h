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

/// Leads the three through the maze with its pouches, over the lava with its pouches, and to the cyan gem.
void playCave(Player& player);

}  // namespace romp::walkthrough
