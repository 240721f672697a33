/*
 * Plays the game at random with touches, the back key and interruptions. Each turn of the loop in
 * `play` first starts or moves the fingers, then does exactly one of three things: press back, put
 * the game aside, or tick. The fingers' state lives in `fingers_`, where ID 1 has index 0, and a
 * finger is down while its `ticksLeft` is above zero: `press` sets that count and `advance` runs
 * it down to the touch's end.
 */
#include "playtest/driver/Monkey.h"

#include "platform/Runtime.h"
#include "platform/display/Group.h"
#include "platform/input/Input.h"
#include "playtest/driver/Player.h"

namespace romp {
namespace {

// How often each thing happens, in times a second.
constexpr double kFirstFingerRate = 4;
constexpr double kOtherFingerRate = 0.4;
constexpr double kBackKeyRate = 1.0 / 40;
constexpr double kSuspendRate = 1.0 / 45;
// A share of the suspensions, not a rate: 0.08 of one in 45 seconds is about one in nine minutes.
constexpr double kCloseWhileAsideShare = 0.08;
constexpr double kRestRate = 1.0 / 30;

constexpr int kLongestRestTicks = 8 * kTicksPerSecond;
constexpr int kLongestDragTicks = 40;
constexpr double kTapShare = 0.55;
constexpr double kAimedShare = 0.6;

/// The parts of the screen that listen for touches.
void collectTargets(DisplayObject& object, const Bounds& screen, std::vector<Bounds>& targets) {
    // Returning here leaves out the children too, so nothing inside a hidden group becomes a
    // target.
    if ((!object.isVisible || object.alpha <= 0) && !object.isHitTestable) return;
    if (object.hasTL || object.hasTapL) {
        const Bounds box = object.contentBounds();
        if (box.overlaps(screen)) {
            targets.push_back({std::max(box.xMin, screen.xMin), std::max(box.yMin, screen.yMin),
                               std::min(box.xMax, screen.xMax), std::min(box.yMax, screen.yMax)});
        }
    }
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            collectTargets(*child, screen, targets);
        }
    }
}

}  // namespace

void Monkey::play(double ms) {
    const int fingerCount = static_cast<int>(fingers_.size());
    for (const double endMs = player_.nowMs() + ms; !runtime_.clock().hasReached(endMs) && !player_.hasExited();) {
        // Rests let the hints and idle animations have their turn.
        restTicks_ =
            restTicks_ == 0 && chance(kRestRate) ? random_.upTo(kLongestRestTicks) : std::max(0, restTicks_ - 1);
        for (int id = 1; id <= fingerCount; ++id) {
            if (fingers_[id - 1].ticksLeft > 0) {
                // A rest only holds back new touches; a finger that is already down finishes its
                // drag.
                advance(id);
            } else if (restTicks_ == 0 && chance(id == 1 ? kFirstFingerRate : kOtherFingerRate)) {
                press(id);
            }
        }
        if (chance(kBackKeyRate)) {
            player_.pressBack();
        } else if (chance(kSuspendRate)) {
            random_.unit() < kCloseWhileAsideShare ? player_.closeWhileAside() : player_.suspendAndResume();
            // Forgets the fingers that were down, so that no move or end is posted after the break
            // for a touch begun before it.
            fingers_ = {};
        } else {
            player_.tick();
        }
    }
    runtime_.input().cancelAllTouches();
    fingers_ = {};
}

bool Monkey::chance(double timesASecond) {
    return random_.unit() < timesASecond / kTicksPerSecond;
}

Point Monkey::pickPlace() {
    // Blind touches alone would seldom hit the small things.
    std::vector<Bounds> targets;
    if (random_.unit() < kAimedShare) collectTargets(runtime_.stage(), player_.screen(), targets);
    // Each listed box is equally likely whatever its size. The whole screen serves for blind
    // touches and when nothing listens.
    const Bounds area = targets.empty() ? player_.screen() : random_.pick(targets);
    return {random_.real(area.xMin, area.xMax), random_.real(area.yMin, area.yMax)};
}

void Monkey::press(int id) {
    Finger& finger = fingers_[id - 1];
    finger = {.position = pickPlace()};
    if (random_.unit() < kTapShare) {
        finger.ticksLeft = random_.between(0, 4);
    } else {
        finger.ticksLeft = random_.between(2, kLongestDragTicks);
        // The count is at least 2 here, so the division is sound. A drag of 100 units in 10 ticks
        // moves 10 a tick and ends on the second place.
        finger.step = (pickPlace() - finger.position) * (1.0 / finger.ticksLeft);
    }
    runtime_.input().post(TouchPhase::Began, id, finger.position);
    if (finger.ticksLeft == 0) runtime_.input().post(TouchPhase::Ended, id, finger.position);
}

void Monkey::advance(int id) {
    Finger& finger = fingers_[id - 1];
    finger.position = finger.position + finger.step;
    // From a count of 3 this posts Moved, Moved, Ended. The count must be above zero on entry,
    // which `play` checks.
    runtime_.input().post(--finger.ticksLeft > 0 ? TouchPhase::Moved : TouchPhase::Ended, id, finger.position);
}

}  // namespace romp
