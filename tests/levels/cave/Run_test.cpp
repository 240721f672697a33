/*
 * Plays the lava run that follows the maze, and checks burns, steering, the followers, the layout
 * of the floors, winning and leaving. Each test first gets through the maze, mostly with
 * reachTheRun, because the run's pieces appear only after it. Results are read from the display,
 * or from the scene's characters where speeds and animations matter. Events too short for a later
 * look are recorded by a listener on the player's ticks while the runner plays.
 */
#include <map>

#include "characters/Character.h"
#include "characters/Posture.h"
#include "characters/animation/Animation.h"
#include "game/GameScene.h"
#include "levels/cave/CaveGame.h"
#include "levels/worldChecks.h"
#include "platform/scenes/SceneManager.h"
#include "shell/GameData.h"
#include "toolkit/common/bodies.h"

namespace romp {
namespace {

using test::CaveGame;

// Gives no shapes for a missing posture or for a body without a recipe or body data. A posture
// that is passed must have a body, as it is used unchecked; runningGranny finds only such
// postures.
std::vector<Vertices> shapesOf(const DisplayObject* posture) {
    std::vector<Vertices> shapes;
    if (!posture || !posture->body()->recipe || !posture->body()->recipe->bodyData) return shapes;
    for (const BodyShape& shape : posture->body()->recipe->bodyData->shapes)
        shapes.push_back(shape.shape);
    return shapes;
}

TEST(CaveRun, ABurnInMidJumpRestartsAtTheCheckpointWithHerStandingBody) {
    CaveGame game(2);
    Player& player = game.player();
    game.reachTheRun();
    const std::vector<Vertices> standing = shapesOf(game.runningGranny());
    // Two empty lists would be equal, and the comparison at the end would then prove nothing.
    ASSERT_FALSE(standing.empty());

    const auto isBurning = [&] { return !player.find("js_bikouti.json").empty(); };
    // The order matters: the curtain is still open when the burn begins, so waiting only for an
    // open one would end at once, before she is put back.
    const auto awaitRestart = [&] {
        ASSERT_TRUE(player.waitUntil([&] { return game.curtainAlpha() == 1; }, 5000));
        ASSERT_TRUE(player.waitUntil([&] { return game.curtainAlpha() == 0; }, 5000));
    };
    bool burntInTheAir = false;
    // An attempt can end in three ways. A burn during runOn, or one that finds her in her standing
    // shape, is waited out and tried again; a jump that lands unhurt goes straight to the next
    // attempt, since no restart follows it; a burn in the jump's shape ends the loop.
    for (int attempt = 0; attempt < 6 && !burntInTheAir; ++attempt) {
        game.runner.runOn();
        if (!isBurning()) {
            game.runner.waitForLava(true);
            game.runner.flickUp();
            if (!player.waitUntil(isBurning, 1500)) continue;
            // In the air, her body has the shape of the jump's frame.
            burntInTheAir = shapesOf(game.runningGranny()) != standing;
        }
        awaitRestart();
    }
    ASSERT_TRUE(burntInTheAir);
    // Back at floor 1, the first checkpoint, as she stood at the start.
    EXPECT_NEAR(game.runningGranny()->x, 50, 1);
    EXPECT_EQ(shapesOf(game.runningGranny()), standing);
    EXPECT_FALSE(isBurning());
}

TEST(CaveRun, AFingerHeldToTheRightKeepsHerRunningThroughAWobbleAndStopsHerOnlyBackWhereItWentDown) {
    const struct {
        const char* name;
        double back;
        bool runsOn;
    } rows[] = {{"wobbles back a little", 120, true}, {"comes back past where it went down", 320, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CaveGame game(3);
        Player& player = game.player();
        game.reachTheRun();
        const Point start{700, 900};
        // The finger goes down at 700 and is held at 1000. Back by 120 it is at 880, still right
        // of where it went down, and she runs on; back by 320 it is at 680, to the left of it, and
        // she must stop.
        const Point held = start + Point{300, 0};
        player.down(start);
        player.slide(start, held, 100);
        player.wait(200);
        const Point wobbled = held - Point{row.back, 0};
        player.slide(held, wobbled, 100);
        player.wait(300);
        // Measured only 300 ms after the finger has moved back, so that the distance covers the
        // 500 ms that follow and not the slowing down.
        const double before = game.runner.place();
        player.wait(500);
        const double ran = game.runner.place() - before;
        player.up(wobbled);
        if (row.runsOn) {
            EXPECT_GT(ran, 400);
        } else {
            EXPECT_LT(ran, 100);
        }
    }
}

TEST(CaveRun, TheGirlAndTheCaptainKeepTheirMazeWalkButRunInAtTheCommonPace) {
    CaveGame game;
    game.reachTheRun();
    // The cast gives null if the scene is of another type, which ends the test before the pointer
    // is used.
    auto* scene = dynamic_cast<GameScene*>(game.runtime().scenes().getScene("game"));
    ASSERT_TRUE(scene);
    const struct {
        CharacterType type;
        double walkSpeed;
    } rows[] = {{CharacterType::Girl, 1.3 * kWalkSpeedDef}, {CharacterType::Captain, 1.2 * kWalkSpeedDef}};
    for (const auto& row : rows) {
        SCOPED_TRACE(nameOf(row.type));
        const Character* follower = scene->characters().find(row.type);
        ASSERT_TRUE(follower);
        EXPECT_DOUBLE_EQ(follower->walkSpeed, row.walkSpeed);
        EXPECT_DOUBLE_EQ(follower->runSpeed, kRunSpeedDef);
    }
}

TEST(CaveRun, BackAtTheCheckpointAfterABurnSheTakesUpAnIdleAtOnce) {
    CaveGame game(2);
    Player& player = game.player();
    game.reachTheRun();
    auto* scene = dynamic_cast<GameScene*>(game.runtime().scenes().getScene("game"));
    ASSERT_TRUE(scene);
    const Posture& granny = scene->characters().find(CharacterType::Granny)->right();
    bool burning = false;
    // -1 until she is back at the checkpoint, then the number of ticks since.
    int ticksBack = -1;
    const Animation* placedIn = nullptr;
    bool isIdle = false;
    std::optional<Animation::State> soonAfter;
    const Subscription watch = player.ticked.connect([&] {
        // Latches, so a burn that has ended by the time she is put back still counts.
        burning = burning || !player.find("js_bikouti.json").empty();
        // Put back on floor 1 behind the curtain, and a few frames on.
        if (burning && ticksBack < 0 && std::abs(granny.group->x - 50) < 1) {
            ticksBack = 0;
            placedIn = granny.curAnim.get();
            isIdle = placedIn && placedIn->isIdle;
        } else if (ticksBack >= 0 && ++ticksBack == 4 && placedIn && granny.curAnim.get() == placedIn) {
            soonAfter = placedIn->state;
        }
    });
    for (int attempt = 0; attempt < 6 && !burning; ++attempt) {
        game.runner.runOn();
        if (burning) break;
        game.runner.waitForLava(true);
        game.runner.flickUp();
        player.waitUntil([&] { return burning; }, 1500);
    }
    ASSERT_TRUE(player.waitUntil([&] { return ticksBack >= 4; }, 5000));
    EXPECT_TRUE(isIdle);
    EXPECT_EQ(soonAfter, Animation::State::Run);
}

TEST(CaveRun, EveryFloorEndsOnTheBlockWhoseRockRollsAwayIntoTheLava) {
    CaveGame game(6);
    game.reachTheRun();
    struct Block {
        double left;
        double right;
        int number;
    };
    // The blocks are gathered by number, all of the first kind before the second, so they must be
    // sorted by their left edge before neighbours can be compared.
    std::vector<Block> blocks;
    for (const int number : {1, 2, 3}) {
        for (const Sighting& block : game.player().find("floor_piece" + std::to_string(number)))
            blocks.push_back({block.x - block.width / 2, block.x + block.width / 2, number});
    }
    std::ranges::sort(blocks, {}, &Block::left);
    // Within a floor each block reaches into the one before it; between floors lies a gap.
    std::vector<std::vector<int>> floors{{}};
    for (size_t i = 0; i < blocks.size(); ++i) {
        // After a block that ends at 1000, one that starts at 1030 still belongs to the same
        // floor, and one at 1031 opens the next. The first block goes into the empty floor that
        // the list starts with.
        if (i > 0 && blocks[i].left > blocks[i - 1].right + 30) floors.emplace_back();
        floors.back().push_back(blocks[i].number);
    }
    ASSERT_EQ(floors.size(), 9u);
    for (const std::vector<int>& floor : floors) {
        SCOPED_TRACE(testing::PrintToString(floor));
        EXPECT_EQ(floor.front(), 1);
        EXPECT_EQ(floor.back(), 3);
        // Only block 1's straight left end hides the rolling end of a block 3 before it.
        for (size_t i = 0; i + 1 < floor.size(); ++i) {
            if (floor[i] == 3) {
                EXPECT_EQ(floor[i + 1], 1);
            }
        }
    }
    // Index 3 is the fourth floor and index 4 the fifth.
    EXPECT_EQ(floors[3].size(), 4u);
    EXPECT_EQ(floors[4].size(), 7u);
}

TEST(CaveRun, TheMiddleLayersRocksAndHangingRocksBothStartAtItsLeftEnd) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        CaveGame game(seed);
        game.reachTheRun();
        // A sighting's x is its centre, so half the width is taken off to get the left edge.
        const auto leftmost = [&](std::string_view name) {
            double left = 1e9;
            for (const Sighting& rock : game.player().find(name))
                left = std::min(left, rock.x - rock.width / 2);
            return left;
        };
        const double rocks = leftmost("floor_piece4");
        EXPECT_NEAR(leftmost("top_piece3"), rocks, 1);
    }
}

TEST(CaveRun, IsWonWithEveryTreasureOfBothParts) {
    CaveGame game(4);
    game.reachTheRun();
    // The crack pieces that the slingshot knocks loose, and the fastest spin of each.
    std::map<const DisplayObject*, double> spins;
    const Subscription watch = game.player().ticked.connect([&] {
        const std::function<void(DisplayObject&)> visit = [&](DisplayObject& object) {
            const std::string_view picture = object.pictureName();
            if ((picture == "rock_crack1" || picture == "rock_crack2") && object.body()) {
                // A piece enters the map at 0 once it has a body, and only a greater speed
                // replaces that. A piece that spins only the other way has negative speeds, stays
                // at 0 and fails the check.
                double& fastest = spins[&object];
                fastest = std::max(fastest, object.body()->angularVelocity());
            }
            if (Group* group = object.asGroup()) {
                for (const auto& child : group->children())
                    visit(*child);
            }
        };
        visit(game.runtime().stage());
    });
    game.runner.play();
    // Knocked loose, each piece gets a kick that spins so light a rock clockwise, several turns a second.
    ASSERT_EQ(spins.size(), 2u);
    // At 360 degrees a turn, 1500 is a little over four turns a second.
    for (const auto& [rock, fastest] : spins)
        EXPECT_GT(fastest, 1500);
    // The runner must have burnt at least once, so the win also shows that the level can be
    // finished after a restart.
    EXPECT_GE(game.runner.burns, 1);
    ASSERT_TRUE(game.player().waitUntil([&] { return game.app().hasWon("a_cave"); }, 30'000));
    EXPECT_EQ(game.app().gameData().getLevelProgress().earned, 8);
}

TEST(CaveRun, LeavingAtAnyMomentOfTheHandOverLeavesNothingBehind) {
    CaveGame game(3);
    Player& player = game.player();
    const auto atFirst = test::leaveAndCount(game);
    // In order: the curtain closing, fully closed, the run's floor in place, and the curtain more
    // than half open again. The last needs the floor as well, because curtainAlpha also answers 0
    // when there is no curtain, as may be so in the maze.
    const std::function<bool()> moments[] = {
        [&] { return game.curtainAlpha() > 0.3; },
        [&] { return game.curtainAlpha() == 1; },
        [&] { return !player.find("floor_piece1").empty(); },
        [&] { return !player.find("floor_piece1").empty() && game.curtainAlpha() < 0.5; },
    };
    for (const auto& moment : moments) {
        test::comeBackTo(game, 6);
        // Each visit builds its maze afresh.
        walkthrough::MazeClimber(player).climb();
        ASSERT_TRUE(player.waitUntil(moment, 180'000));
        // Compared with the count after the first visit, so anything that one of these departures
        // leaves alive shows up as a difference.
        EXPECT_EQ(test::leaveAndCount(game), atFirst);
    }
}

}  // namespace
}  // namespace romp
