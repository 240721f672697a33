/*
 * Plays the maze inside the whole game, with a climber that takes doors and a player that taps,
 * waits and reports what is on the display. Each test starts its own game from a fixed seed, so no
 * test depends on another. Where a test goes on into the run, reachTheRun does the climbing first
 * and returns after waiting for the curtain to open.
 */
#include <set>

#include "levels/cave/CaveGame.h"
#include "levels/worldChecks.h"
#include "platform/Runtime.h"

namespace romp {
namespace {

using test::CaveGame;

TEST(CaveMaze, OnlyTheDoorsOfHerFloorTakeTheGrannyAndTheOthersFollowHerUp) {
    CaveGame game;
    Player& player = game.player();
    auto& climber = game.climber;
    EXPECT_EQ(climber.grannysFloor(), 1);

    // A door of the floor above, while she stands on floor 1.
    const Sighting her = climber.granny();
    for (const Sighting& door : player.find("door_" + std::to_string(1))) {
        // y grows downwards, so a door more than 300 above her has the smaller y and belongs to a
        // higher floor.
        if (door.y < her.y - 300) player.tap(door.centre());
    }
    player.wait(3000);
    EXPECT_EQ(climber.grannysFloor(), 1);
    EXPECT_NEAR(climber.granny().x, her.x, 1);

    // The first door of floor 1 leads up, and takeDoor answers with the floor on which she ends.
    EXPECT_EQ(climber.takeDoor(0), 2);
    // The girl and the captain take floor 1's door by themselves and come to rest beside her.
    player.waitUntil([&] {
        return std::abs(game.feetOf("girl") - game.feetOf("granny")) < 60 &&
               std::abs(game.feetOf("captain") - game.feetOf("granny")) < 60;
    });
    // The wait above ends as soon as both are level with her for a moment. These three seconds
    // show whether they stay there, and the checks after them also catch a wait that ran out.
    player.wait(3000);
    for (const char* follower : {"girl", "captain"}) {
        SCOPED_TRACE(follower);
        EXPECT_NEAR(game.feetOf(follower), game.feetOf("granny"), 60);
    }
}

TEST(CaveMaze, TheCaptainPointsTheWayToTheDoorOnceHisWalkInHasStoppedHim) {
    CaveGame game;
    Player& player = game.player();
    std::optional<Sighting> hand;
    // The condition stores what it finds, so the sighting that ends the wait is the one compared
    // below.
    ASSERT_TRUE(player.waitUntil([&] { return (hand = player.findOnScreen("hand_right_point")).has_value(); }, 10'000));
    // He points up and to the left, where floor 1's door is.
    const Sighting captain = *player.findOnScreen("captain");
    EXPECT_LT(hand->x, captain.x);
    EXPECT_LT(game.climber.doorsOnHerFloor().at(0).x, captain.x);
}

TEST(CaveMaze, OnlyATestBuildGivesTheGrannyAFrontPostureAndItStaysHiddenIntoTheRun) {
    for (const bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        CaveGame game(5, {1024, 768}, {.testMode = testMode});
        // A test build warns that it shows the promotion data that it comes with.
        game.runtime().log().clearProblems();
        Player& player = game.player();
        // countAll walks the whole stage and includes hidden objects, so it tells a posture that
        // is hidden from one that was never made.
        const int postures = testMode ? 3 : 2;
        const auto oneShows = [&] { return player.find("granny").size() == 1; };
        EXPECT_EQ(game.countAll("granny"), postures);
        player.wait(3000);
        EXPECT_TRUE(oneShows());
        game.climber.takeDoor(0);
        EXPECT_TRUE(oneShows());
        game.reachTheRun();
        EXPECT_EQ(game.countAll("granny"), postures);
        EXPECT_TRUE(oneShows());
        game.runner.runOn();
        EXPECT_TRUE(oneShows());
        EXPECT_TRUE(game.runningGranny());
    }
}

TEST(CaveMaze, PutsAPouchOnFourFloorsChosenAnewAtEachVisit) {
    std::set<std::set<int>> layouts;
    for (const std::uint64_t seed : {1, 2, 3}) {
        CaveGame game(seed);
        // Rounding to hundreds turns a pouch's height into a row number, and the set drops
        // repeats. Two pouches in one row would leave three entries for four pouches.
        std::set<int> floors;
        for (const Sighting& pouch : game.player().find("tres_pouch"))
            floors.insert(static_cast<int>(std::lround(pouch.y / 100)));
        EXPECT_EQ(game.player().find("tres_pouch").size(), 4u);
        EXPECT_EQ(floors.size(), 4u);
        layouts.insert(floors);
    }
    EXPECT_GT(layouts.size(), 1u);
}

TEST(CaveMaze, LeadsAllThreeOutThroughTheFinishAndShakesOnTheWay) {
    CaveGame game(7);
    Player& player = game.player();
    int quakes = 0;
    bool wasQuaking = false;
    const Subscription listening = game.runtime().enterFrame.connect([&] {
        // Counts only the change from silence to sound, so a quake heard over many frames adds
        // one.
        const bool quaking = player.hears("quake1.mp3");
        quakes += quaking && !wasQuaking;
        wasQuaking = quaking;
    });
    std::vector<double> quakeStarts;
    const Subscription timing = game.runtime().enterFrame.connect([&] {
        // The count runs ahead of the list just when a quake has begun: at a count of 1 with an
        // empty list, the time is noted and the two are level again.
        if (quakes > static_cast<int>(quakeStarts.size())) quakeStarts.push_back(player.nowMs());
    });
    game.climber.climb();
    EXPECT_GE(game.climber.wrongDoors, 1);
    // Once the last of them is through, the curtain closes.
    EXPECT_TRUE(player.waitUntil(
        [&] {
            const auto curtain = player.findOnScreen("cave_curtain");
            return curtain && curtain->alpha == 1;
        },
        20'000));
    EXPECT_GE(quakes, 1);
    // One quake comes 15 to 25 seconds after the one before, whatever happens in between.
    for (size_t i = 1; i < quakeStarts.size(); ++i)
        EXPECT_THAT(quakeStarts[i] - quakeStarts[i - 1], testing::AllOf(testing::Ge(15'000), testing::Le(25'100)));
}

TEST(CaveMaze, NeitherPartShowsAGapOnAnyScreen) {
    // The shapes are 4:3, 16:9 and 21:9. The width also serves as the seed, so the widest screen
    // gets a maze of its own.
    for (const PixelSize screen : {PixelSize{640, 480}, {640, 360}, {840, 360}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        CaveGame game(screen.width, screen);
        game.player().wait(3000);
        EXPECT_EQ(test::backgroundGaps(game.runtime().display()), 0);
        game.climber.takeDoor(0);
        EXPECT_EQ(test::backgroundGaps(game.runtime().display()), 0);
        game.reachTheRun();
        EXPECT_EQ(test::backgroundGaps(game.runtime().display()), 0);
        game.runner.runOn();
        EXPECT_EQ(test::backgroundGaps(game.runtime().display()), 0);
    }
}

TEST(CaveMaze, LeavesNothingBehind) {
    CaveGame game;
    Player& player = game.player();
    // The first departure sets the count to match, so whatever the game keeps after one visit is
    // not taken for a leak.
    const auto atFirst = test::leaveAndCount(game);
    for (const double ms : {100.0, 2600.0, 25'000.0}) {
        SCOPED_TRACE(ms);
        test::comeBackTo(game, 6);
        player.wait(3000);
        game.climber.takeDoor(0);
        // Only a tap, with no waiting for the door to be passed, so that the next wait decides how
        // far she has got when the level is left.
        player.tap(game.climber.doorsOnHerFloor().at(1).centre());
        player.wait(ms);
        EXPECT_EQ(test::leaveAndCount(game), atFirst);
    }
}

}  // namespace
}  // namespace romp
