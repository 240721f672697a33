#pragma once

#include <optional>
#include <string>

#include "playtest/driver/Player.h"

/// How a player goes about the bridge level. Tests that play only a part of it use the single steps.
namespace romp::walkthrough {

/// Where a pirate is on the bridge: x along the bridge and the height of its feet, 0 in the middle of the content and
/// growing downward.
struct Place {
    double along = 0;
    double y = 0;
};

/// Measured by the far rock, which is in the finder's sight while the bridge shows.
std::optional<Place> placeOf(const Player& player, std::string_view pirate);

/// What a crossing is to go through on its way, besides taking the pouches.
struct CrossingPlan {
    /// Lets the balloon sink to the bottom once, past the first checkpoint, and sees the pirate start there again.
    bool sinkOnce = false;
    /// Flies into a bird once, if one comes where the balloon can reach it, and sees the pirate start again at the
    /// checkpoint before.
    bool meetBirdOnce = false;
};

/// From the entrance: picks a pirate who waits there. Answers its name.
std::string pickPirate(Player& player);
/// From the pick until the pirate stands on the far rock. Answers whether a bird burst the balloon on the way.
bool flyAcross(Player& player, const std::string& pirate, const CrossingPlan& plan = {});
/// From any moment of the level until the gem is won: each pirate at the entrance is picked and flown across, and one
/// already in the air is flown on.
void playOn(Player& player);
/// From the start of the level to the map of levels, losing a balloon to sinking on the first crossing and one to a
/// bird on the second, or on a later one if no bird came within reach.
void playBridge(Player& player);

}  // namespace romp::walkthrough
