#include "levels/seaRocks/FinalStructure.h"

#include <gmock/gmock.h>

#include <random>

#include "../../levelkits/sea/SeaTest.h"
#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Shapes.h"

namespace romp::test {
namespace {

using seaRocks::FinalStructure;
using seaRocks::StructureStatus;

constexpr Point kOffset{-1350, -380};
// Where a bomb leaves the floating ship, in the lookout's own units, and how far above that a jump can take it.
constexpr double kLaunchOnWaterY = 905;
constexpr double kHighestJump = 560;

/// The structure on its own, with a counted restart and win, and bombs fired at it as the ship fires them.
class FinalStructureTest : public SeaTest {
protected:
    FinalStructureTest()
        : structure(runtime, graphics,
                    {.group = *group,
                     .offset = kOffset,
                     .seaBottomY = 2000,
                     .levelRestart = [this](const char*) { ++restarts; },
                     .onFinalStructureDown = [this](DisplayObject&) { ++wins; }}) {}

    void fire(double layoutY) {
        Ref<DisplayObject> ball = group->add<Circle>(1150 + kOffset.x, layoutY + kOffset.y, 25);
        ball->myName = FinalStructure::kBallName;
        Body* body = runtime.physics().addBody(*ball, BodyType::Dynamic,
                                               {Fixture{.radius = 25, .density = 0.4, .friction = 0.3, .bounce = 0.2}});
        body->setGravityScale(0.4);
        body->setBullet(true);
        body->applyLinearImpulse({60, 0});
        // As the ship's bombs do, a bomb that meets the structure drops heavily into it.
        ball->onCollision([ball](const CollisionEvent& event) {
            if (event.isBegan() && event.other && event.other->myName != FinalStructure::kBallName)
                ball->body()->setGravityScale(8);
        });
    }
    double chestShift() const {
        return std::hypot(structure.chest().x - seaRocks::kChestAt.x - kOffset.x,
                          structure.chest().y - seaRocks::kChestAt.y - kOffset.y);
    }
    double pieceShift(std::string_view id) {
        for (const seaRocks::StructurePiece& row : seaRocks::structureLayout()) {
            if (row.objId != id) continue;
            const DisplayObject* piece = structure.piece(id);
            return std::hypot(piece->x - row.position.x - kOffset.x, piece->y - row.position.y - kOffset.y);
        }
        return -1;
    }
    double largestShift() {
        double largest = 0;
        for (const seaRocks::StructurePiece& row : seaRocks::structureLayout())
            largest = std::max(largest, pieceShift(row.objId));
        return largest;
    }

    Ref<Group> group = stage.addGroup();
    int restarts = 0;
    int wins = 0;
    FinalStructure structure;
};

TEST_F(FinalStructureTest, StandsUntouchedThroughALongVoyageAndAfterEveryStart) {
    player.wait(20'000);
    EXPECT_LT(largestShift(), 4) << "nothing sags or slides while the ship sails";
    EXPECT_LT(chestShift(), 4);
    structure.start();
    player.wait(3000);
    EXPECT_EQ(structure.status(), StructureStatus::Play) << "standing still is no win";
    structure.startStatusTimer();
    player.wait(600);
    EXPECT_EQ(restarts, 1) << "with every piece at rest the restart comes at the first check";
    EXPECT_EQ(wins, 0);
}

struct Fling {
    const char* name;
    /// Where the barrel is sent off from, beyond the screen's right edge by this much (inside it when negative), or
    /// beyond its left edge.
    bool right;
    double beyond;
    double speedX;
    /// Whether the watch sees it still moving, and waits on for it.
    bool stillMoving;
};

class FinalStructureFlingTest : public FinalStructureTest, public testing::WithParamInterface<Fling> {};

TEST_P(FinalStructureFlingTest, TheBombsUsedWatchWaitsOnlyForPiecesThatMoveWhereTheyCanStillBeSeen) {
    const Fling& fling = GetParam();
    structure.start();
    player.wait(500);
    DisplayObject& barrel = *structure.piece("barrel_3");
    const Bounds screen = runtime.display().visibleArea();
    barrel.setPosition({fling.right ? screen.xMax + fling.beyond : screen.xMin - fling.beyond, 300});
    barrel.body()->setLinearVelocity({fling.speedX, 0});
    structure.startStatusTimer();
    player.wait(600);
    EXPECT_EQ(restarts, fling.stillMoving ? 0 : 1);
    player.wait(2000);
    EXPECT_EQ(restarts, 1) << "at the fifth check at the latest";
}

INSTANTIATE_TEST_SUITE_P(Flings, FinalStructureFlingTest,
                         testing::Values(Fling{"onScreen", true, -400, 300, true},
                                         Fling{"offRightGoingOn", true, 100, 800, false},
                                         Fling{"offRightComingBack", true, 100, -800, true},
                                         Fling{"offLeftGoingOn", false, 100, -800, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FinalStructureTest, ARestartPutsTheStructureBackWholeEvenIfBombsKnockedItDownBeforeTheShipArrived) {
    // Bombs fired before the ship has arrived meet bodies that have no reactions yet, but still push them about.
    for (int i = 0; i < 4; ++i) {
        fire(334);
        player.wait(700);
    }
    structure.chest().body()->applyLinearImpulse({-1500, -600});
    player.wait(3000);
    ASSERT_GT(largestShift(), 30) << "the early bombs knocked the front pieces about";
    ASSERT_GT(chestShift(), 30);
    ASSERT_EQ(structure.status(), StructureStatus::Nothing);
    structure.stop();
    structure.reset();
    player.wait(1000);
    EXPECT_LT(largestShift(), 4);
    EXPECT_LT(chestShift(), 4);
    EXPECT_TRUE(structure.chest().isVisible);
    structure.start();
    EXPECT_EQ(structure.status(), StructureStatus::Play);
}

TEST_F(FinalStructureTest, TenBombsFiredAtRandomMomentsAndHeightsFreeTheGem) {
    int won = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        structure.stop();
        structure.reset();
        wins = 0;
        player.wait(500);
        structure.start();
        std::mt19937 random(seed);
        for (int bomb = 0; bomb < 10 && structure.status() == StructureStatus::Play; ++bomb) {
            // From the water the ship's bombs meet the rock under the lookout, and the ship shows once that a jump
            // reaches higher: here every bomb leaves at a random moment of a jump, from any height it reaches.
            fire(kLaunchOnWaterY - std::uniform_real_distribution<double>(0, kHighestJump)(random));
            player.wait(std::uniform_real_distribution<double>(600, 2000)(random));
        }
        // The last bomb's flight, the pieces' fall and the wait before the gem, as the "bombs used" watch allows.
        player.wait(3500);
        EXPECT_LE(wins, 1) << "a second win is ignored";
        structure.startStatusTimer();
        player.wait(wins ? 3000 : 0);
        EXPECT_EQ(restarts, 0) << "after a win no \"bombs used\" restart comes";
        won += wins;
    }
    // Seventeen of these twenty children free the gem with their ten bombs; the others get the "bombs used" restart
    // and sail the last stretch again.
    EXPECT_GE(won, 17);
}

}  // namespace
}  // namespace romp::test
