/*
 * Runs the splash scene inside a real Navigation and measures how long it takes to hand over to
 * another scene. Splash registers the scenes, switches the splash on and starts the navigator, so
 * a test begins with the splash already under way. The expected times are counted from the moment
 * msUntilOver is called, within kSlackMs.
 */
#include "misc/navSplash/SplashScene.h"

#include "platform/video/Video.h"
#include "shell/GameData.h"
#include "shell/Navigation.h"
#include "shell/mapPlaces.h"
#include "support/ToolkitTest.h"

namespace romp::test {
namespace {

constexpr Point kMiddle{1024, 768};
constexpr double kSlackMs = 70;

/// A navigator that has just started on the splash.
struct Splash : ToolkitRig {
    explicit Splash(const Device& device = {}, const BuildSwitches& switches = {})
        : ToolkitRig({.device = device}, switches) {
        runtime.scenes().add(sceneName(SceneId::Splash), [this](Ref<Group> view) {
            return std::make_unique<SplashScene>(toolkit, navigation, view);
        });
        for (const SceneId next : {SceneId::Home, SceneId::Game}) {
            runtime.scenes().add(sceneName(next),
                                 [this](Ref<Group> view) { return std::make_unique<ShellScene>(navigation, view); });
        }
        toolkit.settings.showSplash = true;
        navigation.start();
    }
    // The scenes refer to navigation, so they must go while it still exists; members are destroyed
    // only after this body.
    ~Splash() { runtime.scenes().removeAll(); }

    // Relies on the film being the view's third child; the cast throws if another kind of object
    // stands there.
    Video& film() { return dynamic_cast<Video&>(*navigation.currentScene()->view().child(2)); }
    bool isOver() const { return navigation.getCurrLevelInd() != SceneId::Splash; }
    double msUntilOver() {
        return msUntil([this] { return isOver(); });
    }

    GameData gameData{runtime.files(), toolkit.settings, kMapPlaces};
    Navigation navigation{toolkit, gameData};
};

TEST(SplashScene, PlaysThePlatformsFilmAtTheScreensHeightToItsEnd) {
    for (const auto& [platform, name] :
         {std::pair{Platform::Linux, "splash.mp4"}, {Platform::Android, "splash_640x480.mp4"}}) {
        Splash splash({.platform = platform});
        // This early tap must not skip anything: the film is still expected to run its full length
        // afterwards.
        splash.player.wait(300);
        splash.player.tap(kMiddle);
        EXPECT_NEAR(splash.player.waitFor(name).height, 1536, 0.01);
        const double filmMs = splash.film().durationMs();
        EXPECT_NEAR(splash.msUntilOver(), filmMs + 120, kSlackMs);
        EXPECT_EQ(splash.player.errors(), std::vector<std::string>{});
    }
}

TEST(SplashScene, IsSkippedByATouch) {
    Splash splash;
    splash.player.tapOn("splash.mp4");
    EXPECT_NEAR(splash.msUntilOver(), 360 + 120, kSlackMs);
}

TEST(SplashScene, WaitsForATouchWhenItsFilmFails) {
    Splash splash;
    splash.player.waitFor("splash.mp4");
    // A failed load replaces the running film. The scene must then stay, even after 6000 ms, until
    // it is touched.
    splash.film().load("missing.mp4");
    splash.player.wait(6000);
    EXPECT_FALSE(splash.isOver());
    splash.player.tap(kMiddle);
    // No 120 ms on top here, unlike after a film that played or was skipped.
    EXPECT_NEAR(splash.msUntilOver(), 360, kSlackMs);
}

TEST(SplashScene, IsAShortPlaceholderInATestBuild) {
    EXPECT_NEAR(Splash({}, {.testMode = true}).msUntilOver(), 1700, kSlackMs);
    EXPECT_NEAR(Splash({.isSimulator = true}, {.testMode = true}).msUntilOver(), 50, kSlackMs);
}

}  // namespace
}  // namespace romp::test
