/*
 * Plays the fishing level from its intro to the unrolled map and checks what is seen, heard and
 * saved at given moments. A test builds a FishingGame, drives it through its Player and the
 * walkthrough helpers, and reads the outcome from the player, the app or a captured picture. Times
 * given to waitTill are absolute, while player.wait counts from the present, so the steps of a
 * test depend on their order.
 */
#include "levels/fishing/FishingGame.h"
#include "platform/display/Display.h"

namespace romp {
namespace {

using test::FishingGame;
using namespace walkthrough;

TEST(FishingLevel, TheIntroPlaysInOrderAndTakesNoCast) {
    FishingGame game;
    Player& player = game.player();
    EXPECT_TRUE(player.hears("fishing_song.mp3"));
    EXPECT_EQ(game.fishCount(), 0);

    // At 5000 ms the intro, 7400 ms long, still runs, so a tap on the rod must not cast.
    game.waitTill(5000);
    player.tap(player.waitFor("rod").centre());
    EXPECT_TRUE(game.sees("anchor"));
    EXPECT_FALSE(player.hears("hook_empty.mp3"));

    const std::pair<const char*, double> sounds[] = {
        {"chain_down.mp3", 6260}, {"anchor.mp3", 7340}, {"pull_rope.mp3", 7800}, {"dufus_bucket.mp3", 9500}};
    for (const auto& sound : sounds) {
        // The flag has to be there still as the wait for the next sound begins.
        EXPECT_EQ(player.find("flag").size(), 1u);
        ASSERT_TRUE(player.waitUntil([&] { return player.hears(sound.first); })) << sound.first;
        EXPECT_NEAR(player.nowMs(), sound.second, 2 * kTickMs) << sound.first;
    }
    const Sighting bucket = player.waitFor("bucket");
    const Sighting bandana = player.find("bandana").front();
    EXPECT_LT(distance(bucket.centre(), bandana.centre()), 220) << "the bump is heard when the bucket is on his head";

    player.waitFor("help_hand.png");
    // 7400 + 5000 puts the helping hand at 12,400 ms, give or take 200.
    EXPECT_NEAR(player.nowMs(), FishingGame::kIntroMs + 5000, 200);
    for (const char* gone : {"flag", "bucket", "bucket_rope"}) {
        EXPECT_THAT(player.find(gone), testing::IsEmpty()) << gone;
    }
    EXPECT_FALSE(game.sees("anchor"));
}

TEST(FishingLevel, PlaysNoSongWhileMusicIsOff) {
    FishingGame game(1, {1024, 768}, {.musicOff = true});
    // The wait has to run out: 10 s pass without the song.
    EXPECT_FALSE(game.player().waitUntil([&] { return game.player().hears("fishing_song.mp3"); }, 10'000));
}

TEST(FishingLevel, TheMapOpensTheNextLevelAtOnceAndHandsOverLater) {
    FishingGame game;
    Player& player = game.player();
    fillTheBucket(player);
    catchTheBottle(player);
    // The gap between the two hands measures how far the map is unrolled.
    const double rolledUp = player.waitFor("hand_right").x - player.waitFor("hand_left").x;
    EXPECT_EQ(game.savedUnlockedLevel(), 1);

    player.wait(1100);
    EXPECT_GT(player.waitFor("hand_right").x - player.waitFor("hand_left").x, rolledUp + 800);
    EXPECT_EQ(game.savedUnlockedLevel(), 2);
    EXPECT_FALSE(player.hears("fishing_song.mp3"));
    EXPECT_TRUE(player.hears("map_song.mp3"));
    EXPECT_FALSE(game.sees("square"));

    // 1100 + 3300 makes about 4400 ms since the map was first measured: the win is saved by now,
    // but not yet handed over. The next 300 ms must bring that.
    player.wait(3300);
    EXPECT_TRUE(game.sees("captain.png") && game.sees("dufus.png"));
    EXPECT_FALSE(game.app().hasWon("a_fishing"));
    player.wait(300);
    EXPECT_TRUE(game.app().hasWon("a_fishing"));
    EXPECT_FALSE(game.app().navigation().eventParams().askForReview);
}

/// How many pixels of a column, from that share of the height down, show the grey behind the world.
int countBackdrop(const Bitmap& picture, int x, double fromShare) {
    int count = 0;
    for (int y = static_cast<int>(fromShare * picture.height()); y < picture.height(); ++y) {
        const auto& pixel = picture.at(x, y);
        // The comparison adds 1 or 0, and each channel may be 2 off 230. With a share of 0.85, a
        // picture 480 high is counted from row 408 down.
        count += std::abs(pixel.r - 230) <= 2 && std::abs(pixel.g - 230) <= 2 && std::abs(pixel.b - 230) <= 2;
    }
    return count;
}

TEST(FishingLevel, TheSeaAndTheCloseUpFillEvenTheWidestScreen) {
    for (const PixelSize screen : {PixelSize{640, 480}, PixelSize{853, 480}, PixelSize{1138, 480}}) {
        SCOPED_TRACE(screen.width);
        FishingGame game(1, screen);
        const auto expectNoGapBelow = [&](double share) {
            const Bitmap picture = game.runtime().display().capture();
            EXPECT_EQ(countBackdrop(picture, 1, share), 0);
            EXPECT_EQ(countBackdrop(picture, screen.width - 2, share), 0);
        };
        game.waitTill(4400);
        expectNoGapBelow(0.85);
        // Well past the intro, a larger part of the picture must be filled, from 0.55 of the
        // height down; with the map open it is the full height.
        game.waitTill(20'000);
        expectNoGapBelow(0.55);
        fillTheBucket(game.player());
        catchTheBottle(game.player());
        expectNoGapBelow(0);
    }
}

}  // namespace
}  // namespace romp
