/*
 * Drives scene changes on a running shell and checks when a request is refused, what the delay and
 * the transition allow, which song sounds where, and where the back key leads. A ShellRig starts
 * on its splash; a test moves it with the enter methods or by calling the navigation directly.
 * Time passes as the tests tick or wait, so a check between two waits looks at one phase of a
 * change.
 */
#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "shell/ShellRig.h"

namespace romp::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The channel whose volume drops to 0 on the parents page and is back at 1 at home.
constexpr int kHomeChannel = 1;

TEST(Navigation, RefusesAChangeWhileAnotherWaitsOrRuns) {
    ShellRig rig({.unlockedLevel = 2});
    rig.enterMap();
    rig.navigation.backToHome(250);
    // Fourteen ticks of a thirtieth of a second make about 467 ms, so the calls fall first into
    // the 250 ms delay and then into the running change. One blocker after each call shows that no
    // second change was stacked on the first.
    for (int tick = 0; tick < 14; ++tick) {
        rig.navigation.onLoading();
        EXPECT_EQ(rig.objects("touchBlocker").size(), 1u);
        rig.player.tick();
    }
    rig.player.wait(3000);
    EXPECT_TRUE(rig.isIn(SceneId::Home));
    EXPECT_THAT(rig.objects("touchBlocker"), IsEmpty());
    EXPECT_THAT(rig.player.sounds(), ElementsAre("splash_song.mp3"));
}

TEST(Navigation, IgnoresTheSceneAlreadyShownAndAGameThatWasNotLoaded) {
    ShellRig rig;
    rig.enterMap();
    rig.navigation.onGoToMap();
    rig.navigation.onLoadGame();
    EXPECT_FALSE(rig.navigation.isChanging());
}

TEST(Navigation, BlocksTouchesDuringTheDelayAndPurgesTheOldSceneOnceTheNewIsIn) {
    ShellRig rig;
    rig.enterHome();
    rig.player.wait(1500);
    rig.navigation.loadMoreAppsScene();
    rig.player.tapOn("playButton");
    EXPECT_FALSE(rig.player.hears("level_tick.mp3"));

    // The new scene already counts as current while the old one still exists; the old one is gone
    // by the time waitFor returns, after the transition.
    rig.player.wait(300);
    EXPECT_TRUE(rig.isIn(SceneId::MoreApps));
    EXPECT_NE(rig.runtime.scenes().getScene("navHome"), nullptr);
    rig.waitFor(SceneId::MoreApps);
    EXPECT_EQ(rig.runtime.scenes().getScene("navHome"), nullptr);
}

TEST(Navigation, PlaysTheSongOfEachScene) {
    ShellRig rig;
    const auto settledSounds = [&rig] {
        // Gives a fading song time to end, as the list could hold two songs right after a change.
        rig.player.wait(1500);
        return rig.player.sounds();
    };
    rig.enterHome();
    EXPECT_THAT(settledSounds(), ElementsAre("splash_song.mp3"));
    rig.enterMap();
    EXPECT_THAT(settledSounds(), ElementsAre("map_song.mp3"));
    rig.enterLoading();
    EXPECT_TRUE(rig.player.hears("map_song.mp3"));
    rig.waitFor(SceneId::Game);
    EXPECT_THAT(settledSounds(), IsEmpty());
    rig.navigation.startMapMusic();
    EXPECT_THAT(settledSounds(), ElementsAre("map_song.mp3"));
    rig.enterHome();
    EXPECT_THAT(settledSounds(), ElementsAre("splash_song.mp3"));
    EXPECT_EQ(rig.runtime.audio().volume(kHomeChannel), 1);
}

