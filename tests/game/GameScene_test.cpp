/*
 * Plays whole visits to the game scene with a simulated player, and checks what is shown, saved
 * and left behind. The fixture catalogues one level whose builder makes either a playable sandbox
 * or a level that ends itself, depending on endFrom, and one level with a description but no
 * builder. Its constructor navigates to level 2 and waits for the game, so a test begins inside a
 * normal sandbox visit. Tests that need another kind of visit leave that one first and call
 * enter().
 */
#include "game/GameScene.h"

#include "game/View.h"
#include "platform/display/Display.h"
#include "platform/display/Owned.h"
#include "platform/display/Shapes.h"
#include "platform/files/Files.h"
#include "platform/files/Json.h"
#include "platform/physics/Physics.h"
#include "platform/time/Tweens.h"
#include "shell/Navigation.h"
#include "shell/mapPlaces.h"
#include "support/RuntimeTest.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common.h"

namespace romp {
namespace {

constexpr std::string_view kSandboxItems[] = {"key"};
// Places count from 0 and levels from 1, so this is level 2, the one that the fixture starts with.
const LevelDescription kSandbox{.place = test::kMapPlaces[1], .items = kSandboxItems};
/// A level that has its place on the map but no code yet.
const LevelDescription kUnwritten{.place = test::kMapPlaces[2]};

/// A pouch and a key on the first screen. Taking the key sends a marker, and the camera, on to the gem.
class SandboxLevel : public Level {
public:
    explicit SandboxLevel(LevelContext& level) : level_(level), view_(*level.levelGr, 1, CameraAxis::X) {
        Group& ground = view_.layer(1);
        level.kit.createTreasure(ground, {.x = 500, .y = 1200, .shadow = TreasureShadow{}});
        const auto marker = level.graphics.getCommonGraphic(ground, "xmark", {1024, 1300});
        view_.damping = 5;
        // The camera follows the marker, not the player's finger, so moving the marker is what
        // moves the view.
        view_.setFocus(marker);
        view_.track();
        hint_ = level.helpHand.startHelp({.x = 1400, .y = 1000, .firstDelay = 500, .delay = 500, .group = &ground});

        const auto key = level.graphics.getCommonGraphic(ground, "key", {1400, 1000});
        level.runtime.physics().addBody(*key, BodyType::Static, {{}});
        // The hand is stopped first, as it points at the key that has just been taken. The marker
        // then goes from x 1024 to 5000, and the view that centres on it brings the gem at 5300
        // onto the screen.
        collectOnTap({.obj = key, .invName = "key", .invRot = -45, .onComplete = [this, marker] {
                          level_.helpHand.stopHelp();
                          common::moveXY({.obj = marker, .x = 5000, .dur = 1000, .transIndex = 1});
                      }});
        collectOnTap({.obj = level.graphics.getCommonGraphic(ground, "gem_red", {5300, 900}),
                      .type = CollectType::Gem,
                      .onComplete = [this] {
                          // The unlocking comes before the scene hears of the win, so the new
                          // level is already counted when the player returns to the map.
                          level_.gameData.stepUnlockedLevel(level_.description.place.id);
                          level_.scene.onPuzzleComplete({.del = 300, .askForReview = true});
                      }});
    }

private:
    void collectOnTap(CollectParams params) {
        params.obj->onTap([this, params](const TapEvent&) {
            // The listener goes before the collecting starts, so a second tap cannot collect the
            // same object again. The lambda holds its own copy of params, with the object and the
            // callback in it.
            common::removeTapListener(params.obj);
            level_.kit.collectObject(params);
            return true;
        });
    }

