/*
 * Times the girl's idle pointing and switches the helping hand on and off for the stations.
 */
#include "levels/natives/stations/Station.h"

#include "platform/Runtime.h"

namespace romp::natives {

void Station::idlePoint(const IdlePoint& params) {
    constexpr int kShortestWaitMs = 12000;
    constexpr int kLongestWaitMs = 20000;
    const double now = jungle_.runtime.nowMs();
    // After resetPointing() at least 20000 ms seem to have passed against a delay of 1, so she
    // points as soon as she is idle.
    if (now - lastPointTime <= nextPointDelay || !girl_.character.curAnimIsIdle()) return;
    bool hasPointed = false;
    if (!params.condition || params.condition()) {
        point(girl_.character,
              {.side = Side::Left, .type = isCompleted() ? PointType::Ahead : params.dir, .face = params.face});
        hasPointed = true;
    }
    // A failed condition normally leaves both times untouched, so the next call tries again.
    if (!hasPointed && !params.resetOnFalseCondition) return;
    lastPointTime = now;
    nextPointDelay = jungle_.runtime.random().between(kShortestWaitMs, kLongestWaitMs);
}

void Station::startHint(HelpParams hint) {
    hint.group = jungle_.frontGroup.get();
    hint_ = jungle_.level.helpHand.startHelp(std::move(hint));
    isHintActive_ = true;
}

void Station::stopHint() {
    // The flag is cleared as it is read, so a second stop does nothing.
    if (std::exchange(isHintActive_, false)) jungle_.level.helpHand.stopHelp();
}

}  // namespace romp::natives
