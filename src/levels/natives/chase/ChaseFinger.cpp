/*
 * Turns the player's wishes into the girl's runs and jumps, and shows a hand that teaches them.
 * `canControl` is the gate: it weighs the state of the chase and the animation she is in.
 * `runGirl` starts a run and, when the run is automatic, hangs a check on its frames that jumps
 * the next rock for the player and shows the jump hint on the way there.
 */
#include "levels/natives/chase/Chase.h"

#include "characters/actions/moving.h"
#include "levels/natives/chase/chaseMeasures.h"

namespace romp::natives {
namespace {

// Half as far again from the rock as the automatic jump, so the hint starts before she leaves the
// ground.
constexpr double kJumpHintAt = 1.5 * kAutoJump;

}  // namespace

// The player's finger.

bool Chase::canControl(bool yAxis, std::optional<RunWish> type, bool jumpCanStop) const {
    if (state_ != ChaseState::Chase || autoRunning_) return false;
    // With no animation under way there is nothing to interrupt, so either wish is granted.
    const Ref<Animation>& anim = girlRight().curAnim;
    if (!anim) return true;
    const Move doing = moveOf(anim);
    if (yAxis) return doing != Move::Jump && doing != Move::Trip;
    // Without a `type`, the finger's present wish decides.
    if (type.value_or(runWish()) == RunWish::Run)
        return doing != Move::Run && doing != Move::Trip && doing != Move::Jump;
    if (doing == Move::Jump) return jumpCanStop;
    if (doing == Move::Trip) return false;
    // A stop needs a run to stop, and the run after a landing is exempt until `runGirl` clears
    // `singleRun_`.
    return doing == Move::Run && anim.get() != singleRun_;
}

void Chase::runGirl(RunCause cause, bool single) {
    girl().setActive(Side::Right);
    const AnimAnswer answer =
        run(girl(), {.side = Side::Right, .skipTransition = cause == RunCause::JumpEnd, .stopsAll = true});
    // Stands before the check of `answer`, so the first call shows the hint even if no run came of
    // it.
    if (!swipeHintShown_) {
        swipeHintShown_ = true;
        hint_ = jungle_.level.helpHand.startHelp({.x = screen_.halfW - 350,
                                                  .y = screen_.halfH + 500,
                                                  .type = HelpType::Swipe,
                                                  .spd = 30,
                                                  .stayDur = 5000,
                                                  .firstDelay = 500,
                                                  .loops = 1,
                                                  .group = view_.group().get()});
    }
    if (!answer) return;
    if (cause != RunCause::AutoRun) answer->stopOnSwipeEnd = true;
    if (cause == RunCause::AutoRun) {
        const ChaseObstacle* rock = nextRock(girl());
        if (!rock) return;
        // A copy, so the handler keeps aiming at the rock that was next when this run began.
        const double rockX = rock->obj->x;
        answer->addCustomEvent(Frames::all(), [this, rockX](Posture& posture) {
            if (posture.group->x >= rockX - kAutoJump) {
                jumpRock(girl());
            } else if (posture.group->x >= rockX - kJumpHintAt && !jumpHintShown_) {
                jumpHintShown_ = true;
                jumpHint();
            }
        });
    } else if (single) {
        // Kept as a bare address because `canControl` only compares it with the current animation.
        singleRun_ = answer.curAnim.get();
        answer->addCustomEvent(15, [this] { singleRun_ = nullptr; });
    }
}

void Chase::hintFromHand(HelpParams params) {
    HelpHand& hand = jungle_.level.helpHand;
    const Point at = hand.getHelpHandPosition();
    params.x = at.x;
    params.y = at.y;
    // With the hand at 400, a `finX` of 150 becomes 550.
    if (params.finX) params.finX = at.x + *params.finX;
    params.type = HelpType::Swipe;
    params.firstDelay = 0;
    params.loops = 1;
    params.group = view_.group().get();
    hint_ = hand.startHelp(std::move(params));
}

void Chase::jumpHint() {
    // Up, down, and off to the right, each from where the hand has got to.
    hintFromHand({.subType = HelpDirection::Up, .stayDur = 5000});
    // The second swipe comes after 500 ms whether or not the first has ended; the third waits for
    // the second's loops.
    jumpHintTimer_ = runtime_.timers().after(500, [this] {
        hintFromHand({.subType = HelpDirection::Down, .stayDur = 100, .onLoopsEnded = life_.guard([this] {
                          hintFromHand({.finX = 150, .spd = 20, .stayDur = 700});
                      })});
    });
}

}  // namespace romp::natives
