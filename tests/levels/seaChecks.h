#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>

#include "playtest/driver/Player.h"

namespace romp::test {

/// The x of the rock piece nearest the start of the course, of whichever kind the sea has.
inline std::optional<double> firstRockX(const Player& player) {
    std::optional<double> nearest;
    for (int kind = 1; kind <= 4; ++kind) {
        for (const Sighting& piece : player.find("rock" + std::to_string(kind) + "_p1"))
            nearest = std::min(nearest.value_or(piece.x), piece.x);
    }
    return nearest;
}

/// Once the ship has dropped into the water and settled, the course goes by at twenty units a frame while the ship
/// keeps its place: the pushes that hold it in its band, 200 wide, are gentle, so it drifts a little within it.
inline void expectTheCourseScrollsPastTheShip(Player& player) {
    player.wait(3000);
    const double shipX = player.waitFor("ship_mid").x;
    const std::optional<double> rockX = firstRockX(player);
    ASSERT_TRUE(rockX);
    player.wait(1000);
    EXPECT_NEAR(*rockX - firstRockX(player).value_or(*rockX), 600, 30) << "the sea goes by at twenty units a frame";
    EXPECT_NEAR(player.waitFor("ship_mid").x, shipX, 150) << "while the ship keeps its place";
}

}  // namespace romp::test
