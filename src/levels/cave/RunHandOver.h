#pragma once

#include "game/kit/treasures.h"
#include "sheets/Sheet.h"

namespace romp {
class Character;
class Curtain;
class Sling;
}  // namespace romp

namespace romp::cave {

/// What the maze leaves to the lava run: the crew standing still in the level group, the closed curtain, the girl's
/// slingshot and the treasures of this visit, of which the run holds the last four slots.
struct RunHandOver {
    Character& granny;
    Character& girl;
    Character& captain;
    Curtain& curtain;
    Sling& sling;
    const TreasureMatrix& treasures;
    /// The first slot that is the run's.
    int firstSlot = 5;
    /// For the lava.
    const Sheet& elements;
};

}  // namespace romp::cave
