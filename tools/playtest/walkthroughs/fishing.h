#pragma once

#include "playtest/driver/Player.h"

/// How a player goes about the fishing level. Tests that play only a part of it use the single steps.
namespace romp::walkthrough {

/// Where the hint hand shows the swipe.
inline constexpr Point kOnTheRod{1450, 900};

/// Whether a fish of the shallow water is passing the line.
bool seesFishAtLine(const Player& player);
bool seesBottleAtLine(const Player& player);
void swipeUpOnRod(Player& player);

/// From any moment of the level until the counter asks for the bottle.
void fillTheBucket(Player& player);
/// From there until the map shows.
void catchTheBottle(Player& player);
/// From any moment of the level to the map of levels.
void playFishing(Player& player);

}  // namespace romp::walkthrough
