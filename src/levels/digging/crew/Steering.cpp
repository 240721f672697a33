/*
 * Turns swipes into the captain's walking and running, and teaches the swipe with a hint. A swipe
 * must get past the camera's touch block and the active station before `steer` picks a gait and a
 * side. Its end stops only strides marked for that. Meanwhile `checkHelp` offers the hint when no
 * station is in range, until the captain has been led far enough.
 */
#include "levels/digging/crew/Steering.h"

#include "characters/actions/moving.h"
#include "characters/screenLimits.h"
#include "game/HelpHand.h"
#include "levelkits/walking/invisibles.h"

namespace romp::digging {
namespace {

constexpr double kSensitivity = 450;
constexpr double kWalkRatio = 0.13;
constexpr double kRunRatio = 0.6;
/// A finger that trembles less than this does not leave a station.
constexpr double kStationDragMinimum = 10;
constexpr double kLearnedDistance = 500;
constexpr int kFramesBetweenLimitChecks = 10;
constexpr double kHintWaitMs = 2000;
constexpr double kHintRepeatMs = 6000;

}  // namespace

Steering::Steering(Beach& beach) : beach_(beach), captain_(beach.crew.captain) {
    // Spans the whole beach and lies in the characters' layer, so a swipe can begin wherever the
    // view has got to.
    const auto swipeLayer =
        addHitArea(*beach.backGroup, {beach.length / 2, 0}, {beach.length, beach.screen.screenH + 20});
    swipe_ = controls::addSwipeListener(
        swipeLayer, {.axisX = SwipeAxis{.sensitivity = kSensitivity, .steps = {kWalkRatio, kRunRatio}},
                     .skipCancelIfNotAllowed = true,
                     .checkAllowed = [this] { return isSwipeAllowed(); },
                     .onStateChange = [this](const SwipeStateEvent& event) { onSwipeStateChange(event); }});
}

// A swipe may already be under way when the blocker goes up, so it has to be cancelled here.
void Steering::update() {
    if (beach_.camera.blocksTouches()) swipe_->cancelSwipeListener();
}

bool Steering::isSwipeAllowed() const {
    const std::string doing = captain_.character.getAnimId();
    return doing != "slingshot1" && doing != "slingshot3";
}

void Steering::onSwipeStateChange(const SwipeStateEvent& event) {
    using Change = SwipeStateEvent::ChangeType;
    // Comes before the check for blocked touches, so that the captain still stops when a swipe
    // ends during a close-up.
    if (event.changeType == Change::Ended) return endSwipe();
    if (beach_.camera.blocksTouches()) return swipe_->cancelSwipeListener();
    if (event.changeType == Change::Began) {
        swipeStartX_ = captain_.x();
        return;
    }
    // At a station a move of 9 is ignored, while one of 10 asks the station to let go.
    if (beach_.activeStation && std::abs(event.movedX) < kStationDragMinimum) return;
    if (!beach_.leaveStation()) return swipe_->cancelSwipeListener();
    steer(event.stepX);
}

void Steering::steer(int step) {
    // Even the smallest step makes him the leader, and `Crew::update` then has the dufus follow.
    captain_.isLeading = true;
    if (std::abs(step) == 1) {
        if (captain_.gait()) captain_.stopCharacter();
        return;
    }
    // A step of -2 walks to the left, and one of 3 runs to the right.
    const Gait gait = std::abs(step) == 2 ? Gait::Walk : Gait::Run;
    const Side side = step < 0 ? Side::Left : Side::Right;
    if (isAtLimit(step)) return;
    // Without this, further events of the same swipe would start the same stride afresh.
    if (captain_.gait() == gait && captain_.side() == side) return;

    if (const AnimAnswer stride = captain_.go(gait, side)) {
        // Marks the stride as the swipe's own, so that `endSwipe` leaves unmarked animations
        // alone.
        stride->stopOnSwipeEnd = true;
        stride->addCustomEvent(Frames::every(kFramesBetweenLimitChecks), [this] { watchScreenLimit(); });
    }
}

bool Steering::isAtLimit(int heading) const {
    // A station may leave him at the screen's edge too, but there the camera follows as soon as he moves.
    return !beach_.camera.canCentreOn(captain_.x()) &&
           isCharApproachingScreenLimit(captain_.character, {.stepX = heading});
}

void Steering::watchScreenLimit() {
    // Wherever the view has got to, he does not walk out of it.
    if (!isCharApproachingScreenLimit(captain_.character, {.stepX = captain_.shown().sign})) return;
    captain_.stopCharacter({}, {}, [this] { bringBackInsideScreenLimit(captain_.character); });
}

void Steering::endSwipe() {
    // The net distance counts: from 1400 to 1950 is 550 and enough, to 1900 is exactly 500 and
    // not, and going there and back teaches nothing.
    if (!swipeLearned_ && std::abs(captain_.x() - swipeStartX_) > kLearnedDistance) {
        swipeLearned_ = true;
        stopHint();
    }
    const Ref<Animation>& anim = captain_.shown().curAnim;
    if (anim && anim->stopOnSwipeEnd) captain_.stopCharacter();
}

void Steering::checkHelp(bool isStationInRange) {
    noStationInRange_ = !isStationInRange;
    if (isStationInRange) return stopHint();
    if (swipeLearned_ || swipeHintShown_) return;
    // Set when the wait begins, not when the hand appears, so that the checks in between start no
    // second timer.
    swipeHintShown_ = true;
    swipeHintTimer_ = beach_.runtime.timers().after(kHintWaitMs, [this] { showHint(); });
}

void Steering::showHint() {
    // Things may have changed during the wait. If the flag falls back to false, a later check can
    // begin a new wait, unless the swipe has been learned.
    swipeHintShown_ = !swipe_->getIsSwipeOngoing() && !swipeLearned_ && noStationInRange_;
    if (!swipeHintShown_) return;
    swipeHint_ = beach_.level.helpHand.startHelp({.x = beach_.screen.rightEdge - 800,
                                                  .y = beach_.screen.halfH + 500,
                                                  .type = HelpType::Swipe,
                                                  .firstDelay = 0,
                                                  .delay = kHintRepeatMs,
                                                  .group = beach_.level.levelGr.get()});
}

void Steering::stopHint() {
    // `checkHelp` comes here again and again while a station is in range, and the exchange lets
    // only the first call through to the hand.
    if (std::exchange(swipeHintShown_, false)) beach_.level.helpHand.stopHelp({.stopType = HelpType::Swipe});
}

}  // namespace romp::digging
