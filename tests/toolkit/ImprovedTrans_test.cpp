/*
 * Checks tweens by moving the game time forward and reading both the box and a record of the
 * callbacks. Each test starts with a new box at x 50 that is 100 wide.
 */
#include "toolkit/ImprovedTrans.h"

#include "support/ToolkitTest.h"
#include "toolkit/common/slots.h"

namespace romp {
namespace {

class ImprovedTransTest : public test::ToolkitTest {
protected:
    // Adds the word and the rounded x at the moment of the call, so one string shows order and
    // position: "start50 ".
    FrameTweenParams::Listener note(std::string word) {
        return [this, word](DisplayObject& obj) { calls += word + std::to_string(std::lround(obj.x)) + " "; };
    }

    ImprovedTrans tweens{runtime};
    Ref<Rectangle> box = addBox({50, 0});
    std::string calls;
};

TEST_F(ImprovedTransTest, CallsBackInOrderAfterItsDelay) {
    tweens.to(box, {.x = 120,
                    .width = 20,
                    .delta = true,
                    .time = 400,
                    .delay = 200,
                    .onStart = note("start"),
                    .onFrac = {{0.5, note("half")}},
                    .onComplete = note("end")});
    player.wait(200);
    EXPECT_EQ(calls, "");
    player.wait(400);
    // With `delta` the values are added to those at the start: x ends at 50 + 120 = 170 and the
    // width at 100 + 20 = 120.
    EXPECT_EQ(calls, "start50 half100 end170 ");
    EXPECT_EQ(box->width(), 120);

    calls.clear();
    tweens.to(box, {.x = 0, .onFrac = {{1, note("whole")}}, .onComplete = note("end")});
    // A fraction of 1 is called just before the completion, while 1.5 is never reached.
    tweens.to(box, {.onFrac = {{1.5, note("never")}}});
    player.wait(1000);
    EXPECT_EQ(calls, "whole0 end0 ");
}

TEST_F(ImprovedTransTest, CountsOnlyActiveTimeAtItsOwnSpeed) {
    const auto tween = tweens.to(box, {.y = 100, .time = 1000});
    player.wait(200);
    tweens.pauseAll();
    player.wait(1000);
    tweens.resumeAll();
    tween->timeScale = 2;
    player.wait(200);
    // 200 ms at normal speed give 20, the pause gives nothing, and 200 ms at double speed give 40.
    EXPECT_NEAR(box->y, 60, 1e-6);
}

TEST_F(ImprovedTransTest, FromJumpsAndReturns) {
    tweens.from(box, {.alpha = 0});
    tweens.from(box, {.maskX = 10, .delta = true});
    // Both values jump at once, before any tick: alpha to 0, and the mask by 10 from 0.
    EXPECT_EQ((Point{box->alpha, box->maskX}), (Point{0, 10}));
    player.wait(500);
    EXPECT_EQ((Point{box->alpha, box->maskX}), (Point{1, 0}));
}

TEST_F(ImprovedTransTest, EndsSilentlyWhenCancelledOrItsObjectGoes) {
    tweens.to(box, {.x = 0, .onComplete = note("all")});
    tweens.cancelAll();
    box->transitions.put(1, Tween(tweens.to(box, {.x = 0, .onComplete = note("slot")})));
    common::cancelTrans(box, 1);
    tweens.to(addBox(), {.x = 0, .onComplete = note("gone")});
    // Children count from one, so this is the box just added, after the fixture's own.
    world->child(2)->removeSelf();
    testing::internal::CaptureStderr();
    player.wait(1000);
    // Only the lost object is reported; the two cancelled tweens print nothing.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Transition Warning: Object Missing. Cancelling transition.\n");
    EXPECT_EQ(calls, "");
    EXPECT_EQ(box->x, 50);
}

}  // namespace
}  // namespace romp
