/*
 * Runs the looping tweens and checks where their legs end, how long they take and what stops them.
 * Most tests go through legsOf, which starts a loop on the shared box, records the animated value
 * at the end of each leg and waits for the loop's func. Since the box keeps its state within a
 * test, one loop starts where the one before left off. Pendulums, spins and crossings are driven
 * directly through the player.
 */
#include "toolkit/common/loops.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/time/Tweens.h"
#include "support/ToolkitTest.h"
#include "support/timing.h"
#include "toolkit/common/tweens.h"

namespace romp::common {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class LoopsTest : public test::ToolkitTest {
protected:
    /// Runs a loop on the box to its end, and answers where each leg ended.
    std::vector<double> legsOf(void (*loop)(LoopParams), const double& value, LoopParams p, size_t exitAfter = 0) {
        // The value comes in as a reference to a live property of the box, so each push reads what
        // the loop has just reached. The slot must still be taken when loopFunc runs.
        std::vector<double> ends;
        p.obj = box;
        p.transIndex = 1;
        p.loopFunc = [&] {
            EXPECT_TRUE(transActive(box, 1));
            ends.push_back(value);
            // The list is never empty at this point, so the default exitAfter of 0 never ends the
            // loop.
            return ends.size() == exitAfter ? LoopAnswer::ExitLoop : LoopAnswer::GoOn;
        };
        p.func = finish;
        loop(p);
        tookMs = msUntilFinished();
        return ends;
    }

    // Resets the flag while checking it, so that the next loop in the same test has to finish
    // anew.
    double msUntilFinished() {
        const double ms = msUntil([&] { return finished; });
        EXPECT_TRUE(std::exchange(finished, false));
        return ms;
    }

