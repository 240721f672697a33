#include "levels/natives/JungleGame.h"
#include "playtest/walkthroughs/natives.h"

namespace romp {
namespace {

using test::JungleGame;
using walkthrough::Trailblazer;

/// The first and the last slingshot stations' centres along the jungle, from where the girl sets off.
constexpr double kFirstStationFromStart = -3600;
constexpr double kLastStationFromStart = kFirstStationFromStart - 4 * 5000;

TEST(SlingStations, WalkingPastAWakeGuardGetsThePiratesCaughtAndSentBackUntilTheyWinTheStation) {
    JungleGame game;
    Player& player = game.player();
    Trailblazer trailblazer(player);
    const double start = game.placeOf("girl");
    trailblazer.walkToSlingStation();
    ASSERT_TRUE(player.findOnScreen("p1_1"));

    // On past the seated guard.
    trailblazer.swipe(-300, 3000);
    player.wait(6000);
    const double screenW = player.screen().xMax - player.screen().xMin;
    EXPECT_NEAR(game.placeOf("girl") - start, kFirstStationFromStart + screenW, 100);
    EXPECT_NEAR(game.placeOf("dufus") - game.placeOf("girl"), 400, 100);
    EXPECT_TRUE(player.findOnScreen("girl"));

    // Back to the station, which takes taps again, and is won.
    trailblazer.walkToSlingStation();
    trailblazer.winSlingStation();
    EXPECT_TRUE(player.hears("native_sleeps.mp3"));
    trailblazer.swipe(-300, 3000);
    player.wait(3000);
    EXPECT_LT(game.placeOf("girl") - start, kFirstStationFromStart - 500);
}

TEST(SlingStations, AreAllWonByTouchesOnEveryScreen) {
    for (const auto& [seed, screen] : {std::pair{1, PixelSize{1024, 768}}, {2, PixelSize{1680, 720}}}) {
        SCOPED_TRACE(seed);
        JungleGame game(seed, screen);
        const double start = game.placeOf("girl");
        walkthrough::playSlingStations(game.player());
        // No native keeps the pirates from walking on.
        Trailblazer(game.player()).swipe(-300, 6000);
        game.player().wait(3000);
        EXPECT_LT(game.placeOf("girl") - start, kLastStationFromStart - 1000);
    }
}

}  // namespace
}  // namespace romp

namespace romp {
namespace {

TEST(DigStation, FourTapsDigOutTheChestAndItsStoneGemGoesIntoTheInventory) {
    test::JungleGame game(3, {1280, 720});
    Player& player = game.player();
    walkthrough::playUpToTheStatue(player);
    // The statue's song has taken over from the forest's.
    EXPECT_TRUE(player.hears("forest_song2.mp3")) << testing::PrintToString(player.sounds());
    EXPECT_FALSE(player.hears("forest_song.mp3"));
    EXPECT_TRUE(walkthrough::Trailblazer(player).holds("stonegem"));
}

}  // namespace
}  // namespace romp

namespace romp {
namespace {

TEST(StatueStation, TakesItsPiecesAndTheStoneGemAndOpensItsJawsOnTheYellowGem) {
    test::JungleGame game(4, {2048, 1536});
    Player& player = game.player();
    walkthrough::playUpToTheChase(player);
    EXPECT_FALSE(walkthrough::Trailblazer(player).holds("stonegem"));
    player.wait(2000);
    EXPECT_TRUE(player.hears("natives_chase.mp3"));
}

}  // namespace
}  // namespace romp
