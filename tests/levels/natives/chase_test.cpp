#include <algorithm>
#include <array>
#include <map>

#include "levels/natives/ChaseGame.h"
#include "levels/worldChecks.h"
#include "platform/physics/Body.h"
#include "playtest/driver/Monkey.h"
#include "shell/Navigation.h"

namespace romp {
namespace {

using natives::ChaseState;
using test::ChaseGame;
using test::JungleGame;

using walkthrough::ChaseRunner;

TEST(Chase, IsWonByHoldingOnAndFlickingUpBeforeEachRockAndOpensTheNextLevel) {
    for (const auto& [seed, screen] :
         {std::pair{1, PixelSize{1024, 768}}, {2, PixelSize{1680, 720}}, {3, PixelSize{2048, 1536}}}) {
        SCOPED_TRACE(seed);
        ChaseGame game(seed, screen);
        Player& player = game.player();
        const int framesBeforeTheChase = game.frameCount();
        game.runner.runToTheEnd();
        ASSERT_TRUE(game.past());
        // The granny comes in from the right with a face at once, and beats the natives in a cloud.
        ASSERT_TRUE(player.waitUntil([&] { return game.chase().state() == ChaseState::GrannyRun; }, 60'000));
        EXPECT_THAT(game.character(CharacterType::Granny).getExpression(),
                    testing::Optional(
                        testing::AnyOf(Expression::Burn, Expression::Scared, Expression::Angry, Expression::Sad)));
        ASSERT_TRUE(player.waitUntil([&] { return game.chase().state() == ChaseState::GrannyCatch; }, 60'000));
        EXPECT_TRUE(player.findOnScreen("granny"));
        EXPECT_TRUE(player.waitUntil([&] { return player.hears("beating_funny.mp3"); }, 5000));
        ASSERT_TRUE(player.waitUntil([&] { return game.won(); }, 30'000));
        EXPECT_EQ(game.chase().timesCaught(), 0);
        // The jungle's frames stand still through the chase and the gem's flight, and count on from there after it.
        ASSERT_TRUE(player.waitUntil([&] { return game.chase().state() == ChaseState::Won; }, 10'000));
        EXPECT_LE(game.frameCount() - framesBeforeTheChase, 1);
        player.wait(1000);
        EXPECT_GT(game.frameCount() - framesBeforeTheChase, 20);
        for (const natives::ChaseObstacle& rock : game.chase().obstacles())
            EXPECT_TRUE(rock.success);
        EXPECT_EQ(game.savedProgress().getUnlockedLevel(), 5);
        player.waitForScene("navMap", 10'000);
    }
}

TEST(Chase, AFlickClearsTheRockOnlyWithinItsWindowAndATooLateOneTripsTheGirl) {
    const struct {
        double jumpAt;
        bool clears;
    } cases[] = {{ChaseRunner::kGoodJump, true}, {ChaseRunner::kLateJump, false}, {1100, false}};
    for (const auto& [jumpAt, clears] : cases) {
        SCOPED_TRACE(jumpAt);
        ChaseGame game;
        // The first rock is jumped by herself, the second is the player's.
        game.runner.runAndJump(jumpAt, 60'000, [&] { return game.chase().girlNextRock() > 2; });
        ASSERT_GT(game.chase().girlNextRock(), 2);
        EXPECT_EQ(game.chase().obstacles()[1].success, clears);
    }
}

TEST(Chase, StandingStillGetsThePiratesCaughtAndSendsThemBackToTheStatueUntilTheyWin) {
    ChaseGame game;
    Player& player = game.player();
    ASSERT_TRUE(player.waitUntil([&] { return game.chase().state() == ChaseState::CatchOnChase; }, 60'000));
    const double caughtAt = game.placeOf("girl");
    // Each frightened reaction of the two, caught, cuts in at once, whatever they were doing.
    int frights = 0;
    int blended = 0;
    std::map<const Posture*, const Animation*> shown;
    const Subscription watch = player.ticked.connect([&] {
        if (game.chase().state() != ChaseState::CatchOnChase) return;
        for (const CharacterType type : {CharacterType::Girl, CharacterType::Dufus}) {
            for (const auto& posture : game.character(type).postures()) {
                const Animation* anim = posture->curAnim.get();
                if (anim && anim != shown[posture.get()] &&
                    (anim->id.starts_with("scared_") || anim->id.starts_with("scream") ||
                     anim->id.starts_with("laugh"))) {
                    ++frights;
                    if (!anim->stopsAll || !anim->skipTransition) ++blended;
                }
                shown[posture.get()] = anim;
            }
        }
    });
    EXPECT_TRUE(player.waitUntil([&] { return player.hears("beating_funny.mp3"); }, 1000));
    // Things fly out of the brawl.
    EXPECT_TRUE(player.waitUntil([&] { return player.findOnScreen("brawl_bone").has_value(); }, 2500));
    ASSERT_TRUE(player.waitUntil([&] { return game.chase().timesCaught() == 1; }, 5000));
    EXPECT_GE(frights, 3);
    EXPECT_EQ(blended, 0);
    player.wait(1000);
    EXPECT_LT(game.placeOf("girl"), caughtAt - 2000);
    EXPECT_EQ(game.chase().state(), ChaseState::Chase);
    // The brawl's things, each kind twice and never two alike in a row, are put away still.
    std::map<std::string, int> kinds;
    const std::vector<natives::FlyingItem>& items = game.chase().cloud().items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        ++kinds[items[i].id];
        if (i > 0) {
            EXPECT_NE(items[i].id, items[i - 1].id);
        }
        EXPECT_EQ(items[i].obj->alpha, 0);
        EXPECT_FALSE(items[i].obj->body()->isActive());
    }
    EXPECT_EQ(kinds.size(), 7);
    for (const auto& [kind, count] : kinds)
        EXPECT_EQ(count, 2) << kind;

    game.runner.runToTheEnd();
    ASSERT_TRUE(player.waitUntil([&] { return game.won(); }, 60'000));
    EXPECT_EQ(game.chase().timesCaught(), 1);
}

TEST(Chase, IsPlayedThroughByTheWalkthroughWithACatchAndATrip) {
    ChaseGame game(4, {1280, 720});
    game.runner.play();
    EXPECT_EQ(game.player().scene(), "navMap");
    EXPECT_EQ(game.chase().timesCaught(), 1);
    EXPECT_FALSE(game.chase().obstacles()[1].success);
    EXPECT_EQ(game.savedProgress().getUnlockedLevel(), 5);
}

TEST(Chase, AfterATripTheNativesRunSlowerIfSheRanIntoTheRockAndFasterIfSheJumpedTooLateMoreSoWithEachTrip) {
    const struct {
        const char* how;
        double jumpAt;  ///< 0 never flicks
        std::array<double, 3> paces;
    } cases[] = {{"running into the rocks", 0, {15, 27, 36}}, {"jumping too late", 450, {33, 36, 39}}};
    // A flick takes a few frames to count: one begun 450 before a rock jumps her from too near to clear it.
    for (const auto& [how, jumpAt, paces] : cases) {
        SCOPED_TRACE(how);
        ChaseGame game;
        const natives::Chase& chase = game.chase();
        std::array<std::map<double, int>, 3> seen;
        const Subscription watch = game.player().ticked.connect([&] {
            if (chase.isAfterTrip() && chase.tripCount() >= 1)
                ++seen.at(std::min(chase.tripCount(), 3) - 1)[chase.nativesPace()];
        });
        // The first rock she jumps by herself; the next three trip her.
        game.runner.runAndJump(jumpAt, 60'000,
                               [&] { return chase.tripCount() == 3 && !chase.isAfterTrip() && !seen[2].empty(); });
        ASSERT_EQ(chase.timesCaught(), 0);
        for (std::size_t trip = 0; trip < paces.size(); ++trip) {
            SCOPED_TRACE(trip + 1);
            // For the 40 frames after the trip, less the few before the pace is next worked out.
            ASSERT_FALSE(seen[trip].empty());
            const auto mostSeen =
                std::ranges::max_element(seen[trip], {}, [](const auto& pace) { return pace.second; });
            EXPECT_EQ(mostSeen->first, paces[trip]);
            EXPECT_GE(mostSeen->second, 34);
        }
    }
}

TEST(Chase, NativesFarBehindRunSlowlyAtFirstThenAreHeldJustOffTheScreenAndRunFastUntilTheyAreOnIt) {
    ChaseGame game;
    Player& player = game.player();
    const natives::Chase& chase = game.chase();
    ASSERT_TRUE(player.waitUntil([&] { return chase.timesCaught() == 1; }, 60'000));
    // After the catch the run starts again with the natives 3000 behind the girl.
    struct Sample {
        int frame;
        double pace;
        double nose;  ///< on the screen, from its left edge
    };
    std::vector<Sample> samples;
    const Subscription watch = player.ticked.connect([&, frame = 0]() mutable {
        ++frame;
        // The crowd's three running pictures are drawn half as large again as the crowd is measured, so its nose lies
        // a third of the picture's width right of its centre.
        for (const char* picture : {"frame_1", "frame_2", "frame_3"}) {
            for (const Sighting& crowd : player.find(picture))
                samples.push_back({frame, chase.nativesPace(), crowd.x + crowd.width / 3 - player.screen().xMin});
        }
    });
    // Once the brawl's music has faded, a finger runs her on.
    player.waitUntil([&] { return !game.runner.caught(); }, 2000);
    game.runner.runAndJump(ChaseRunner::kGoodJump, 15'000);
    ASSERT_EQ(chase.timesCaught(), 1);
    ASSERT_GT(samples.size(), 300U);
    bool wasHeld = false;
    bool cameOn = false;
    // The pace is worked out every fourth frame, and from where the nose was then: it is checked where the nose has
    // stayed well off the screen for longer.
    for (std::size_t i = 4; i < samples.size(); ++i) {
        const Sample& sample = samples[i];
        SCOPED_TRACE(sample.frame);
        const auto steady = [&](auto isSo) {
            return std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(i) - 4,
                               samples.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                               [&](const Sample& earlier) { return isSo(earlier.nose); });
        };
        if (sample.frame < 200) {
            EXPECT_LT(sample.nose, 0);
            EXPECT_EQ(sample.pace, 15);
        } else if (sample.frame > 204 && steady([](double nose) { return nose < -60; })) {
            EXPECT_EQ(sample.pace, 39);
            EXPECT_GT(sample.nose, -250);
            wasHeld = true;
        } else if (sample.frame > 204 && sample.pace == 30) {
            // Once it is on the screen, the crowd keeps the running girl's pace.
            EXPECT_GT(sample.nose, -60);
            cameOn = true;
        }
    }
    EXPECT_TRUE(wasHeld);
    EXPECT_TRUE(cameOn);
}

TEST(Chase, InATestBuildTheStatuePutsItselfTogetherAndTheRunStartsWithoutTheNativesComing) {
    const BuildSwitches testBuild{.testMode = true};
    const auto girlFromStatue = [](JungleGame& game) { return game.placeOf("girl") - game.placeOf("statue"); };
    {
        JungleGame game(1, {1024, 768}, testBuild);
        // A test build warns that it shows the promotion data that it comes with.
        game.runtime().log().clearProblems();
        EXPECT_NEAR(girlFromStatue(game), 1100, 50);
    }
    ChaseGame game(2, {1024, 768}, testBuild);
    game.runtime().log().clearProblems();
    Player& player = game.player();
    // Not a touch until here, and the pieces stand in their places in the statue.
    const auto fromTorso = [&](std::string_view piece) {
        const Sighting torso = player.find("statue_torso").at(0);
        const Sighting other = player.find(piece).at(0);
        return Point{other.x - torso.x, other.y - torso.y};
    };
    EXPECT_NEAR(fromTorso("statue_feetright").x, 152, 2);
    EXPECT_NEAR(fromTorso("statue_feetright").y, 302, 2);
    EXPECT_NEAR(fromTorso("statue_headtop").x, 0, 2);
    EXPECT_NEAR(fromTorso("statue_headtop").y, -408, 2);
    EXPECT_EQ(game.chase().state(), ChaseState::Chase);
    EXPECT_EQ(game.chase().timesCaught(), 1);
    // The natives start the run far behind, not on the screen beside the statue.
    EXPECT_FALSE(player.findOnScreen("chase_natives"));
    EXPECT_GT(game.placeOf("girl") - game.placeOf("chase_natives"), 2500);
    game.runner.runToTheEnd();
    ASSERT_TRUE(player.waitUntil([&] { return game.chase().state() == ChaseState::Won; }, 60'000));
    EXPECT_EQ(game.chase().timesCaught(), 1);
}

TEST(Chase, StartsWithoutTheTwoSongsOrTheForestSoundThatCameInLast) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        // A test build puts the statue together by itself, at any moment of the forest's changes.
        JungleGame game(seed, {1024, 768}, BuildSwitches{.testMode = true});
        game.runtime().log().clearProblems();
        Player& player = game.player();
        const auto* scene = dynamic_cast<GameScene*>(game.runtime().scenes().getScene("game"));
        const auto* entry = scene ? dynamic_cast<natives::ChaseEntry*>(scene->level()) : nullptr;
        ASSERT_TRUE(entry);
        const auto forest = [&] {
            std::vector<std::string> playing;
            for (const std::string& name : player.sounds()) {
                if (name.starts_with("forest_") && !name.starts_with("forest_song")) playing.push_back(name);
            }
            return playing;
        };
        std::vector<std::string> before;
        std::string last;
        ASSERT_TRUE(player.waitUntil(
            [&] {
                if (entry->chase().isStarted()) return true;
                const std::vector<std::string> playing = forest();
                for (const std::string& name : playing) {
                    if (std::ranges::find(before, name) == before.end()) last = name;
                }
                before = playing;
                return false;
            },
            60'000));
        ASSERT_FALSE(last.empty());
        EXPECT_FALSE(player.hears(last));
        EXPECT_FALSE(player.hears("forest_song.mp3"));
        EXPECT_FALSE(player.hears("forest_song2.mp3"));
    }
}

TEST(ChaseRoughly, LeavingAtAnyMomentLeavesNothingBehind) {
    const auto until = [](ChaseState state) {
        return [state](ChaseGame& game) {
            if (state >= ChaseState::RunToGranny) game.runner.runToTheEnd();
            game.player().waitUntil([&] { return game.chase().state() == state; }, 90'000);
        };
    };
    const std::pair<const char*, std::function<void(ChaseGame&)>> moments[] = {
        {"as the natives come", [](ChaseGame&) {}},
        {"in the brawl", until(ChaseState::CatchOnChase)},
        {"as the granny beats them", until(ChaseState::GrannyCatch)},
        {"behind the last curtain", until(ChaseState::FadeOutAfterNativesAreCaught)},
        {"as the gem flies", until(ChaseState::CollectGem)},
    };
    std::optional<std::array<int, 3>> first;
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        ChaseGame game;
        reach(game);
        game.player().wait(300);
        const auto counts = test::leaveAndCount(game);
        if (!first) first = counts;
        EXPECT_EQ(counts, *first);
        // Only the home screen's song.
        EXPECT_THAT(game.player().sounds(), testing::ElementsAre("splash_song.mp3"));
    }
}

TEST(ChaseRoughly, StaysWinnableUnderRandomTouching) {
    for (int seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(seed);
        ChaseGame game(seed);
        game.app().navigation().enableBackButton(false);
        Monkey(game.runtime(), game.player(), seed).play(20'000);
        game.runner.runToTheEnd();
        EXPECT_TRUE(game.player().waitUntil([&] { return game.won(); }, 60'000));
    }
}

}  // namespace
}  // namespace romp
