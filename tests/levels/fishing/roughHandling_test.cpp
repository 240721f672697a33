/*
 * Handles the fishing level roughly, with random touches and by leaving it at many moments, and
 * checks that it can still be won and leaves nothing behind. The parameterised test takes its
 * moments from a table of stretches: a function plays up to the start of a stretch, then the test
 * waits a little longer in each round before it leaves. The rounds share one running game, so
 * leftovers of an earlier round would show in the counts of a later one.
 */
#include "levels/fishing/FishingGame.h"
#include "platform/display/Display.h"
#include "platform/physics/Physics.h"
#include "playtest/driver/Monkey.h"

namespace romp {
namespace {

using test::FishingGame;
using namespace walkthrough;

TEST(FishingRoughly, CanStillBeWonAfterRandomTouching) {
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Odd seeds play on 1024x768, even ones on the wide screen.
        FishingGame game(seed, seed % 2 ? PixelSize{1024, 768} : PixelSize{2560, 1080});
        // Leaving has a test of its own; here the fingers are to stay in the level.
        game.app().navigation().enableBackButton(false);
        Monkey(game.runtime(), game.player(), seed).play(seed * 8000);
        // The random touches may have won the level already, and then there is nothing left to
        // play.
        if (!game.app().hasWon("a_fishing")) playFishing(game.player());
        EXPECT_EQ(game.savedUnlockedLevel(), 2);
    }
}

/// A stretch of the level, and the way to its beginning.
struct Stretch {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture. It returns void, as a
    // function that uses ASSERT_TRUE must.
    void (*reach)(FishingGame&);
    // The wait grows from 0 by stepMs as long as it is no more than lengthMs: 2800 and 400 give
    // eight moments, 0 to 2800.
    double lengthMs;
    double stepMs;

    // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes.
    friend void PrintTo(const Stretch& stretch, std::ostream* out) { *out << stretch.name; }
};

void reachFishOnHead(FishingGame& game) {
    Player& player = game.player();
    const auto isHit = [&] { return player.hears("dufus_fish.mp3"); };
    for (int cast = 0; cast < 30 && !isHit(); ++cast) {
        game.castAtFish();
        // Returns as soon as the hit is heard; after 2 s without one the next cast is due.
        player.waitUntil(isHit, 2000);
    }
    ASSERT_TRUE(isHit());
}

void reachBottleOnHook(FishingGame& game) {
    Player& player = game.player();
    fillTheBucket(player);
    ASSERT_TRUE(player.waitUntil([&] { return seesBottleAtLine(player); }));
    player.tap(kOnTheRod);
}

const Stretch kStretches[] = {
    {"intro", [](FishingGame&) {}, 11'000, 900},
    {"fishOnHook", [](FishingGame& game) { game.player().wait(FishingGame::kIntroMs), game.castAtFish(); }, 2000, 300},
    {"fishOnHead", reachFishOnHead, 2800, 400},
    {"bottleAndMap", reachBottleOnHook, 7000, 450},
};

using LeavingFishing = testing::TestWithParam<Stretch>;

TEST_P(LeavingFishing, LeavesNothingBehind) {
    const Stretch& stretch = GetParam();
    FishingGame game;
    Runtime& runtime = game.runtime();
    Player& player = game.player();
    const auto leaveAndCount = [&] {
        game.leaveByTheBackButton();
        // The map shows more as the game goes on; the home screen is the same every time.
        game.app().navigation().backToHome();
        player.waitForScene("navHome");
        player.wait(3000);
        return std::array{runtime.display().objectCount(), runtime.physics().bodyCount(),
                          runtime.display().textureCount()};
    };
    // Counted after one full visit, so whatever a visit normally leaves loaded is part of the
    // measure.
    const auto atFirst = leaveAndCount();

    for (double ms = 0; ms <= stretch.lengthMs; ms += stretch.stepMs) {
        SCOPED_TRACE(ms);
        game.app().gameData().setCurrentLevel(1);
        game.app().navigation().onLoading();
        player.waitForScene("game");
        stretch.reach(game);
        player.wait(ms);
        EXPECT_EQ(leaveAndCount(), atFirst);
        EXPECT_FALSE(player.hears("fishing_song.mp3"));
    }
}

// The names become part of the test names, where GoogleTest takes no spaces.
INSTANTIATE_TEST_SUITE_P(AtAnyMoment, LeavingFishing, testing::ValuesIn(kStretches),
                         [](auto& test) { return test.param.name; });

TEST(FishingRoughly, LeavingWhileTheMapShowsKeepsTheWin) {
    FishingGame game;
    fillTheBucket(game.player());
    catchTheBottle(game.player());
    // At 700 ms the win has not been handed over yet, which takes more than 4 s from the map's
    // opening.
    game.player().wait(700);
    game.leaveByTheBackButton();
    EXPECT_EQ(game.player().scene(), "navMap");
    EXPECT_EQ(game.savedUnlockedLevel(), 2);
}

}  // namespace
}  // namespace romp
