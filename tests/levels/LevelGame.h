#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <utility>

#include "app/App.h"
#include "platform/display/render/Bitmap.h"
#include "playtest/Game.h"
#include "toolkit/BuildSwitches.h"

namespace romp::test {

/// The whole game, started on one level and waited for until it shows. It fails its test if it has logged an error by
/// the time it ends.
class LevelGame : public Game {
public:
    LevelGame(std::string level, std::uint64_t seed, PixelSize screen, BuildSwitches switches = compiledSwitches())
        : Game({.machine = {.device = {.pixelWidth = screen.width, .pixelHeight = screen.height}, .seed = seed},
                .app = {.startLevel = std::move(level), .switches = switches}}) {
        player().waitForScene("game");
    }
    ~LevelGame() { EXPECT_THAT(player().errors(), testing::IsEmpty()); }
};

}  // namespace romp::test