    LevelContext& level_;
    View view_;
    Hint hint_;
};

/// Ends everything, as leaving the game does, from inside one of its own callbacks; the callback goes on without it.
class EndingLevel : public Level {
public:
    EndingLevel(LevelContext& level, std::string_view from, int& ends) : box_(level.levelGr->addGroup()) {
        // Captures the runtime and the counter, not this, because removeAll() takes the level away
        // while the callback still runs. The counter belongs to the fixture and is there to be
        // raised afterwards.
        const auto end = [&runtime = level.runtime, &ends] {
            runtime.scenes().removeAll();
            ++ends;
        };
        const auto box = box_->add<Rectangle>(1024, 768, 400, 400);
        box->myName = "ender";
        if (from == "tap") box->onTap([end](const TapEvent&) { return end(), true; });
        if (from == "tween") level.runtime.tweens().to(*box, {.x = 900, .time = 100, .onComplete = end});
        if (from == "timer") box->after(100, end);
        if (from == "frame") frames_ = level.runtime.enterFrame.connect(end);
        if (from == "hint's end") {
            hint_ = level.helpHand.startHelp({.firstDelay = 0, .loops = 1, .group = box_.get(), .onLoopsEnded = end});
        }
        if (from == "hint's loop") {
            // The answer is returned after the scenes are gone, so the hand receives a new
            // position for a hint that has already ended.
            hint_ = level.helpHand.startHelp({.firstDelay = 0, .group = box_.get(), .onLoop = [end] {
                                                  end();
                                                  return HelpLoopAnswer{.x = 100};
                                              }});
        }
    }

private:
    Owned<Group> box_;
    Subscription frames_;
    Hint hint_;
};

class GameSceneTest : public test::RuntimeTest {
protected:
    GameSceneTest() {
        // endFrom is read when a visit builds its level, not when the level is catalogued, so a
        // test can set it between visits.
        catalogue.add(kSandbox, [this](LevelContext& level) -> std::unique_ptr<Level> {
            if (!endFrom.empty()) return std::make_unique<EndingLevel>(level, endFrom, ends);
            return std::make_unique<SandboxLevel>(level);
        });
        catalogue.add(kUnwritten);
        runtime.scenes().add("game", [this](Ref<Group> view) {
            return std::make_unique<GameScene>(toolkit, gameData, navigation, catalogue, view);
        });
        for (const char* name : {"navMap", "navLoading"}) {
            runtime.scenes().add(name,
                                 [this](Ref<Group> view) { return std::make_unique<ShellScene>(navigation, view); });
        }
        navigation.start(2);
        player.waitForScene("game");
    }
    // The scenes were built from the toolkit, game data, navigation and catalogue. Those members
    // are destroyed after this body has run, so the scenes must go here.
    ~GameSceneTest() override { runtime.scenes().removeAll(); }

    void leaveByTheBackButton() {
        player.tapOn("backButton");
        player.tapOn("backButton");
        player.waitForScene("navMap");
    }
    // Goes the way of the shell, through the loading scene. It does not wait for the game scene,
    // since a level may be missing or may end itself at once; callers wait for what they expect.
    void enter(int level) {
        gameData.setCurrentLevel(level);
        navigation.onLoading();
        player.waitForScene("navLoading");
        navigation.onLoadGame();
    }
    // Reads the counter from left to right: the map sorts the digits by x, so a 1 at x 40 and a 5
    // at x 60 give "15". Two digits at the same x would count as one.
    std::string coinsShown() const {
        std::map<double, char> digits;
        for (char digit = '0'; digit <= '9'; ++digit) {
            for (const Sighting& seen : player.find(std::string(1, digit)))
                digits[seen.x] = digit;
        }
        std::string text;
        for (const auto& [x, digit] : digits)
            text += digit;
        return text;
    }

