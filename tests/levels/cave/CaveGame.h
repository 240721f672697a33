#pragma once

#include <gmock/gmock.h>

#include "platform/display/Display.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/cave.h"

namespace romp::test {

/// The whole game, started in the cave. It fails its test if it has logged an error by the time it ends.
class CaveGame : public Game {
public:
    /// Half-size art by default, which loads faster.
    explicit CaveGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768})
        : Game({.machine = {.device = {.pixelWidth = screen.width, .pixelHeight = screen.height}, .seed = seed},
                .app = {.startLevel = "a_cave"}}),
          climber(player()) {
        player().waitForScene("game");
    }
    ~CaveGame() { EXPECT_THAT(player().errors(), testing::IsEmpty()); }

    walkthrough::MazeClimber climber;

    /// The feet of the character, in content units.
    double feetOf(std::string_view name) {
        const auto found = player().findOnScreen(name);
        return found ? found->y + found->height / 2 : 0;
    }
};

}  // namespace romp::test
