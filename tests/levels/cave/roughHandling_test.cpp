#include "levels/cave/CaveGame.h"
#include "playtest/driver/Monkey.h"
#include "shell/Navigation.h"

namespace romp {
namespace {

using test::CaveGame;

TEST(CaveRoughly, StaysWinnableUnderRandomTouchingInBothParts) {
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        CaveGame game(seed, seed % 2 ? PixelSize{1024, 768} : PixelSize{1680, 720});
        // Leaving has a test of its own; here the fingers are to stay in the level.
        game.app().navigation().enableBackButton(false);
        Monkey(game.runtime(), game.player(), seed).play(20'000);
        // The touches may have sent the granny anywhere in the maze: a climber starts afresh from where she is.
        walkthrough::MazeClimber climber(game.player());
        climber.climb();
        ASSERT_TRUE(game.player().waitUntil([&] { return !game.player().find("floor_piece1").empty(); }, 180'000));
        Monkey(game.runtime(), game.player(), seed + 10).play(15'000);
        game.runner.play();
        EXPECT_TRUE(game.player().waitUntil([&] { return game.app().hasWon("a_cave"); }, 30'000));
    }
}

}  // namespace
}  // namespace romp
