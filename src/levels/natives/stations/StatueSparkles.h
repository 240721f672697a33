#pragma once

#include <deque>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/Owned.h"
#include "platform/time/Timer.h"

namespace romp {
class Runtime;
}

namespace romp::natives {

/// Sparkles that run round the statue's outline, one after the other, until the jungle is left.
class StatueSparkles {
public:
    /// In `parent`, right in front of the statue, whose foot is at `foot`.
    StatueSparkles(Runtime& runtime, Group& parent, const DisplayObject& statue, Point foot);

private:
    struct Sparkle {
        Owned<DisplayObject> obj;
        double normalScale;
    };

    void step();
    void place(Sparkle& sparkle, Point at);

    Runtime& runtime_;
    const Point foot_;
    std::deque<Sparkle> sparkles_;
    size_t next_ = 0;
    Timer timer_;
};

}  // namespace romp::natives
