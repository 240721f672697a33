/*
 * Runs and jumps the granny along the course and keeps track of the gap in front of her. A gap
 * goes from None to Reached at its edge, where running is barred, and to Passed beyond it, where
 * running is allowed again and currentGap_ moves on. grannyJump uses the same gap to choose the
 * length of the jump and the height of the landing, and her body's shape follows the frames of the
 * animation.
 */
#include "levels/cave/run/LavaRun.h"

#include <algorithm>

#include "characters/Characters.h"
#include "characters/actions/leaps.h"
#include "characters/actions/moving.h"
#include "game/LevelContext.h"
#include "platform/Runtime.h"
#include "platform/physics/Body.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/tweens.h"

namespace romp::cave {
namespace {

constexpr double kJumpDistance = 900;
constexpr double kJumpReach = 1200;
// Frames of the jump at which her body takes a new shape.
constexpr int kJumpFrames[] = {6, 11, 12, 13, 17, 18, 19, 20, 21, 22};
constexpr int kNormalBodyFrame = 31;

}  // namespace

// Steering.

bool LavaRun::canRun() const {
    if (state_ != RunState::Normal || !runAllowed_) return false;
    const Move doing = handOver_.granny.move();
    return doing != Move::Run && doing != Move::Jump;
}

bool LavaRun::canStop() const {
    return state_ == RunState::Normal && handOver_.granny.move() == Move::Run;
}

// Doesn't ask for runAllowed_: at an edge running is barred, and a jump is the way across.
bool LavaRun::canJump() const {
    return state_ == RunState::Normal && handOver_.granny.move() != Move::Jump;
}

void LavaRun::grannyRun() {
    if (run(handOver_.granny, {.side = Side::Right, .stopsAll = true})) runOnSwipeEnd_ = true;
}

// Picks the length of the jump from the gap ahead. With a landing point at 5300 and an edge at
// 5000, from 4200 the landing is 1100 away and she jumps exactly there. From 4000 it is 1300, out
// of reach, and the edge is 1000 away, so she makes a plain jump of 900 and comes down at 4900.
void LavaRun::grannyJump() {
    Character& granny = handOver_.granny;
    // Read before the jump replaces the move: a standing granny starts at frame 5, a running one
    // is given no start frame.
    const bool running = granny.move() == Move::Run;
    double distance = kJumpDistance;
    bool overGap = false;
    if (currentGap_) {
        const Gap& gap = course_.gaps[*currentGap_];
        const double toLanding = gap.endPoint - runnerX();
        const double toEdge = gap.point - runnerX();
        if (toLanding <= kJumpReach) {
            distance = toLanding;
            overGap = true;
        } else if (toEdge <= kJumpDistance) {
            // Never dropped here: with the edge this near, the landing point lies within reach.
            distance = toEdge;
        }
    }
    setGrannyBody(5);
    const AnimAnswer answer = jump(granny, {.side = Side::Right,
                                            .startFr = running ? std::nullopt : std::optional<int>(5),
                                            .dist = distance,
                                            .onComplete = [this, overGap](Posture&) { onJumpEnd(overGap); }});
    if (!answer) return;
    runOnSwipeEnd_ = false;
    for (const int frame : kJumpFrames)
        answer.curAnim->addCustomEvent({frame}, [this, frame](Posture&) { setGrannyBody(frame); });
    answer.curAnim->addCustomEvent({kNormalBodyFrame}, [this](Posture&) { setGrannyBody(0); });
    if (!overGap) return;

    if (*currentGap_ == 0) hint_.stop();
    // Taken now and captured by value, because gapProgress may move currentGap_ on before she
    // lands.
    const double target = course_.standY[*currentGap_ + 1];
    const double diff = target - runner().group->y;
    const double step = diff / 5;
    // A larger y is a lower floor. She sinks to it late in the jump and climbs to a higher one
    // early, in five steps either way: a difference of 100 gives 20 a frame. The min and max stop
    // her exactly at the floor's height.
    if (diff > 0) {
        answer.curAnim->addCustomEvent(Frames::range(18, 22), [target, step](Posture& posture) {
            posture.group->y += std::min(step, target - posture.group->y);
        });
    } else if (diff < 0) {
        answer.curAnim->addCustomEvent(Frames::range(11, 15), [target, step](Posture& posture) {
            posture.group->y += std::max(step, target - posture.group->y);
        });
    }
    // There is no floor under her over the gap, so the shadow fades out at frame 11 and returns
    // from frame 18, towards the landing.
    answer.curAnim->addCustomEvent({11}, [](Posture& posture) {
        if (posture.shadow)
            common::gradualAlpha(
                {.obj = posture.shadow->obj, .v1 = 0, .dur = 100, .transIndex = PostureShadow::alphaTransIndex});
    });
    answer.curAnim->addCustomEvent({18}, [](Posture& posture) {
        if (posture.shadow)
            common::gradualAlpha({.obj = posture.shadow->obj,
                                  .v1 = posture.shadow->normalAlpha,
                                  .dur = 200,
                                  .transIndex = PostureShadow::alphaTransIndex});
    });
}

void LavaRun::onJumpEnd(bool overGap) {
    setGrannyBody(0);
    // A finger that still asks for a run gets it on landing, unless she has burnt or reached the
    // gem meanwhile.
    if (state_ == RunState::Normal && runner_->wish() == RunWish::Run) grannyRun();
    if (!overGap) return;
    const int roll = level_.runtime.random().upTo(4);
    if (roll == 1) handOver_.granny.setExpression(Expression::Happy);
    if (roll == 2) handOver_.granny.setExpression(Expression::Victory);
}

// Needs currentGap_ to be set. One call makes at most one change of state, so a gap is Reached in
// one call and Passed in a later one, even in a fast jump.
void LavaRun::gapProgress() {
    const int index = *currentGap_;
    Gap& gap = course_.gaps[index];
    const double x = runnerX();
    if (gap.state == GapState::None && x >= gap.point) {
        runAllowed_ = false;
        gap.state = GapState::Reached;
        runner_->stop();
        // If she crosses the edge in a jump there is nothing to stop, and the hint for the first
        // gap isn't shown.
        if (handOver_.granny.move() == Move::Run) {
            stopRun(handOver_.granny);
            if (index == 0) {
                const Screen& screen = level_.toolkit.screen;
                hint_ = level_.helpHand.startHelp({.x = screen.halfW + 200,
                                                   .y = screen.halfH + 200,
                                                   .type = HelpType::Swipe,
                                                   .subType = HelpDirection::Up,
                                                   .group = level_.levelGr.get()});
            }
        }
    } else if (gap.state == GapState::Reached && x >= gap.passPoint) {
        runAllowed_ = true;
        gap.state = GapState::Passed;
        // Behind the last gap the value becomes empty, which triggerHazards and scareCheck test
        // before they use it as an index.
        currentGap_ = index + 1 < kGaps ? std::optional<int>(index + 1) : std::nullopt;
        LavaColumn& column = columns_[index];
        // Disarmed so that the lava behind her can't burn her any more. Its tweens aren't
        // cancelled here, so the column goes on moving.
        if (column.isActive) {
            column.isActive = false;
            column.moving = LavaColumn::Moving::None;
        }
    }
}

}  // namespace romp::cave