TEST(Navigation, KeepsTheHomeSongRunningInSilenceOnTheParentsPage) {
    ShellRig rig;
    rig.enterHome();
    rig.navigation.onGoToParents();
    rig.player.wait(1000);
    EXPECT_TRUE(rig.player.hears("splash_song.mp3"));
    EXPECT_EQ(rig.runtime.audio().volume(kHomeChannel), 0);
    rig.enterHome();
    rig.player.wait(200);
    EXPECT_EQ(rig.runtime.audio().volume(kHomeChannel), 1);
}

TEST(Navigation, StaysImmersiveOnAndroidFromVersion4Point4) {
    // As text "12" would sort before "4.4", so that row demands a comparison by number, and the
    // iOS row shows that the number alone does not decide.
    const std::tuple<Platform, const char*, bool> cases[] = {{Platform::Android, "4.3", false},
                                                             {Platform::Android, "4.4.2", true},
                                                             {Platform::Android, "12", true},
                                                             {Platform::Ios, "12.0", false}};
    for (const auto& [platform, version, isImmersive] : cases) {
        SCOPED_TRACE(version);
        ShellRig rig({.device = {.platform = platform, .osVersion = version}});
        // The counts run on through the start, the arrival at home and the resume; multiplied by
        // false they stay 0.
        EXPECT_EQ(rig.native().immersiveRequests, 1 * isImmersive);
        rig.enterHome();
        EXPECT_EQ(rig.native().immersiveRequests, 2 * isImmersive);
        rig.player.suspendAndResume();
        EXPECT_EQ(rig.native().immersiveRequests, 3 * isImmersive);
    }
}

TEST(Navigation, CleansUpAtExitAndDropsAWaitingChange) {
    ShellRig rig({.device = kAndroid});
    rig.enterMap();
    // This change is still waiting when the exit comes. The 2000 ms afterwards would let it
    // through if its 500 ms timer had survived.
    rig.navigation.onLoading(500);
    rig.runtime.system.emit(SystemEvent::Exit);
    rig.player.pressBack();
    rig.player.wait(2000);

    EXPECT_EQ(rig.player.scene(), "");
    EXPECT_THAT(rig.runtime.stage().children(), ElementsAre(rig.world));
    EXPECT_THAT(rig.player.sounds(), IsEmpty());
    EXPECT_EQ(rig.runtime.timers().count(), 0);
    EXPECT_TRUE(rig.promotion.isDestroyed);
}

TEST(BackKey, ClosesTheGameFromTheSplashOnAndroidOnly) {
    for (const Device& device : {kAndroid, kIos, Device{.platform = Platform::Win32}}) {
        ShellRig rig({.device = device});
        rig.player.pressBack();
        EXPECT_EQ(rig.player.hasExited(), device.platform == Platform::Android);
    }
}

TEST(BackKey, LeadsHomeFromTheMapAndDoesNothingWhileLoading) {
    ShellRig rig({.device = kAndroid});
    rig.enterMap();
    rig.player.pressBack();
    EXPECT_TRUE(rig.player.hears("home_back.mp3"));
    EXPECT_NEAR(rig.msUntil([&] { return rig.isIn(SceneId::Home); }), 250, kTickMs);
    // Pressed while the change to home is still running; the hasExited check at the end covers
    // this press as well.
    rig.player.pressBack();
    rig.waitFor(SceneId::Home);

    rig.enterLoading();
    rig.player.pressBack();
    EXPECT_FALSE(rig.navigation.isChanging());
    EXPECT_FALSE(rig.player.hasExited());
}

TEST(BackKey, IsOfferedToTheSceneFirst) {
    ShellRig rig({.device = kAndroid});
    rig.enterHome();
    rig.navigation.loadMoreAppsScene();
    rig.waitFor(SceneId::MoreApps);
    // True goes first because the unhandled press starts the change home, after which the scene
    // could not be asked again.
    for (const bool handlesBack : {true, false}) {
        rig.blankScene().handlesBack = handlesBack;
        rig.player.pressBack();
        EXPECT_EQ(rig.isBoundFor(SceneId::Home), !handlesBack);
    }
}

}  // namespace
}  // namespace romp::test
