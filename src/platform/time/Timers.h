#pragma once

#include "platform/core/Ref.h"
#include "platform/time/Clock.h"
#include "platform/time/Timer.h"

namespace romp {

/// Calls back on the game clock. A timer never fires inside the call that made it, nor in the pass of a tick during
/// which it was made. Timers due in one tick fire in the order of their times. A delay counts from the clock's
/// `startMs`, and a callback runs at the moment its timer came due.
class Timers {
public:
    static constexpr int kForever = 0;

    explicit Timers(Clock& clock) : clock_(clock) {}

    Timer after(double delayMs, Callback callback) { return every(delayMs, std::move(callback), 1); }
    /// An interval of 10 ms or more keeps its rate, firing several times a tick if need be; a shorter one fires once
    /// a tick.
    Timer every(double intervalMs, Callback callback, int times = kForever);

    void update();
    /// Fires those made since `update` that are due already, as one may be that a tween's completion started.
    void catchUp();
    int count() const;

private:
    /// Fires the due timers among those from `first` on that were made before this call.
    void fire(size_t first);
    std::shared_ptr<Timer::State> nextDue(size_t first, size_t end) const;

    Clock& clock_;
    std::vector<std::weak_ptr<Timer::State>> timers_;
    /// Where those made since the last pass begin.
    size_t madeSincePass_ = 0;
};

}  // namespace romp
