#pragma once

#include "platform/time/Clock.h"

namespace romp {

/// Holds the ticks to the wall clock. A machine that draws too slowly gets a few ticks a frame, so the game keeps its
/// speed; time lost in a longer stall is let go, so the game does not jump.
class Pacer {
public:
    static constexpr int kMaxTicksPerFrame = 3;

    /// When the next tick is due.
    double dueMs() const { return dueMs_; }

    /// How many ticks to run now.
    int takeDueTicks(double wallMs) {
        if (wallMs - dueMs_ >= kMaxTicksPerFrame * kTickMs) dueMs_ = wallMs;
        int ticks = 0;
        for (; dueMs_ <= wallMs; dueMs_ += kTickMs) {
            ++ticks;
        }
        return ticks;
    }

private:
    double dueMs_ = 0;
};

}  // namespace romp
