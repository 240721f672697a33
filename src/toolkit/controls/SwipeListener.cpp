/*
 * Turns one finger's touches into stepped swipe reports. onTouch asks for permission, takes the
 * grip when a touch begins and hands the gripped finger's moves to move, which runs a Track for x
 * and one for y and reports only when either has news. A Track keeps its start point, last finger
 * position and time of its last rebase. follow updates these, so it has to run before
 * firesFromStartEvent and moved are read.
 */
#include "toolkit/controls/SwipeListener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/common/listeners.h"
#include "toolkit/common/maths.h"

namespace romp {

using ChangeType = SwipeStateEvent::ChangeType;

void SwipeListener::Track::begin(double position) {
    start = position;
    // Measured from 0, the first move counts as a turn towards the side on which the finger lies.
    finger = 0;
    direction = 0;
    step = 0;
}

// The finger is stored even when the axis is not followed, so moved() stays right for the report.
// A move that turns is still graded from the old start point. With steps {0.25, 0.5} and a
// sensitivity of 200, a displacement of -120 is a ratio of -0.6, which reaches both thresholds and
// gives step -3.
bool SwipeListener::Track::follow(double position, double nowMs) {
    const int towards = common::sign(position - std::exchange(finger, position));
    if (!axis) return false;

    // A plain quotient, which is as near the true ratio as a double can be, so that a drag of exactly a threshold's
    // length reaches it either way; mapping the span -sensitivity..sensitivity onto -1..1 rounds some of them below.
    const double ratio = axis->sensitivity == 0 ? 0 : std::clamp(moved() / axis->sensitivity, -1.0, 1.0);
    int reached = 1;
    for (const double threshold : axis->steps) {
        if (threshold <= std::abs(ratio)) ++reached;
    }
    if (std::exchange(direction, towards) != towards) rebase(towards, nowMs);
    const int newStep = common::sign(ratio) * reached;
    return std::exchange(step, newStep) != newStep;
}

// With a time of 300 and a dist of -80, a displacement of -90 fires 299 ms after the last rebase
// but not at 300. A dist of 0 never fires.
bool SwipeListener::Track::firesFromStartEvent(double nowMs) {
    if (!axis || !axis->fromStartEvent) return false;
    const auto [time, dist] = *axis->fromStartEvent;
    const bool isFarEnough = (dist > 0 && moved() >= dist) || (dist < 0 && moved() <= dist);
    if (!isFarEnough || nowMs - rebasedMs >= time) return false;
    rebase(common::sign(dist), nowMs);
    return true;
}

// Needs an axis, which both callers check first. Without a jump, the start is pulled to within one
// sensitivity of the finger: with a sensitivity of 200, a start of 100 and the finger at 490, it
// becomes 290, so the way back counts at once.
void SwipeListener::Track::rebase(int towards, double nowMs) {
    const auto thisWay = towards > 0 ? InstantSwitch::ToPositive : InstantSwitch::ToNegative;
    const bool jumps = axis->instantSwitch == InstantSwitch::Always || axis->instantSwitch == thisWay;
    start = finger - (jumps ? 0 : common::inRange(moved(), -axis->sensitivity, axis->sensitivity));
    rebasedMs = nowMs;
}

// params_ is declared before the tracks, so it is already filled when they copy their axes from
// it.
SwipeListener::SwipeListener(const ObjRef& obj, SwipeParams params)
    : obj_(obj), params_(std::move(params)), x_{params_.axisX}, y_{params_.axisY} {}

void SwipeListener::startSwipeListener() {
    const auto obj = obj_.lock();
    if (!isLive(obj) || std::exchange(isAttached_, true)) return;
    obj->onTouch([self = shared_from_this()](const TouchEvent& event) { return self->onTouch(event); });
}

void SwipeListener::removeSwipeListener(bool callOnRemove) {
    // Detaching may drop the last other reference to the listener, and onRemove is still read
    // after that.
    const auto self = shared_from_this();
    const auto obj = obj_.lock();
    if (!isLive(obj) || !std::exchange(isAttached_, false)) return;
    grip_ = {};
    common::removeTouchListener(obj);
    if (callOnRemove) call(params_.onRemove);
}

void SwipeListener::cancelSwipeListener() {
    const auto obj = obj_.lock();
    if (!isLive(obj) || !grip_.isHeld()) return;
    grip_.release(*obj);
    call(params_.onStateChange, SwipeStateEvent{.changeType = ChangeType::Ended});
}

bool SwipeListener::onTouch(const TouchEvent& event) {
    if (params_.checkAllowed && !params_.checkAllowed()) {
        if (!params_.skipCancelIfNotAllowed) cancelSwipeListener();
        return false;
    }
    if (event.isBegan()) {
        grip_.take(*obj_.lock(), event);
        x_.begin(event.x);
        y_.begin(event.y);
        call(params_.onStateChange, SwipeStateEvent{ChangeType::Began, event.x, event.y});
    } else if (grip_.follows(event) && event.isOver()) {
        cancelSwipeListener();
    } else if (grip_.follows(event)) {
        move(event, event.time);
    }
    return !params_.allowTouchesBelow;
}

void SwipeListener::move(const TouchEvent& event, double nowMs) {
    SwipeStateEvent report{ChangeType::Moved, event.x, event.y};
    report.xChangedStep = x_.follow(event.x, nowMs);
    report.yChangedStep = y_.follow(event.y, nowMs);
    report.xFromStartEventTriggered = x_.firesFromStartEvent(nowMs);
    report.yFromStartEventTriggered = y_.firesFromStartEvent(nowMs);
    report.stepX = x_.step;
    report.stepY = y_.step;
    report.movedX = x_.moved();
    report.movedY = y_.moved();
    if (report.xChangedStep || report.yChangedStep || report.xFromStartEventTriggered ||
        report.yFromStartEventTriggered) {
        call(params_.onStateChange, report);
    }
}

Ref<SwipeListener> controls::addSwipeListener(const ObjRef& obj, SwipeParams params) {
    auto listener = std::make_shared<SwipeListener>(obj, std::move(params));
    listener->startSwipeListener();
    return listener;
}

}  // namespace romp
