/*
 * Turns an upward swipe into calls of `action` with a strength. With DistFromStart,
 * `measureHeight` judges the best height reached, fed by finger moves, the lift and a polling
 * timer; otherwise `measureSpeed` judges the step between two moves. The touch handler owns the
 * listener, which refers to the object weakly. Both ways end in `letGo`, which frees the finger
 * for the next swipe.
 */
#include "toolkit/controls/SimpleSwipeListener.h"

#include <utility>

#include "platform/Runtime.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/mOut.h"
#include "toolkit/common/maths.h"

namespace romp {
namespace {

// The rules of SwipeMethod::DistFromStart.
constexpr double kHeightTimeOutMs = 400;
constexpr double kPollMs = 5;
constexpr double kStillClimbingMs = 40;
constexpr double kBetweenActionsMs = 20;
constexpr double kLeastGain = 10;
constexpr double kLongBeforeMs = 1000;

}  // namespace

SimpleSwipeListener::SimpleSwipeListener(const ObjRef& obj, SimpleSwipeParams params)
    : obj_(obj), params_(std::move(params)) {
    if (!params_.action) {
        common::mOut(obj->runtime(), "WARNING: in CONTR.addSimpleSwipeListener obj has no swipe.action!");
    }
}

void SimpleSwipeListener::attach() {
    const auto obj = obj_.lock();
    // The flag is set only for a live object, and a second call adds no further handlers.
    if (!isLive(obj) || std::exchange(isAttached_, true)) return;
    obj->onTouch([self = shared_from_this()](const TouchEvent& event) { return self->onTouch(event); });
    if (!params_.tapEnabled) return;
    obj->onTap([self = shared_from_this()](const TapEvent&) {
        call(self->params_.action, 1);
        return false;
    });
}

void SimpleSwipeListener::removeSimpleSwipeListener() {
    // Removing the handlers may drop the last other references to the listener, which is still
    // needed below.
    const auto self = shared_from_this();
    const auto obj = obj_.lock();
    if (!isLive(obj) || !std::exchange(isAttached_, false)) return;
    common::removeTouchListener(obj);
    if (params_.tapEnabled) common::removeTapListener(obj);
    letGo();
    call(params_.onCancel);
}

void SimpleSwipeListener::cancelSwipeListener() {
    if (!isLive(obj_.lock())) return;
    // The handlers stay attached, so the next touch can start a new swipe.
    if (params_.method == SwipeMethod::DistFromStart) letGo();
    call(params_.onCancel);
}

bool SimpleSwipeListener::onTouch(const TouchEvent& event) {
    const bool byHeight = params_.method == SwipeMethod::DistFromStart;
    if (event.isBegan()) {
        begin(*obj_.lock(), event);
    } else if (grip_.follows(event) && event.isOver()) {
        byHeight ? measureHeight(Source::Ended, event.time) : letGo();
    } else if (grip_.follows(event)) {
        dy_ = event.y - event.yStart;
        byHeight ? measureHeight(Source::Moved, event.time) : measureSpeed(event.time);
    }
    return !params_.allowTouchesBelow;
}

void SimpleSwipeListener::begin(DisplayObject& obj, const TouchEvent& event) {
    grip_.take(obj, event);
    startMs_ = event.time;
    if (params_.method != SwipeMethod::DistFromStart) return;

    dy_ = 0;
    bestDist_ = 0;
    // Set well into the past, so the first action need not wait, and the finger does not count as
    // climbing before it has moved up.
    lastForceMs_ = lastFingerMoveMs_ = startMs_ - kLongBeforeMs;
    Runtime& runtime = obj.runtime();
    obj.myTouchTimer = runtime.timers().every(
        kPollMs, [self = shared_from_this(), &runtime] { self->measureHeight(Source::Timer, runtime.nowMs()); });
}

void SimpleSwipeListener::measureSpeed(double nowMs) {
    const bool isLate = params_.timeOut && nowMs - startMs_ > *params_.timeOut;
    // Decided before the action but carried out after it, so the move that ends the swipe can
    // still act.
    const bool ends = isLate || (params_.releaseOnMaxDist && std::abs(dy_) > params_.maxDist);
    const double previous = std::exchange(prevDist_, dy_);
    if (dy_ <= -params_.minDist) {
        // Going from -30 to -50 is a gain of 20. A finger that was last below its start counts as
        // the full `maxDy`.
        const double gain = previous > 0 ? params_.maxDy : previous - dy_;
        call(params_.action, common::twoDistMatch(gain, params_.minDy, params_.maxDy, 0, 1));
    }
    if (ends) letGo();
}

void SimpleSwipeListener::measureHeight(Source source, double nowMs) {
    const double dist = std::abs(dy_);
    const bool isLate = source == Source::Timer && nowMs - startMs_ > kHeightTimeOutMs;
    const bool ends = source == Source::Ended || isLate || dist > params_.maxDist;

    const double previousBest = bestDist_;
    if (source == Source::Moved && dy_ < 0 && dist > bestDist_) {
        // Raised to at least `minDist`: where that is 30, a first climb of 5 already sets 30.
        bestDist_ = common::inRange(dist, params_.minDist, params_.maxDist);
        lastFingerMoveMs_ = nowMs;
    }
    const bool isClimbing = dy_ < 0 && dist >= params_.minDist && nowMs - lastFingerMoveMs_ < kStillClimbingMs;
    // The gain is that of this one call and does not add up: climbing from 45 to 52 and then to 60
    // gains 7 and 8, and neither passes 10. On a timer call it is 0, so the timer acts only when
    // time has run out.
    const bool hasGained = nowMs - lastForceMs_ > kBetweenActionsMs && bestDist_ - previousBest > kLeastGain;
    if (isClimbing && (ends || hasGained)) {
        lastForceMs_ = nowMs;
        call(params_.action, common::twoDistMatch(bestDist_, params_.minDist, params_.maxDist, 0, 1));
    }
    // A swipe by height that ends by itself calls `onCancel` too, even after it has acted.
    if (ends) cancelSwipeListener();
}

void SimpleSwipeListener::letGo() {
    const auto obj = obj_.lock();
    if (!obj) return;
    grip_.release(*obj);
    if (params_.method == SwipeMethod::DistFromStart) obj->myTouchTimer.cancel();
}

Ref<SimpleSwipeListener> controls::addSimpleSwipeListener(const ObjRef& obj, SimpleSwipeParams params) {
    auto listener = std::make_shared<SimpleSwipeListener>(obj, std::move(params));
    // Attaching needs `shared_from_this`, which does not work inside the constructor.
    listener->attach();
    return listener;
}

}  // namespace romp