    Ref<Rectangle> box = addBox();
    bool finished = false;
    Callback finish = [this] { finished = true; };
    double tookMs = 0;
};

TEST_F(LoopsTest, GoesToTheFartherEndFirstAndCountsLegs) {
    // Both ends lie 5 away from the start at 0, and on a tie v2 goes first.
    EXPECT_THAT(legsOf(moveXLoop, box->x, {.v1 = -5, .v2 = 5, .del = 200, .times = 4}), ElementsAre(5, -5, 5, -5));
    // The delay counts once, not for each leg; a leg takes 300 ms by default.
    EXPECT_NEAR(tookMs, 200 + 4 * 300, 0.01);
    EXPECT_FALSE(transActive(box, 1));
    // Even with times at 0 one leg is run.
    EXPECT_THAT(legsOf(moveYLoop, box->y, {.v1 = 9, .v2 = 1, .times = 0}), ElementsAre(9));
    // startValue replaces the real position in the choice of the first end. The box stands at 9,
    // from where 1 would be farther; seen from 1 it is 8.
    EXPECT_THAT(legsOf(moveYLoop, box->y, {.v1 = 8, .v2 = 1, .times = 2, .startValue = 1}), ElementsAre(8, 1));
}

TEST_F(LoopsTest, SpeedsCountInEachLoopsOwnUnit) {
    // The ends are clamped to 0 and 1. A speed of 2 means 2 a second, so two legs take 500 ms
    // each.
    EXPECT_THAT(legsOf(alphaLoop, box->alpha, {.v1 = -1, .v2 = 2, .spd = 2, .times = 2}), ElementsAre(0, 1));
    EXPECT_NEAR(tookMs, 1000, 0.01);
    legsOf(scaleLoop, box->xScale, {.v1 = 1, .v2 = 1.5, .spd = 25, .times = 1});
    // Scale speed counts in tenths a second: 0.5 / 2.5 = 0.2 s.
    EXPECT_NEAR(tookMs, 200, 0.01);
    legsOf(rotateLoop, box->rotation, {.v1 = 0, .v2 = 90, .spd = 30, .times = 1});
    // Rotation speed counts in tens of degrees a second: 90 / 300 = 0.3 s.
    EXPECT_NEAR(tookMs, 300, 0.01);
}

TEST_F(LoopsTest, NarrowsAfterEverySecondLegUntilTheEndsCross) {
    // After each pair both ends move inwards by 2. The pair after 1 and -1 would have crossed
    // ends, so the loop stops there, without any times given.
    EXPECT_THAT(legsOf(rotateLoop, box->rotation, {.v1 = 7, .v2 = -7, .decr = 2, .restoreToRot = 0}),
                ElementsAre(-7, 7, -5, 5, -3, 3, -1, 1));
    EXPECT_EQ(box->rotation, 0);
    // Ends that meet have not crossed yet, so the pair at 0 is still run.
    EXPECT_THAT(legsOf(moveYLoop, box->y, {.v1 = -2, .v2 = 2, .decr = 1}), ElementsAre(2, -2, 1, -1, 0, 0));

    const auto ends =
        legsOf(moveXLoop, box->x, {.v1 = -2, .v2 = 2, .dur = 20, .times = 30, .decr = 0.3, .startDecrRatio = 0.85});
    // Narrowing waits for 0.85 * 30 = 25.5 legs, so 26 run at full width. Six pairs follow, from
    // 1.7 down to 0.2, which makes 26 + 12 = 38: once narrowing has begun, the crossing ends the
    // loop and not times.
    ASSERT_EQ(ends.size(), 38u);
    EXPECT_EQ(ends[25], -2);
    EXPECT_NEAR(ends[26], 1.7, 1e-9);
    EXPECT_NEAR(box->x, -0.2, 1e-9);
}

TEST_F(LoopsTest, LegsOfATickOrLongerKeepTheirLength) {
    const auto ends =
        legsOf(moveXLoop, box->x,
               {.v1 = -2, .v2 = 2, .dur = 45, .del = 100, .times = 30, .decr = 0.3, .startDecrRatio = 0.85});
    ASSERT_EQ(ends.size(), 38u);
    // The same 38 legs as in the narrowing test, here with the delay added once in front.
    EXPECT_THAT(tookMs, test::keepsLength(100 + 38 * 45));
}

TEST_F(LoopsTest, ExitLoopRestoresAMoveButNotARotation) {
    legsOf(moveXLoop, box->x, {.v1 = 0, .v2 = 50, .dur = 100, .restoreToX = 20}, 1);
    EXPECT_EQ(box->x, 20);
    // The way back to 20 is a leg of its own with the default 300 ms, after the one leg of 100 ms.
    EXPECT_NEAR(tookMs, 100 + 300, 0.01);
    legsOf(rotateLoop, box->rotation, {.v1 = 0, .v2 = 50, .restoreToRot = 20}, 1);
    // On this exit the rotation ignores restoreToRot and stays where the leg ended.
    EXPECT_EQ(box->rotation, 50);
}

TEST_F(LoopsTest, ScaleLoopHasAxesARestoreLegAndAStartForEveryLeg) {
    int starts = 0;
    const Callback count = [&] { ++starts; };
    legsOf(scaleLoop, box->yScale, {.v1 = 1, .v2 = 2, .times = 3, .scaleAxis = Axis::Y, .start = count});
    EXPECT_EQ((Point{box->xScale, box->yScale}), (Point{1, 2}));
    EXPECT_EQ(starts, 3);
    legsOf(alphaLoop, box->alpha, {.v1 = 1, .v2 = 0, .times = 3, .start = count});
    // alphaLoop calls start once for the whole loop, while scaleLoop called it for each of its
    // three legs.
    EXPECT_EQ(starts, 4);

    legsOf(scaleLoop, box->xScale, {.v1 = 1, .v2 = 3, .times = 1, .restoreToScaleX = 0.5});
    // Only the axis with a restore value goes back.
    EXPECT_EQ((Point{box->xScale, box->yScale}), (Point{0.5, 3}));
    legsOf(scaleLoop, box->xScale, {.v1 = 1, .v2 = 3, .times = 1, .dontCancelTransAtEnd = true});
    EXPECT_TRUE(transActive(box, 1));
}

// A loop can be stopped by cancelling its slot, by another tween taking the slot, or by removing
// the object. Each way is tried from outside, in the second leg at 400 ms, and from within the
// loop's own callback. The replacing move runs to its end, so no tween may be left afterwards.
TEST_F(LoopsTest, AStoppedLoopNeverCallsFunc) {
    const std::function<void(DisplayObject&)> stops[] = {
        [](DisplayObject& o) { cancelTrans(o, 1); },
        [](DisplayObject& o) { moveXY({.obj = o, .y = 1, .transIndex = 1}); },
        [](DisplayObject& o) { o.removeSelf(); },
    };
    for (const auto& stop : stops) {
        const auto outside = addBox(), inside = addBox(), pendulum = addBox();
        moveXLoop({.obj = outside, .v2 = 5, .transIndex = 1, .times = 3, .func = finish});
        moveXLoop({.obj = inside, .v2 = 5, .transIndex = 1, .loopFunc = [&] { stop(*inside); }, .func = finish});
        swingLoop({.obj = pendulum, .v1 = 5, .transIndex = 1, .loopFunc = [&] { stop(*pendulum); }, .func = finish});
        player.wait(400);
        stop(*outside);
        player.wait(2000);
        EXPECT_FALSE(finished);
        EXPECT_EQ(runtime.tweens().count(), 0);
    }
}

TEST_F(LoopsTest, APendulumSwingsThroughItsCentre) {
    int setOut = 0;
    swingLoop({.obj = box, .v1 = 30, .v2 = 10, .del = 100, .times = 2, .loopFunc = [&] { ++setOut; }, .func = finish});
    player.wait(100);
    // The centre is (30 + 10) / 2 = 20. One swing goes out to 30, back, out to 10 and back, at 400
    // ms a quarter, so two swings make eight steps.
    for (const double rotation : {30, 20, 10, 20, 30, 20, 10, 20}) {
        EXPECT_FALSE(finished);
        player.wait(400);
        EXPECT_EQ(box->rotation, rotation);
    }
    EXPECT_TRUE(finished);
    // loopFunc runs for the four ways out from the centre, not for the ways back.
    EXPECT_EQ(setOut, 4);
}

TEST_F(LoopsTest, ASpinNeverWrapsAndIsDelayedOnce) {
    const auto other = addBox();
    rotateInfinitely({.obj = box, .dur = 1500, .del = 500, .transIndex = 1, .dir = Direction::Incr});
    rotateInfinitely({.obj = other, .spd = 72, .transIndex = 1});
    player.wait(3500);
    // 3000 ms are left after the delay, two turns of 1500 ms, and the angle goes on counting past
    // 360.
    EXPECT_EQ(box->rotation, 720);
    // Speed 72 is 720 degrees a second, so 3500 ms make seven turns; without a direction they go
    // backwards.
    EXPECT_EQ(other->rotation, -7 * 360);
}

TEST_F(LoopsTest, CrossingsEndOutOfSightAtRandomHeightsAlsoWhenMirrored) {
    std::set<double> heights, scales;
    int crossings = 0;
    const auto check = [&] {
        // The right edge is measured on screen, so a flipped box must leave by the same 20 as an
        // unflipped one.
        EXPECT_THAT(box->contentBounds().xMax, DoubleNear(-20, 1e-9));
        heights.insert(box->y);
        scales.insert(box->xScale);
        return ++crossings == 12 ? LoopAnswer::ExitLoop : LoopAnswer::GoOn;
    };
    moveXAndReappearLoop({.obj = box,
                          .y1 = 400,
                          .y2 = 100,
                          .spd1 = 500,
                          .spd2 = 900,
                          .transIndex = 1,
                          .dir = Direction::Decr,
                          .randFlip = true,
                          .loopFunc = check,
                          .func = finish});
    // The box is put at its starting place within the call, before any time passes.
    EXPECT_EQ(box->contentBounds().xMin, 2048 + 20);
    msUntilFinished();
    EXPECT_GT(heights.size(), 6u);
    // y1 and y2 may be given in either order.
    EXPECT_TRUE(*heights.begin() >= 100 && *heights.rbegin() <= 400);
    EXPECT_THAT(scales, ElementsAre(-1, 1));
}

TEST_F(LoopsTest, ACrossingWithoutASlotRunsOnceFromWhereItIs) {
    box->x = 100;
    moveXAndReappearLoop({.obj = box,
                          .spd1 = 100,
                          .del = 200,
                          .keepStartValues = true,
                          .getRightLimit = [](DisplayObject&) { return 600; },
                          .func = finish});
    // The way from 100 to 600 at 1000 units a second takes 500 ms, plus the delay of 200.
    EXPECT_NEAR(msUntilFinished(), 700, 0.01);
    EXPECT_EQ(box->x, 600);
}

}  // namespace
}  // namespace romp::common
