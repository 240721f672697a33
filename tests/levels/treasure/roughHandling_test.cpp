#include "levels/treasure/TreasureGame.h"
#include "levels/worldChecks.h"
#include "playtest/driver/Monkey.h"
#include "shell/GameData.h"
#include "shell/Navigation.h"

namespace romp {
namespace {

using test::TreasureGame;

/// The whole level by touch, from wherever it stands.
void playOn(TreasureGame& game) {
    game.digUpGem();
    game.placeAll();
    game.openLocks();
    game.enterGoldCave();
    game.centreView();
    game.tapGoldUntilEmpty();
}

/// Plays for that long and lifts every finger; answers false if the whole level took no longer.
bool playFor(TreasureGame& game, double ms) {
    return test::playFor(game, ms, [&] { playOn(game); });
}

TEST(TreasureRoughly, LeavesNothingBehindWheneverThePlayerLeaves) {
    TreasureGame game;
    Player& player = game.player();
    // The home screen shows less once the game is won, which the first visit may do.
    game.app().gameData().setGameComplete(true);
    const auto atFirst = test::leaveAndCount(game);

    bool wasUnderWay = true;
    // Ever further apart, through the dig, the gems, the tunes, the rise and the gold cave.
    for (double ms = 100; wasUnderWay; ms += 700 + ms / 3) {
        SCOPED_TRACE(ms);
        test::comeBackTo(game, 8);
        wasUnderWay = playFor(game, ms);
        EXPECT_EQ(test::leaveAndCount(game), atFirst);
        // Only the home screen's own song plays on.
        EXPECT_THAT(player.sounds(), testing::Each(testing::Eq("splash_song.mp3")));
    }
}

TEST(TreasureRoughly, LeavingAsTheChestOpensCutsTheCheersThatFollowShort) {
    // The dufus cheers a moment after the lid is open, while the scene fades out.
    for (const double leaveAfterMs : {0.0, 150.0, 300.0, 450.0}) {
        SCOPED_TRACE(leaveAfterMs);
        TreasureGame game;
        game.digUpChest();
        game.player().tap(game.look("chest").centre());
        game.player().wait(leaveAfterMs);
        game.app().navigation().backToHome();
        game.player().waitForScene("navHome");
        game.player().wait(2000);
        EXPECT_THAT(game.player().sounds(), testing::Each(testing::Eq("splash_song.mp3")));
    }
}

TEST(TreasureRoughly, StaysWinnableUnderRandomTouching) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        TreasureGame game(seed, seed % 2 ? PixelSize{1024, 768} : PixelSize{1680, 720});
        // Leaving has a test of its own; here the fingers are to stay in the level.
        game.app().navigation().enableBackButton(false);
        playFor(game, (seed - 1) * 20'000 + 100);
        Monkey(game.runtime(), game.player(), seed).play(20'000);
        game.player().wait(5000);
        try {
            playOn(game);
        } catch (const PlayerStuck& stuck) {
            FAIL() << stuck.what();
        }
        EXPECT_TRUE(game.savedProgress().getIsGameComplete());
    }
}

}  // namespace
}  // namespace romp
