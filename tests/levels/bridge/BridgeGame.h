#pragma once

#include <gmock/gmock.h>

#include "levels/LevelGame.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/bridge.h"

namespace romp::test {

/// The whole game, started at the bridge. It fails its test if it has logged an error by the time it ends.
class BridgeGame : public LevelGame {
public:
    /// Half-size art by default, which loads faster.
    explicit BridgeGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768}) : LevelGame("a_bridge", seed, screen) {}

    bool atEntrance() { return player().findOnScreen("bridgeEntrance").has_value(); }

    /// Plays on to the gem from wherever the level stands.
    void expectWinnable() {
        try {
            walkthrough::playOn(player());
        } catch (const PlayerStuck& stuck) {
            FAIL() << stuck.what();
        }
        EXPECT_TRUE(player().waitUntil([&] { return app().hasWon("a_bridge"); }));
    }
};

}  // namespace romp::test
