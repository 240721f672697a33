#pragma once

#include "playtest/driver/Player.h"

namespace romp::walkthrough {

/// A finger pulled this far up and back from where it starts aims the slingshot as high and as hard as it goes.
constexpr double kWholeAngleDrag = 300;
constexpr double kWholePullDrag = 220;
/// How much lower each new try aims, after a shot that missed.
constexpr double kAngleStep = 25;

/// Pulls the raised slingshot back from `start` as hard as it goes, lowers the aim by `lowering` and lets go.
inline void pullSling(Player& player, Point start, double lowering) {
    const Point top = start + Point{kWholePullDrag, -kWholeAngleDrag};
    const Point end = top + Point{0, lowering};
    player.down(start);
    player.slide(start, top, 300);
    player.slide(top, end, 200);
    player.wait(200);
    player.up(end);
}

}  // namespace romp::walkthrough
