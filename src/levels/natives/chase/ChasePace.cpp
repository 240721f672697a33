/*
 * Sets how fast the dufus and the crowd run, and what the girl does when she stands still. The
 * dufus's speed follows his distance from the girl; the crowd's follows the last trip, its place
 * on the screen and the girl's animation. `girlFright` renews itself by a timer for as long as the
 * state is `Chase`.
 */
#include "levels/natives/chase/Chase.h"

#include "characters/actions/frights.h"
#include "characters/actions/moving.h"
#include "characters/actions/pointing.h"
#include "levels/natives/chase/chaseMeasures.h"

namespace romp::natives {

// The dufus, the girl's frights and the natives' pace.

void Chase::setDufusSpeed() {
    const double gap = girlX() - dufusX();
    // The widest gap is tested first, since it would pass the second test as well.
    dufus().runSpeed = gap > 1.5 * kFar ? 48 : gap > kFar ? 39 : gap < kSpacing ? 24 : 30;
}

void Chase::dufusCatchUp() {
    dufus().setActive(Side::Right);
    setDufusSpeed();
    const AnimAnswer answer = run(dufus(), {.side = Side::Right});
    if (!answer) return;
    answer->addCustomEvent(Frames::every(3), [this](Posture& posture) {
        // With the girl at 5000, he stops once he is past 4900.
        if (posture.group->x > girlX() - 100) stopRun(dufus(), {.side = Side::Right, .stopsAll = true});
    });
    answer->addCustomEvent(Frames::every(10), [this] { setDufusSpeed(); });
}

void Chase::girlFright(double delayMs) {
    // Keeps a single chain going: a new call replaces the fright that was pending.
    frightTimer_.cancel();
    if (state_ != ChaseState::Chase) return;
    frightTimer_ = runtime_.timers().after(delayMs, [this, delayMs] {
        if (girl().curAnimIsIdle()) {
            Random& random = runtime_.random();
            // A delay of 1 makes sure that she points; later rounds use the default of 200 and
            // choose evenly between pointing and screaming.
            if (delayMs == 1 || random.between(1, 2) == 1) {
                point(girl(), {.side = Side::Right,
                               .exprParams = ExprParams{
                                   .resetTime = kNeverReset,
                                   .face = random.between(1, 2) == 1 ? Expression::Surprised : Expression::Scared}});
            } else {
                scream(girl(), {.side = Side::Right});
            }
        }
        girlFright();
    });
}

void Chase::nativesSpeed() {
    // A trip at frame 100 sets the pace up to frame 139 and is dropped at 140.
    if (afterTrip_ && frame_ - afterTrip_->fr >= 40) afterTrip_.reset();
    if (afterTrip_) {
        static constexpr double kAfterRunTrip[] = {15, 27, 36};
        static constexpr double kAfterJumpTrip[] = {33, 36, 39};
        // The first trip and any before it take the first row; from the third on, the last.
        const int row = tripCount_ <= 1 ? 0 : tripCount_ >= 3 ? 2 : 1;
        // A second trip gives 27 from a run and 36 from a jump.
        nativesSpeed_ = afterTrip_->fromJump ? kAfterJumpTrip[row] : kAfterRunTrip[row];
        return;
    }
    const auto pullForward = [this] {
        // A nose 400 left of the edge is moved on by 200, which leaves it 200 outside.
        if (noseOnScreen() < screen_.leftEdge - 250) nativesGr_->x += screen_.leftEdge - 200 - noseOnScreen();
    };
    if (frame_ > 200) pullForward();
    if (noseOnScreen() < 0) {
        // While its nose is left of 0, the crowd holds back for the first 200 frames and hurries
        // after them.
        nativesSpeed_ = frame_ > 200 ? 39 : 15;
    } else if (girlRight().curAnim && girlRight().curAnim->isIdle) {
        nativesSpeed_ = 15;
    } else {
        nativesSpeed_ = kBaseSpeed;
    }
}

void Chase::playChaseSong(bool forced) {
    if (forced || !jungle_.sounds.isSoundPlaying("chase_song"))
        jungle_.sounds.playSound("chase_song", {.loops = PlayParams::kForever});
}

}  // namespace romp::natives
