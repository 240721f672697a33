#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/time/Clock.h"
#include "platform/time/Timer.h"

namespace romp {

/// Calls back on the game clock. A timer never fires inside the call that made it, nor in the pass of a tick during
/// which it was made. Timers due in one tick fire in the order of their times.
class Timers {
public:
    static constexpr int kForever = 0;

    explicit Timers(const Clock& clock) : clock_(clock) {}

    Timer after(double delayMs, Callback callback) { return every(delayMs, std::move(callback), 1); }
    /// An interval of 10 ms or more keeps its rate, firing several times a tick if need be; a shorter one fires once
    /// a tick.
    Timer every(double intervalMs, Callback callback, int times = kForever);

    void update();
    int count() const;

private:
    std::shared_ptr<Timer::State> nextDue(size_t among) const;

    const Clock& clock_;
    std::vector<std::weak_ptr<Timer::State>> timers_;
};

}  // namespace romp
