/*
 * Plays the map: taps on level marks, the flag's walk or flight to the chosen level, the automatic
 * walk after a first win, and the request for a review. The helpers turn the flag's position and
 * the dots' blend modes into values that can be compared with the layout. A choice ends in the
 * loading scene with the current level set, so most tests check where the flag stands and which
 * level is current.
 */
#include <algorithm>

#include "shell/ShellRig.h"
#include "shell/map/mapLayout.h"

namespace romp::test {
namespace {

void tapMark(ShellRig& rig, int level) {
    rig.player.tap(levelMark(level).place);
}

Point flagFoot(const ShellRig& rig) {
    // The flag's position lies 82 to the right of its foot and 175 above it: at (182, 325) it
    // stands on (100, 500).
    return rig.objects("mapFlag").at(0)->position() - Point{82, -175};
}

long litDots(const ShellRig& rig) {
    // A lit dot is drawn with the normal blend mode, an unlit one with another.
    return std::ranges::count(rig.objects("dot"), BlendMode::Normal, &DisplayObject::blendMode);
}

/// The map as it comes after the first win of the third level.
struct MapAfterWin : ShellRig {
    MapAfterWin() : ShellRig({.unlockedLevel = 3}) {
        // Winning the third level raises the unlocked level to 4. This has to come before the map
        // is entered, as the map starts the walk when it comes in.
        gameData.stepUnlockedLevel("a_seaRocks");
        enterMap();
    }
};

TEST(MapScene, ALockedMarkOnlyComplains) {
    ShellRig rig({.unlockedLevel = 2});
    rig.enterMap();
    EXPECT_TRUE(rig.sees("x-2") && rig.sees("x-6-fade"));
    tapMark(rig, 3);
    EXPECT_TRUE(rig.player.hears("tap_error.mp3"));
    rig.player.wait(2000);
    EXPECT_TRUE(rig.isBoundFor(SceneId::Map));

    tapMark(rig, 2);
    // A tap on level 2 sounds no flag and leads on after 500 ms.
    EXPECT_FALSE(rig.player.hears("map_flag.mp3"));
    EXPECT_NEAR(rig.msUntil([&] { return rig.isIn(SceneId::Loading); }), 500, kTickMs + 1);
    EXPECT_EQ(rig.gameData.getCurrentLevel(), 2);
}

TEST(MapScene, TheFlagWalksToANeighbourOnePointAFrame) {
    for (const int target : {2, 4}) {
        ShellRig rig({.unlockedLevel = 4});
        rig.gameData.setCurrentLevel(3);
        rig.enterMap();
        const auto path = mapPath(std::min(target, 3));
        // Path 3 runs from mark 3 towards mark 4, path 2 from mark 2 towards mark 3. The way back
        // to 2 therefore takes path 2 in reverse and leaves out its first point, for which the
        // mark itself is added below.
        auto route = target == 4 ? std::vector(path.begin(), path.end()) : std::vector(path.rbegin(), path.rend() - 1);
        route.push_back(levelMark(target).place);

        tapMark(rig, target);
        for (const Point place : route) {
            // The tap has already put the flag on the first point, so the check comes before the
            // tick.
            ASSERT_EQ(flagFoot(rig), place);
            rig.player.tick();
        }
        EXPECT_TRUE(rig.isIn(SceneId::Loading));
        EXPECT_EQ(rig.gameData.getCurrentLevel(), target);
    }
}

TEST(MapScene, TheFlagFliesToAFartherLevelAndTheFirstChoiceStands) {
    for (const auto& [target, flightMs] : {std::pair{7, 1000}, {5, 761}}) {
        ShellRig rig({.unlockedLevel = 8});
        rig.gameData.setCurrentLevel(target == 7 ? 1 : 3);
        rig.enterMap();
        tapMark(rig, target);
        tapMark(rig, 2);
        // The second tap, which must change nothing, has used up two ticks of the flight, so they
        // are added back.
        EXPECT_NEAR(rig.msUntil([&] { return rig.isBoundFor(SceneId::Loading); }) + 2 * kTickMs, flightMs + kTickMs,
                    kTickMs + 1);
        EXPECT_EQ(flagFoot(rig), levelMark(target).place);
        EXPECT_EQ(rig.gameData.getCurrentLevel(), target);
    }
}

TEST(MapScene, AfterAFirstWinTheFlagWalksOnAndLightsThePath) {
    MapAfterWin rig;
    EXPECT_EQ(flagFoot(rig), levelMark(3).place);
    // The first two paths have 13 and 14 dots. The third path's 14 light up with the walk, from 27
    // to 41.
    EXPECT_EQ(litDots(rig), 13 + 14);

    rig.player.wait(4000);
    EXPECT_EQ(flagFoot(rig), levelMark(4).place);
    EXPECT_EQ(litDots(rig), 13 + 14 + 14);
    EXPECT_EQ(rig.gameData.getCurrentLevel(), 4);
    // The automatic walk sets the current level but does not load it.
    EXPECT_TRUE(rig.isBoundFor(SceneId::Map));
}

TEST(MapScene, ThePlayersChoiceWinsOverTheAutomaticWalk) {
    // The times spread over the wait before the walk, the walk itself and its end. The choices
    // cover a farther level, the one behind, the one the flag starts from and the one it is
    // walking to.
    for (const double tapAfterMs : {0, 400, 500, 900, 1450, 2500}) {
        for (const int choice : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "level " << choice << " after " << tapAfterMs << " ms");
            MapAfterWin rig;
            rig.player.wait(tapAfterMs);
            tapMark(rig, choice);
            ASSERT_TRUE(rig.player.waitUntil([&] { return rig.isIn(SceneId::Loading); }, 1500));
            EXPECT_EQ(flagFoot(rig), levelMark(choice).place);
            EXPECT_EQ(rig.gameData.getCurrentLevel(), choice);
            rig.waitFor(SceneId::Game);
            // Checked again in the game, because a walk that was still running could have set the
            // level to 4 after the choice.
            EXPECT_EQ(rig.gameData.getCurrentLevel(), choice);
        }
    }
}

TEST(MapScene, TheHomeButtonDuringAFlightLeavesAWorkingHomeScreen) {
    for (const double pressAfterMs : {0, 500, 800}) {
        ShellRig rig({.unlockedLevel = 8});
        rig.enterMap();
        tapMark(rig, 3);
        rig.player.wait(pressAfterMs);
        rig.player.tapOn("backButton");
        // Longer than the flight, so an arrival that still wanted to load the level would show
        // itself here.
        rig.player.wait(3000);
        ASSERT_TRUE(rig.isIn(SceneId::Home)) << pressAfterMs;
        rig.player.tapOn("playButton");
        rig.waitFor(SceneId::Map);
    }
}

TEST(MapScene, AsksForAReviewOnceWhenALevelWantsItOrTheTreasureWasRevisited) {
    const struct {
        Device device;
        bool levelAsks;
        std::optional<TreasureCaveEntry> cave;
        int requests;
    } cases[] = {{kIos, false, {}, 0},
                 {kIos, true, {}, 1},
                 {kAndroid, true, {}, 0},
                 {kIos, false, TreasureCaveEntry::FirstTime, 0},
                 {kIos, false, TreasureCaveEntry::MultipleTimes, 1},
                 {kIos, true, TreasureCaveEntry::MultipleTimes, 1}};
    for (const auto& [device, levelAsks, cave, requests] : cases) {
        ShellRig rig({.device = device});
        rig.enterGame();
        // The cave entry is set on the game's scene, which is the one being left when the map
        // comes.
        rig.blankScene().caveEntry = cave;
        rig.navigation.onGoToMap(0, {.askForReview = levelAsks});
        rig.waitFor(SceneId::Map);
        EXPECT_EQ(rig.native().reviewRequests, requests);
        // Coming back from home brings no new reason, so the count must stay as it was.
        rig.enterHome();
        rig.enterMap();
        EXPECT_EQ(rig.native().reviewRequests, requests);
    }
}

TEST(MapScene, StretchesItsSidesToAVeryWideScreen) {
    ShellRig rig({.device = {.pixelWidth = 3840, .pixelHeight = 1080}});
    rig.enterMap();
    const Sighting left = rig.player.find("map_back_left.jpg").at(0);
    const Sighting right = rig.player.find("map_back_right.jpg").at(0);
    EXPECT_NEAR(left.x - left.width / 2, rig.player.screen().xMin - 2, 0.01);
    // The inner edges stay 4 units inside the content, which is 2048 wide, while the outer ones
    // reach 2 units beyond the screen.
    EXPECT_NEAR(left.x + left.width / 2, 4, 0.01);
    EXPECT_NEAR(right.x - right.width / 2, 2044, 0.01);
    EXPECT_NEAR(right.x + right.width / 2, rig.player.screen().xMax + 2, 0.01);
}

}  // namespace
}  // namespace romp::test
