/*
 * Plays the home screen by touch and back key: the play button, the way to the parents page
 * through the lock, and the touches on the pirates that open all levels. Much depends on whether
 * the logo has landed, so the tests count their waits from the moment the scene has come in, which
 * is where Home's constructor leaves the rig. The outcome is read from the scene, the fake lock,
 * the fake promotion and the game data.
 */
#include "shell/ShellRig.h"

namespace romp::test {
namespace {

// Long enough after the scene has come in for the logo to have landed.
constexpr double kUntilLandedMs = 1300;
// The points to touch for the four pirates, in the content's coordinates.
constexpr Point kCaptain{390, 660};
constexpr Point kDufus{670, 700};
constexpr Point kGranny{1280, 760};
constexpr Point kGirl{1590, 530};

struct Home : ShellRig {
    explicit Home(const ShellOptions& options = {}) : ShellRig(options) { enterHome(); }
};

TEST(HomeScene, PlayLeadsToTheFirstLevelOrElseTheMap) {
    for (const auto& [unlockedLevel, destination] : {std::pair{1, SceneId::Loading}, {2, SceneId::Map}}) {
        Home home({.unlockedLevel = unlockedLevel});
        home.player.wait(kUntilLandedMs);
        EXPECT_TRUE(home.promotion.isShown);

        home.player.tapOn("playButton");
        EXPECT_TRUE(home.player.hears("level_tick.mp3"));
        EXPECT_FALSE(home.promotion.isShown);
        home.player.wait(1000);
        // A second tap must not start the wait anew. Of the 1720 ms, 1000 and the two ticks of
        // this tap have passed, which leaves about 653.
        home.player.tapOn("playButton");
        EXPECT_NEAR(home.msUntil([&] { return home.isIn(destination); }), 1720 - 1000 - 2 * kTickMs, kTickMs);
    }
}

TEST(HomeScene, PlayWaitsForItsFadeButNotForTheLogoWhoseLandingThenDoesNothing) {
    Home home({.device = kAndroid});
    home.player.wait(200);
    home.player.tapOn("playButton");
    EXPECT_FALSE(home.player.hears("level_tick.mp3"));

    home.player.wait(300);
    home.player.tapOn("playButton");
    // Carries the test past the landing at about 1300 ms, but not as far as the change, which
    // comes 1720 ms after the tap. The landing must then neither load the icon nor let the back
    // key close the game.
    home.player.wait(1200);
    EXPECT_EQ(home.promotion.loads, 0);
    EXPECT_FALSE(home.navigation.currentScene()->getAllowMoreAppsIcon());
    home.player.pressBack();
    home.waitFor(SceneId::Loading);
}

TEST(HomeScene, TheBackKeyClosesTheLockOrElseTheGameOnceTheLogoHasLanded) {
    Home home({.device = kAndroid, .switches = {.showParentsButton = true}});
    home.player.pressBack();
    EXPECT_FALSE(home.player.hasExited());

    home.player.wait(kUntilLandedMs);
    home.player.tapOn("parentsButton");
    ASSERT_TRUE(home.lock.isOpen());
    home.player.pressBack();
    EXPECT_FALSE(home.lock.isOpen());
    EXPECT_FALSE(home.player.hasExited());

    home.player.pressBack();
    EXPECT_TRUE(home.player.hasExited());
}

TEST(HomeScene, TheParentsPageOpensOnlyThroughTheLock) {
    Home home({.switches = {.showParentsButton = true}});
    home.player.wait(700);
    home.player.tapOn("parentsButton");
    EXPECT_FALSE(home.lock.isOpen());

    home.player.wait(kUntilLandedMs);
    // The refusal goes first because passing the lock leaves the home scene.
    for (const bool passed : {false, true}) {
        home.player.tapOn("parentsButton");
        EXPECT_EQ(home.promotion.alpha, 0.4);
        EXPECT_TRUE(home.isBoundFor(SceneId::Home));
        home.lock.close(passed);
        EXPECT_EQ(home.promotion.alpha, 1);
        EXPECT_EQ(home.isBoundFor(SceneId::Parents), passed);
    }
}

TEST(HomeScene, TheParentsButtonDependsOnBuildStoreAndLanguage) {
    // An empty plate stands for no button at all. German gets a button from Apple's store but none
    // from Google's, and English one from Google's but none from Samsung's, so neither store nor
    // language decides alone.
    const struct {
        bool isBuilt;
        Store store;
        const char* locale;
        std::string plate;
    } cases[] = {{false, Store::Apple, "en_US", ""},
                 {true, Store::Google, "en_US", "for_parents.png"},
                 {true, Store::Samsung, "en_US", ""},
                 {true, Store::Google, "de_DE", ""},
                 {true, Store::Apple, "de_DE", "for_parents_blank.png"},
                 {true, Store::Apple, "fr_FR", "for_parents_blank_longer.png"}};
    for (const auto& [isBuilt, store, locale, plate] : cases) {
        Home home({.device = {.store = store, .locale = Locale::fromPosix(locale)},
                   .switches = {.showParentsButton = isBuilt}});
        EXPECT_TRUE(plate.empty() ? !home.sees("parentsButton") : home.sees(plate)) << nameOf(store) << locale;
    }
}

TEST(HomeScene, TheSecretSequenceOpensAllLevels) {
    const std::vector secret{kGranny, kCaptain, kGirl, kGirl, kDufus, kGranny};
    const struct {
        const char* name;
        double startMs;
        std::vector<Point> before;
        double gapMs;
        // The gap counts from touch to touch: one tick under 3000 ms still passes, 3000 does not.
        // In the last row the extra granny begins a try, the second granny breaks it where the
        // captain was due, and as she does not count as a first touch, the rest leads nowhere.
        bool unlocks;
    } cases[] = {{"just in time", 9000, {}, 3000 - kTickMs, true},
                 {"too slow", kUntilLandedMs, {}, 3000, false},
                 {"begun before the logo has landed", 0, {}, 1000, false},
                 {"after a failed try", kUntilLandedMs, {kGranny, kDufus}, 100, true},
                 {"a wrong touch starts no new try", kUntilLandedMs, {kGranny}, 100, false}};
    for (const auto& [name, startMs, before, gapMs, unlocks] : cases) {
        Home home;
        home.player.wait(startMs);
        for (const Point pirate : before)
            home.player.tap(pirate);
        for (const Point pirate : secret) {
            home.player.tap(pirate);
            // The tap itself takes two ticks of the gap.
            home.player.wait(gapMs - 2 * kTickMs);
        }
        // Level 8 is the last, so it stands for all levels being open.
        EXPECT_EQ(home.gameData.getUnlockedLevel(), unlocks ? 8 : 1) << name;
    }
}

}  // namespace
}  // namespace romp::test
