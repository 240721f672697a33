#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace romp {

constexpr int kTicksPerSecond = 30;
constexpr double kTickMs = 1000.0 / kTicksPerSecond;

/// The game clock: ticks since the start. It stands still within a tick and never jumps, whatever the wall clock does.
class Clock {
public:
    class Moment;

    std::int64_t ticks() const { return ticks_; }
    double nowMs() const { return static_cast<double>(ticks_) * 1000 / kTicksPerSecond; }
    /// Whether a moment has come, forgiving the rounding in sums of thirds of a millisecond.
    bool hasReached(double timeMs) const { return nowMs() + 1e-6 >= timeMs; }
    /// Where a tween or timer that starts now counts from. Inside the callback of another, it is the moment at which
    /// that one came due, which the tick saw late, so that a chain keeps its written length. Anywhere else, as for a
    /// touch, it is now.
    double startMs() const { return startMs_.value_or(nowMs()); }

    void advance() { ++ticks_; }

private:
    std::int64_t ticks_ = 0;
    std::optional<double> startMs_;
};

/// Makes `startMs` answer the moment at which a callback came due, while it lives. That moment is never put before the
/// previous tick: a tween or timer that could not be seen to end in the tick that made it ends no earlier than that.
class [[nodiscard]] Clock::Moment {
public:
    Moment(Clock& clock, double dueMs)
        : clock_(clock), outer_(std::exchange(clock.startMs_, std::max(dueMs, clock.nowMs() - kTickMs))) {}
    Moment(const Moment&) = delete;
    Moment& operator=(const Moment&) = delete;
    ~Moment() { clock_.startMs_ = outer_; }

private:
    Clock& clock_;
    std::optional<double> outer_;
};

}  // namespace romp
