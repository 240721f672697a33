/*
 * Checks the board that the loading scene shows, and when that scene hands over to the game. The
 * board tests draw it straight from the game data and compare the names of its frames; the scene
 * tests measure time from the start of the change to the loading scene. Without a film the
 * handover follows the landing of the board, while on phones and tablets a film comes in between.
 */
#include "platform/video/Video.h"
#include "shell/ShellRig.h"
#include "shell/loading/loadingBoard.h"
#include "support/timing.h"

namespace romp::test {
namespace {

// The part of the scene's time that has already passed when enterLoading returns.
constexpr double kChangeMs = 700;
constexpr double kLandingMs = 2375;

/// The names of the frames in a group, back to front.
std::string framesIn(Group& group) {
    // A nested group adds its contents in place of a name of its own, so the result reads as one
    // flat list with a space after each name.
    std::string names;
    for (const auto& child : group.children())
        names += child->asGroup() ? framesIn(*child->asGroup()) : std::string(child->pictureName()) + " ";
    return names;
}

double msUntilGame(ShellRig& rig) {
    // The landing is counted from the start of the change, so the time spent before this call is
    // added: 2375 ms in all means about 1675 measured here.
    return kChangeMs + rig.msUntil([&] { return rig.isIn(SceneId::Game); });
}

TEST(LoadingBoard, ShowsThePrizeOnceWonAndTheFinds) {
    // The prize shows once a later level is unlocked. Level 8 has none after it, so there the
    // completed game decides. The pouch counts the finds, as in "4 slash 9", and is missing on
    // levels 1 and 8, which have nothing to find.
    const struct {
        int level;
        int unlockedLevel;
        bool isComplete;
        int finds;
        std::string frames;
        std::string title;
    } cases[] = {{1, 1, false, 0, "board bottle_hole ribbon_", " map "},
                 {1, 2, false, 0, "board bottle_hole bottle ribbon_", " map "},
                 {2, 2, false, 0, "board gem1_hole pouch 0 slash 5 ribbon_", " beach "},
                 {3, 4, false, 4, "board gem2_hole gem_orange pouch 4 slash 9 ribbon_", " sea "},
                 {8, 8, false, 0, "board gem3-7_hole ribbon_", " cave "},
                 {8, 8, true, 0, "board gem3-7_hole gem_magenda ribbon_", " cave "}};
    ShellRig rig;
    for (const auto& [level, unlockedLevel, isComplete, finds, frames, title] : cases) {
        rig.gameData.setUnlockedLevel(unlockedLevel);
        rig.gameData.setGameComplete(isComplete);
        rig.gameData.setCurrentLevel(level);
        rig.gameData.setLevelProgress(finds);
        const auto board = rig.world->addGroup();
        drawLoadingBoard(*board, rig.gameData, "en_us");
        const std::string drawn = framesIn(*board);
        // Only the two ends are compared, which leaves the rest of the ribbon's name open.
        EXPECT_TRUE(drawn.starts_with(frames) && drawn.ends_with(title)) << drawn;
    }
}

TEST(LoadingBoard, FindsItsArtForEveryLevelAndLanguage) {
    ShellRig rig({.device = kSmallDevice});
    rig.gameData.forceUnlockAllLevels();
    for (const std::string_view language : Settings::getLanguages()) {
        for (int level = 1; level <= GameData::getMaxLevel(); ++level) {
            rig.gameData.setCurrentLevel(level, true);
            drawLoadingBoard(*rig.world, rig.gameData, std::string(language));
        }
        rig.world->removeChildren();
    }
    // A frame that cannot be found is expected among the player's errors, as the drawing itself
    // returns nothing to check.
    EXPECT_EQ(rig.player.errors(), std::vector<std::string>{});
}

TEST(LoadingScene, HandsOverWhenTheBoardHasLanded) {
    ShellRig rig;
    rig.enterLoading();
    EXPECT_TRUE(rig.player.hears("loading_sign.mp3"));
    EXPECT_TRUE(rig.objects("navigation/myImages/navLoading/loading.mp4").empty());
    EXPECT_THAT(msUntilGame(rig), keepsLength(kLandingMs + 10));
    EXPECT_EQ(rig.objects("board").at(0)->localToContent(), rig.toolkit.screen.centre());
}

TEST(LoadingScene, StartsItsFilmAfterTheLandingOnPhonesAndTablets) {
    for (const Device& device : {kIos, kAndroid}) {
        ShellRig rig({.device = device});
        rig.enterLoading();
        // Going back by the 700 ms gives the start of the change, from which the landing is
        // counted.
        const double landedAtMs = rig.runtime.nowMs() - kChangeMs + kLandingMs;
        EXPECT_EQ(rig.player.waitFor("loading.mp4").centre(), (Point{1024 + 7, 768 + 134}));
        EXPECT_NEAR(rig.runtime.nowMs(), landedAtMs, kTickMs);
        EXPECT_FALSE(rig.sees("static.png"));

        EXPECT_NEAR(rig.msUntil([&] { return rig.isIn(SceneId::Game); }), 60 + kTickMs, kTickMs);
        EXPECT_FALSE(rig.sees("loading.mp4"));
        // The still picture has taken the film's place by the handover, so that no gap shows.
        EXPECT_EQ(rig.objects("navigation/myImages/navLoading/static.png").at(0)->alpha, 1);
    }
}

TEST(LoadingScene, GivesUpOnAFilmThatDoesNotLoad) {
    ShellRig rig({.device = kIos});
    rig.enterLoading();
    dynamic_cast<Video&>(*rig.objects("navigation/myImages/navLoading/loading.mp4").at(0)).load("missing.mp4");
    // The missing film is reported as a problem, which would otherwise fail the test in the rig's
    // destructor.
    rig.runtime.log().clearProblems();
    // The scene waits 120 ticks, or 4000 ms, for the film and then goes on without it, about 6375
    // ms after its start.
    EXPECT_NEAR(msUntilGame(rig), kLandingMs + 120 * kTickMs, kTickMs);
}

TEST(LoadingScene, FillsTallAndVeryWideScreens) {
    for (const auto& [width, height] : {std::pair{2048, 1536}, {1280, 1024}, {2560, 1080}}) {
        ShellRig rig({.device = {.pixelWidth = width, .pixelHeight = height}});
        rig.enterLoading();
        const Bounds screen = rig.player.screen();
        const Sighting right = rig.player.find("a_fishing_right.jpg").at(0);
        // The picture's left edge stays at the middle of the content and its top at the screen's
        // top; it has to grow to reach the other two edges.
        EXPECT_NEAR(right.x - right.width / 2, 1024, 0.01);
        EXPECT_NEAR(right.y - right.height / 2, screen.yMin, 0.01);
        EXPECT_GE(right.x + right.width / 2, screen.xMax);
        EXPECT_GE(right.y + right.height / 2, screen.yMax - 0.5);
    }
}

}  // namespace
}  // namespace romp::test