    /// How the next visit ends itself; a normal one when empty.
    std::string endFrom;
    int ends = 0;
    Toolkit toolkit{runtime, {}};
    GameData gameData{runtime.files(), toolkit.settings, test::kMapPlaces};
    Navigation navigation{toolkit, gameData};
    LevelCatalogue catalogue;
};

TEST_F(GameSceneTest, ALevelIsPlayedByTouchWonAndSaved) {
    player.tap({500, 1150});
    player.tap(player.waitFor("tres_pouch").centre());
    // A second GameData loads from the files, so the checks see what was saved and not what the
    // running game holds in memory.
    GameData saved(runtime.files(), toolkit.settings, test::kMapPlaces);
    saved.loadPersistentData();
    EXPECT_EQ(saved.getLevelProgress(2).earned, 1);
    EXPECT_THAT(saved.getCoinsEarned(), testing::AllOf(testing::Ge(100), testing::Le(200)));
    // The coins are on disk before the counter has moved. It is compared with the saved sum
    // further down, once it has had time to roll.
    EXPECT_EQ(coinsShown(), "0");
    EXPECT_TRUE(player.hears("collect_treasure.mp3"));

    player.waitFor("help_hand.png");
    player.tapOn("key");
    player.wait(2500);
    EXPECT_EQ(coinsShown(), std::to_string(saved.getCoinsEarned()));
    // The key has left its place in the level for the inventory, at 1943, 1436 on the screen.
    EXPECT_EQ(player.waitFor("key").centre(), (Point{2048 - 105, 1536 - 100}));

    player.wait(2000);
    // The marker stands at 5000 in its layer by now, so seeing it at the middle of the screen
    // shows that the camera has caught up.
    EXPECT_NEAR(player.waitFor("xmark").x, 1024, 1);
    player.tapOn("gem_red");
    player.waitForScene("navMap");
    // Loaded again, because this object still holds the state from before the gem.
    saved.loadPersistentData();
    EXPECT_EQ(saved.getUnlockedLevel(), 3);
    EXPECT_TRUE(navigation.eventParams().askForReview);
    EXPECT_THAT(player.errors(), testing::IsEmpty());
}

TEST_F(GameSceneTest, AFindAndItsCoinsReachTheDiskInOneWrite) {
    // What a game killed just after each write would start from the next time.
    std::vector<std::pair<int, int>> findsAndCoins;
    // Reads the file back after each replacement and notes the finds of level 2, at index 1,
    // beside the coins. A missing value becomes -1 and fails the comparison. A write with the find
    // but without its coins would show as a pair that differs from the final one.
    const Subscription kill = runtime.files().replaced.connect([&](std::string_view name) {
        const auto saved = Json::load(runtime.files(), name, Folder::Documents).value_or(Json());
        findsAndCoins.emplace_back(saved["levelProgress"].elements().at(1).integer().value_or(-1),
                                   saved["coinsEarned"].integer().value_or(-1));
    });
    player.tap({500, 1150});
    player.wait(100);
    // Brings out writes that are still waiting, so that the list is complete before it is checked.
    runtime.files().flush();
    ASSERT_EQ(gameData.getLevelProgress(2).earned, 1);
    // The writer may have begun the one save before a second of the same tick came, which then follows it.
    EXPECT_THAT(findsAndCoins, testing::AllOf(testing::Not(testing::IsEmpty()),
                                              testing::Each(testing::Pair(1, gameData.getCoinsEarned()))));
}

TEST_F(GameSceneTest, VisitsLeaveNothingBehindWheneverTheyEnd) {
    const auto counts = [&] {
        return std::array{runtime.display().objectCount(), runtime.tweens().count(), runtime.timers().count(),
                          runtime.physics().bodyCount(), runtime.display().textureCount()};
    };
    leaveByTheBackButton();
    player.wait(2000);
    // The baseline is taken after one visit, so whatever the first visit loads for good is not
    // held against the later ones; only a further change is.
    const auto afterTheFirst = counts();
    for (int visit = 0; visit < 20; ++visit) {
        enter(2);
        player.waitForScene("game");
        player.tapOn("key");
        // The wait grows from 0 to 1900 ms, so that the visits are left at different stages of the
        // key's flight, the camera's move and the hint.
        player.wait(visit * 100);
        player.tap({500, 1150});
        leaveByTheBackButton();
        player.wait(2000);
        EXPECT_EQ(counts(), afterTheFirst) << "visit " << visit;
    }
    EXPECT_THAT(player.errors(), testing::IsEmpty());
}

class EndingFromInside : public GameSceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(EndingFromInside, IsSafeAndTheEndComesOnce) {
    // The visit begun by the fixture has a normal level, so it has to end before endFrom can take
    // effect.
    leaveByTheBackButton();
    endFrom = GetParam();
    enter(2);
    // A tap is the one way that needs the player. The others fire by themselves, perhaps before a
    // wait for the game scene could see it.
    if (endFrom == "tap") {
        player.waitForScene("game");
        player.tapOn("ender");
    }
    EXPECT_TRUE(player.waitUntil([&] { return ends > 0; }, 5000));
    // Leaves time for a callback that wrongly survived to run again and raise the count to 2.
    player.wait(1000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(runtime.scenes().currentName(), "");
    EXPECT_THAT(player.errors(), testing::IsEmpty());
}

// These strings must match those compared in EndingLevel; an unknown one would connect nothing,
// and the test would fail after waiting 5000 ms.
INSTANTIATE_TEST_SUITE_P(ALevelsOwnCallback, EndingFromInside,
                         testing::Values("tap", "tween", "timer", "frame", "hint's end", "hint's loop"));

TEST_F(GameSceneTest, AMissingLevelLeadsBackToTheMap) {
    leaveByTheBackButton();
    // The first has no code yet, and the second is not even described.
    for (const auto& [level, error] :
         {std::pair(3, "ERROR: there is no level a_seaRocks"), {4, "ERROR: there is no level a_natives"}}) {
        enter(level);
        player.waitForScene("navMap");
        EXPECT_THAT(player.errors(), testing::ElementsAre(error));
        // Without this the second round would still find the first round's error and fail.
        runtime.log().clearProblems();
    }
}

}  // namespace
}  // namespace romp
