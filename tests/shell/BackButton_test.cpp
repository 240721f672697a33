/*
 * Plays the shell through a ShellRig and checks what the back button shows, where it leads and how
 * it pulses. A tap in a level arms the button, and a second tap leaves if it comes before the
 * pulse ends. Each case builds its own rig, so no armed button carries over. The constants follow
 * from one another: 15 pulses of 150 ms make 2250 ms, and the waits lie on either side of that.
 */
#include "shell/ShellRig.h"

namespace romp::test {
namespace {

Sighting button(ShellRig& rig) {
    return rig.player.waitFor("backButton", 0);
}

TEST(BackButton, ShowsTheIconOfEachScene) {
    ShellRig rig;
    // Joins the names of all the icons in sight, so one comparison proves both that the expected
    // icon is there and that the other three are not.
    const auto icons = [&rig] {
        std::string shown;
        for (const char* icon : {"icon-back.png", "icon-home.png", "icon-home-shadow.png", "icon-home-no-circle.png"})
            if (rig.sees(icon)) shown += icon;
        return shown;
    };
    rig.enterHome();
    EXPECT_EQ(icons(), "");
    rig.navigation.loadMoreAppsScene();
    rig.waitFor(SceneId::MoreApps);
    EXPECT_EQ(icons(), "icon-home-no-circle.png");
    rig.enterMap();
    EXPECT_EQ(icons(), "icon-home.png");
    rig.enterLoading();
    EXPECT_EQ(icons(), "");
    rig.waitFor(SceneId::Game);
    EXPECT_EQ(icons(), "icon-back.png");
}

TEST(BackButton, LeavesALevelAtTheSecondPress) {
    // With just level 1 unlocked the way out of a level is Home; from level 2 on it is the map.
    for (const auto& [unlockedLevel, destination] : {std::pair{1, SceneId::Home}, {2, SceneId::Map}}) {
        ShellRig rig({.unlockedLevel = unlockedLevel});
        rig.enterGame();
        rig.player.tapOn("backButton");
        // 2000 ms is still within the 2250 ms of pulsing, so alpha is 1 rather than the resting
        // 0.75, and the next tap counts as the second.
        rig.player.wait(2000);
        EXPECT_TRUE(rig.isBoundFor(SceneId::Game));
        EXPECT_EQ(button(rig).alpha, 1);

        rig.player.tapOn("backButton");
        rig.player.wait(2000);
        EXPECT_TRUE(rig.isIn(destination));
        EXPECT_EQ(rig.objects("backButton").at(0)->xScale, 1);
    }
}

TEST(BackButton, ForgetsAFirstPressOnceItsPulseIsOver) {
    ShellRig rig;
    rig.enterGame();
    for (int press = 0; press < 3; ++press) {
        rig.player.tapOn("backButton");
        // 2800 ms outlasts the pulse, so each of the three taps is a first one again.
        rig.player.wait(2800);
        EXPECT_EQ(button(rig).alpha, 0.75);
    }
    EXPECT_TRUE(rig.isBoundFor(SceneId::Game));
}

TEST(BackButton, StaysArmedForItsFifteenPulses) {
    constexpr double kArmedMs = 15 * 150;
    for (const auto& [pressAtMs, leaves] : {std::pair{kArmedMs - kTickMs, true}, {kArmedMs + kTickMs, false}}) {
        ShellRig rig;
        rig.enterGame();
        rig.player.tapOn("backButton");
        // The first wait is two ticks short of 2250 ms and the second is exactly 2250 ms.
        rig.player.wait(pressAtMs - kTickMs);
        rig.player.tapOn("backButton");
        rig.player.wait(1000);
        EXPECT_EQ(rig.isBoundFor(SceneId::Home), leaves) << pressAtMs;
    }
}

TEST(BackButton, StopsPulsingWhenTheLevelIsWon) {
    ShellRig rig({.unlockedLevel = 2});
    rig.enterGame();
    rig.player.tapOn("backButton");
    rig.enterMap();
    for (int tick = 0; tick < 90; ++tick) {
        rig.player.tick();
        ASSERT_EQ(button(rig).width, 136);
        ASSERT_EQ(button(rig).alpha, 1);
    }
}

TEST(BackButton, TakesAQuickSecondBackKeyForASlip) {
    ShellRig rig({.device = kAndroid});
    rig.enterGame();
    for (int press = 0; press < 2; ++press) {
        rig.player.pressBack();
        rig.player.wait(300);
        EXPECT_TRUE(rig.isBoundFor(SceneId::Game));
    }
    // This press follows the second as closely as the second followed the first, yet it leaves. An
    // ignored press must therefore neither disarm the button nor start the interval anew.
    rig.player.pressBack();
    rig.player.wait(100);
    EXPECT_TRUE(rig.isBoundFor(SceneId::Home));
}

TEST(BackButton, IsLargerOnPhonesAndKeepsClearOfANotch) {
    const struct {
        Device device;
        double side;
        double marginOnMap;
        double marginOnParentsPage;
    } cases[] = {
        {{.pixelWidth = 2048, .pixelHeight = 1536}, 136, 16, 16},
        {{.pixelWidth = 2560, .pixelHeight = 1440}, 170, 16, 16},
        {{.platform = Platform::Ios, .pixelWidth = 2436, .pixelHeight = 1125, .safeInsets = {132, 0, 132, 63}},
         170,
         43 + 110,
         43},
    };
    for (const auto& [device, side, marginOnMap, marginOnParentsPage] : cases) {
        ShellRig rig({.device = device});
        // x is the button's centre, so half the width comes off to measure from its left edge to
        // the screen's.
        const auto margin = [&rig] { return button(rig).x - button(rig).width / 2 - rig.player.screen().xMin; };
        rig.enterMap();
        EXPECT_NEAR(button(rig).width, side, 0.01);
        EXPECT_NEAR(margin(), marginOnMap, 0.01);
        rig.navigation.onGoToParents();
        rig.waitFor(SceneId::Parents);
        EXPECT_NEAR(margin(), marginOnParentsPage, 0.01);
    }
}

}  // namespace
}  // namespace romp::test
