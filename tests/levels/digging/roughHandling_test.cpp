/*
 * Breaks off each beach puzzle at many moments, by walking away, by random touches or by leaving
 * the level, and checks that the game can still be won or that nothing stays behind. The tests are
 * run once for each puzzle in kPuzzles; reach brings the game to the puzzle, and breakOff plays it
 * up to a given moment and answers whether it was still under way.
 */
#include "levels/digging/BeachGame.h"
#include "levels/worldChecks.h"
#include "playtest/driver/Monkey.h"

namespace romp {
namespace {

using test::BeachGame;
using test::Puzzle;

using BeachRoughly = testing::TestWithParam<Puzzle>;

/// The moments at which a puzzle is broken off lie further apart the longer it has been played.
double nextMoment(double ms) {
    // From 100 the moments run 825, 1731, 2864 and so on, so the early steps of a puzzle are tried
    // more closely.
    return ms + 700 + ms / 4;
}

TEST_P(BeachRoughly, StaysWinnableWheneverThePlayerWalksAway) {
    int seed = 0;
    for (double ms = 100;; ms = nextMoment(ms)) {
        SCOPED_TRACE(ms);
        BeachGame game(++seed);
        game.reach(GetParam());
        // The loop has no other end: it stops at the first moment by which the puzzle was already
        // over.
        if (!game.breakOff(GetParam(), ms)) break;
        // Odd seeds send him right and even ones left.
        game.swipe(seed % 2 ? 400 : -400, 1500);
        game.expectWinnable();
    }
}

TEST_P(BeachRoughly, StaysWinnableUnderRandomTouching) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        BeachGame game(seed, seed % 2 ? PixelSize{1024, 768} : PixelSize{1680, 720});
        // Leaving has a test of its own; here the fingers are to stay in the level.
        game.app().navigation().enableBackButton(false);
        game.reach(GetParam());
        // The four seeds break off at 100, 3100, 6100 and 9100 ms.
        game.breakOff(GetParam(), (seed - 1) * 3000 + 100);
        Monkey(game.runtime(), game.player(), seed).play(20'000);
        game.expectWinnable();
    }
}

TEST_P(BeachRoughly, LeavesNothingBehindWheneverThePlayerLeaves) {
    BeachGame game;
    Player& player = game.player();
    // What remains after leaving an untouched level is the measure for the rounds below. They
    // share this one game, so anything left behind would add up.
    const auto atFirst = test::leaveAndCount(game);

    bool wasUnderWay = true;
    // The flag is tested before the next round, so the round in which the puzzle gets finished is
    // checked too.
    for (double ms = 100; wasUnderWay; ms = nextMoment(ms)) {
        SCOPED_TRACE(ms);
        game.app().gameData().setCurrentLevel(2);
        game.app().navigation().onLoading();
        player.waitForScene("game");
        game.reach(GetParam());
        wasUnderWay = game.breakOff(GetParam(), ms);
        EXPECT_EQ(test::leaveAndCount(game), atFirst);
        EXPECT_FALSE(player.hears("beach_song.mp3") || player.hears("crab_walk.mp3"));
    }
}

INSTANTIATE_TEST_SUITE_P(At, BeachRoughly, testing::ValuesIn(test::kPuzzles),
                         [](auto& test) { return nameOf(test.param); });

}  // namespace
}  // namespace romp
