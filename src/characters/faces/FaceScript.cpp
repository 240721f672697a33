/*
 * Collects the steps of a face's course and turns them into timed cues. The building calls append
 * steps and return the script for chaining; `schedule` adds up the waits and leaves the script as
 * it was, so it can be run again with another `resetTime`.
 */
#include "characters/faces/FaceScript.h"

#include "characters/faces/Expression.h"
#include "platform/core/Random.h"

namespace romp {

FaceScript& FaceScript::after(int ms, FaceChange change) {
    steps_.push_back({Wait::Fixed, ms, ms, change});
    return *this;
}

FaceScript& FaceScript::resetWithin(int minMs, int maxMs, FaceChange change) {
    steps_.push_back({Wait::Reset, minMs, maxMs, change});
    return *this;
}

FaceScript& FaceScript::alwaysReset(int ms, FaceChange change) {
    steps_.push_back({Wait::AlwaysReset, ms, ms, change});
    return *this;
}

// A count of 3 at 100 ms gives the first mouth at 100, the second at 200 and the first again at
// 300 ms, where it stays until a later step.
FaceScript& FaceScript::flicker(Mouth first, Mouth second, int count, int everyMs) {
    for (int i = 0; i < count; ++i) {
        after(everyMs, {.mouth = i % 2 == 0 ? first : second});
    }
    return *this;
}

std::vector<FaceCue> FaceScript::schedule(std::optional<double> resetTime, Random& random) const {
    std::vector<FaceCue> cues;
    double atMs = 0;
    for (const Step& step : steps_) {
        const bool keepsOwnWait =
            !resetTime || step.wait == Wait::Fixed || (step.wait == Wait::AlwaysReset && *resetTime == kNeverReset);
        if (keepsOwnWait) {
            atMs += step.minMs == step.maxMs ? step.minMs : random.between(step.minMs, step.maxMs);
        } else if (*resetTime > 0 && *resetTime != kNeverReset) {
            // A script with a step at 0 and a reset of 2000 ms gives cues at 0 and 500 when
            // `resetTime` is 500.
            atMs += *resetTime;
        } else {
            // Drops this step and all after it, fixed ones included, since their times count from
            // it.
            break;
        }
        cues.push_back({atMs, step.change});
    }
    return cues;
}

}  // namespace romp
