/*
 * Decides whether a runner clears the next rock, trips over it or merely hops. Each runner has an
 * own index to the next rock, counted from 1, and passRock is what moves it on, at take-off, at a
 * trip or as a late correction on landing. The success mark that the girl leaves on a rock is read
 * by chaseFrame, which lets the dufus jump the rocks she cleared. Callbacks may fire after the
 * chase has moved on, so they check state_ before they act.
 */
#include "levels/natives/chase/Chase.h"

#include <cmath>

#include "characters/actions/leaps.h"
#include "characters/actions/moving.h"
#include "levels/natives/chase/chaseMeasures.h"

namespace romp::natives {
namespace {

constexpr double kJumpNearest = 340;
// With the girl in control, a take-off counts only from 340 to 750 before the rock. A jump is 1150
// long, so even from 750 it reaches 400 past the rock.
constexpr double kJumpFarthest = 750;
constexpr double kJumpLength = 1150;
constexpr double kTripWindow = 180;
constexpr double kRunTrip = 340 - 100;
constexpr double kTripSlide = 1300;
constexpr int kTripEndFrame = 38;

}  // namespace

// Jumps, rocks and trips.

ChaseObstacle* Chase::nextRock(Character& runner) {
    const int next = nextObstacle(runner);
    if (next < 1 || next > static_cast<int>(obstacles_.size())) return nullptr;
    return &obstacles_[next - 1];
}

void Chase::jumpRock(Character& runner) {
    Posture& posture = runner.setActive(Side::Right);
    // Kept so that a jump that did not start can be told by the unchanged animation; nothing may
    // be counted in that case.
    const Animation* before = posture.curAnim.get();
    const bool running = moveOf(before) == Move::Run;
    const AnimAnswer answer =
        jump(runner, {.side = Side::Right,
                      .startFr = running ? std::nullopt : std::optional<int>(5),
                      .dist = kJumpLength,
                      .onComplete = [this, &runner](Posture& landed) { onLanding(runner, landed); }});
    if (!answer || posture.curAnim.get() == before) return;
    const bool isGirl = &runner == &girl();
    bool success = false;
    if (ChaseObstacle* rock = nextRock(runner)) {
        const double gap = rock->obj->x - posture.group->x;
        // While autoRunning_ is on, the distance does not matter and the jump succeeds from
        // anywhere.
        if (autoRunning_ || (gap >= kJumpNearest && gap <= kJumpFarthest)) {
            passRock(runner, true);
            success = true;
        }
    } else {
        success = true;
    }
    Animation& anim = *answer.curAnim;
    if (isGirl && success) {
        // Just before the end of a good jump, control goes over to the player, and a wish to stop
        // is obeyed at once.
        anim.addCustomEvent(anim.endFr - 1, [this] {
            if (state_ != ChaseState::Chase) return;
            autoRunning_ = false;
            if (runWish() == RunWish::Stop && canControl(false, RunWish::Stop, true)) runGirl(RunCause::JumpEnd, true);
        });
    } else if (isGirl) {
        // A failed jump is checked on every frame: within 180 of the rock on either side she
        // trips, and passRock moves on so that the same rock cannot trip her again. If frame 25
        // comes without a trip, the jump is cut short there.
        anim.addCustomEvent(Frames::all(), [this, &anim](Posture& jumper) {
            if (state_ != ChaseState::Chase) return;
            ChaseObstacle* rock = nextRock(girl());
            if (rock && std::abs(jumper.group->x - rock->obj->x) < kTripWindow) {
                tripGirl(kTripSlide, true);
                passRock(girl());
            } else if (anim.frame == 25) {
                runGirl(RunCause::JumpEnd, runWish() != RunWish::Run);
            }
        });
    } else {
        anim.addCustomEvent(25, [this] {
            if (state_ != ChaseState::Chase) return;
            if (!girlRight().curAnim || girl().move() != Move::Run)
                stopRun(dufus(), {.side = Side::Right, .startFr = 20, .skipTransition = true, .stopsAll = true});
        });
    }
}

void Chase::onLanding(Character& runner, Posture& posture) {
    if (state_ != ChaseState::Chase) return;
    // A rock that is still next but already lies behind would block the index, since tripOnRock
    // ignores rocks behind the runner. It is therefore counted as cleared.
    if (ChaseObstacle* rock = nextRock(runner); rock && posture.group->x > rock->obj->x) {
        runtime_.log().note("Safety check activated in function jump");
        passRock(runner, true);
    }
    if (&runner == &girl()) {
        runGirl(RunCause::JumpEnd, runWish() == RunWish::Stop);
    } else if (girl().move() == Move::Run && girlRight().group->x - posture.group->x > kSpacing) {
        dufusCatchUp();
    }
}

void Chase::passRock(Character& runner, bool success) {
    if (state_ != ChaseState::Chase && state_ != ChaseState::Init && state_ != ChaseState::InitChase) return;
    const bool isGirl = &runner == &girl();
    if (ChaseObstacle* rock = nextRock(runner); rock && isGirl) rock->success = success;
    // Tested before the index moves on, so this means that the girl has just cleared the second
    // rock. restartChase then leaves the hints as they are.
    if (!jumpLearned_ && isGirl && success && girlNext_ == 2) jumpLearned_ = true;
    ++nextObstacle(runner);
}

void Chase::resetRocks() {
    for (ChaseObstacle& rock : obstacles_)
        rock.success = false;
    girlNext_ = dufusNext_ = 1;
}

void Chase::tripGirl(double dist, bool fromJump) {
    ++tripCount_;
    afterTrip_.reset();
    trip(girl(),
         {.side = Side::Right, .stopsAll = true, .endFr = kTripEndFrame, .dist = dist, .onComplete = [this, fromJump] {
              if (state_ != ChaseState::Chase) return;
              // Remembers when the fall ended and whether it came from a jump; the next trip and a
              // restart clear this.
              afterTrip_ = AfterTrip{frame_, fromJump};
              if (fromJump && runWish() == RunWish::Run) {
                  runGirl(RunCause::JumpEnd);
              } else {
                  girlFright(1);
              }
          }});
}

// Trips a runner who comes within 240 of a rock without jumping: at 4800 before a rock at 5000 the
// 200 left are too few, at 4760 nothing happens yet. The first rock never trips anyone, and
// neither does a rock already behind.
void Chase::tripOnRock(Character& runner) {
    if (nextObstacle(runner) <= 1) return;
    const Move doing = runner.move();
    if (doing != Move::Run && doing != Move::StopRun) return;
    ChaseObstacle* rock = nextRock(runner);
    if (!rock) return;
    const double ahead = rock->obj->x - runner.right().group->x;
    if (ahead <= 0 || ahead >= kRunTrip) return;
    if (&runner == &girl()) {
        tripGirl(kTripSlide, false);
    } else {
        trip(dufus(), {.side = Side::Right, .stopsAll = true, .endFr = kTripEndFrame, .dist = kTripSlide * 1.3});
    }
    passRock(runner);
}

}  // namespace romp::natives
