#pragma once

#include <cstdint>

namespace romp {

constexpr int kTicksPerSecond = 30;
constexpr double kTickMs = 1000.0 / kTicksPerSecond;

/// The game clock: ticks since the start. It stands still within a tick and never jumps, whatever the wall clock does.
class Clock {
public:
    std::int64_t ticks() const { return ticks_; }
    double nowMs() const { return static_cast<double>(ticks_) * 1000 / kTicksPerSecond; }
    /// Whether a moment has come, forgiving the rounding in sums of thirds of a millisecond.
    bool hasReached(double timeMs) const { return nowMs() + 1e-6 >= timeMs; }

    void advance() { ++ticks_; }

private:
    std::int64_t ticks_ = 0;
};

}  // namespace romp
