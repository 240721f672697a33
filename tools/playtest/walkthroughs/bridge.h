#pragma once

#include "playtest/driver/Player.h"

/// How a player goes about the bridge level. Tests that play only a part of it use the single steps.
namespace romp::walkthrough {

/// What a crossing is to go through on its way, besides taking the pouches.
struct CrossingPlan {
    /// Lets the balloon sink to the bottom once, past the first checkpoint, and sees the pirate start there again.
    bool sinkOnce = false;
    /// Flies into a bird once, and sees the pirate start again at the checkpoint before.
    bool meetBirdOnce = false;
};

/// From the entrance: picks a pirate who waits there. Answers its name.
std::string pickPirate(Player& player);
/// From the pick until the pirate stands on the far rock.
void flyAcross(Player& player, const std::string& pirate, const CrossingPlan& plan = {});
/// From any moment at the entrance of the level to the map of levels.
void playBridge(Player& player);

}  // namespace romp::walkthrough
