/*
 * Drives the whole game through a simulated player and checks the way from the home screen to a
 * level. A new player skips the map, while one with saved progress passes over it. The last test
 * repeats the trip to the map and back and compares object and timer counts.
 */
#include <gmock/gmock.h>

#include "platform/display/Display.h"
#include "playtest/Game.h"

namespace romp {
namespace {

using testing::IsEmpty;

void pressPlay(Player& player) {
    player.waitForScene("navHome");
    player.wait(600);
    player.tapOn("playButton");
}

TEST(App, LeadsANewPlayerStraightToTheFirstLevel) {
    Game game;
    pressPlay(game.player());
    game.player().waitForScene("navLoading");
    game.player().waitFor("a_fishing_left.jpg");
    EXPECT_THAT(game.player().errors(), IsEmpty());
}

TEST(App, LeadsAReturningPlayerOverTheMapInTheirLanguage) {
    const TemporaryFolder documents;
    const GameOptions options{
        .machine = {.device = {.locale = Locale::fromPosix("zh_TW.UTF-8")}, .documents = documents.path()}};
    // This temporary game ends with the statement, so the next one has to find the unlocked level
    // through the shared documents folder.
    Game(options).app().gameData().stepUnlockedLevel("a_digging");

    Game game(options);
    EXPECT_EQ(game.app().language().getLanguage(), "ch_tr");
    pressPlay(game.player());
    game.player().waitForScene("navMap");
    game.player().tapOn("levelMark2");
    game.player().waitForScene("navLoading");
    game.player().waitFor("gem_red");
    EXPECT_THAT(game.player().errors(), IsEmpty());
}

TEST(App, LeavesNothingBehindOnRoundTripsBetweenHomeAndMap) {
    Game game;
    // With a second level unlocked, the play button leads to the map instead of straight into the
    // first level.
    game.app().gameData().setUnlockedLevel(2);
    const auto countAfterRoundTrip = [&game] {
        pressPlay(game.player());
        game.player().waitForScene("navMap");
        game.player().tapOn("backButton");
        game.player().wait(3000);
        return std::pair{game.runtime().display().objectCount(), game.runtime().timers().count()};
    };
    // The first trip sets the baseline, so whatever it leaves loaded is accepted; a second trip
    // must add nothing to it.
    const auto first = countAfterRoundTrip();
    EXPECT_EQ(countAfterRoundTrip(), first);
}

}  // namespace
}  // namespace romp
