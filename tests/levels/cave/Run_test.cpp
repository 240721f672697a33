#include "levels/cave/CaveGame.h"
#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/physics/Physics.h"
#include "shell/GameData.h"
#include "shell/Navigation.h"

namespace romp {
namespace {

using test::CaveGame;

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
    ASSERT_FALSE(standing.empty());

    const auto isBurning = [&] { return !player.find("js_bikouti.json").empty(); };
    const auto awaitRestart = [&] {
        ASSERT_TRUE(player.waitUntil([&] { return game.curtainAlpha() == 1; }, 5000));
        ASSERT_TRUE(player.waitUntil([&] { return game.curtainAlpha() == 0; }, 5000));
    };
    bool burntInTheAir = false;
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

TEST(CaveRun, IsWonWithEveryTreasureOfBothParts) {
    CaveGame game(4);
    game.reachTheRun();
    game.runner.play();
    EXPECT_GE(game.runner.burns, 1);
    ASSERT_TRUE(game.player().waitUntil([&] { return game.app().hasWon("a_cave"); }, 30'000));
    EXPECT_EQ(game.app().gameData().getLevelProgress().earned, 8);
}

TEST(CaveRun, LeavingAtAnyMomentOfTheHandOverLeavesNothingBehind) {
    CaveGame game(3);
    Runtime& runtime = game.runtime();
    Player& player = game.player();
    const auto leaveAndCount = [&] {
        game.app().navigation().backToHome();
        player.waitForScene("navHome");
        player.wait(3000);
        return std::array{runtime.display().objectCount(), runtime.display().textureCount(),
                          runtime.physics().bodyCount()};
    };
    const auto atFirst = leaveAndCount();
    const std::function<bool()> moments[] = {
        [&] { return game.curtainAlpha() > 0.3; },
        [&] { return game.curtainAlpha() == 1; },
        [&] { return !player.find("floor_piece1").empty(); },
        [&] { return !player.find("floor_piece1").empty() && game.curtainAlpha() < 0.5; },
    };
    for (const auto& moment : moments) {
        game.app().gameData().setCurrentLevel(6);
        game.app().navigation().onLoading();
        player.waitForScene("game");
        // Each visit builds its maze afresh.
        walkthrough::MazeClimber(player).climb();
        ASSERT_TRUE(player.waitUntil(moment, 180'000));
        EXPECT_EQ(leaveAndCount(), atFirst);
    }
}

}  // namespace
}  // namespace romp
