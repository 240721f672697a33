#pragma once

#include "graphics/Shadow.h"
#include "levels/digging/Beach.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// Tells from samples of a falling thing's place when it has come to rest. A coordinate is at rest once 5 samples in a
/// row have each lain within 2 of the one before; both must be at rest on the same sample, and one that is at rest
/// alone starts counting afresh.
class RestWatch {
public:
    /// Whether this sample finds both coordinates at rest.
    bool isAtRest(Point sample);

private:
    /// The samples of one coordinate in which it kept still.
    class Axis {
    public:
        /// With 5 samples kept, the next one is at rest whatever it is, and is not kept.
        bool isAtRest(double value);
        void restart() { samples_ = 0; }

    private:
        int samples_ = 0;
        double last_ = 0;
    };

    Axis x_;
    Axis y_;
};

/// The barrel that stands on the mark until a touch knocks it off.
class Barrel {
public:
    Barrel(Beach& beach, double x, Callback onTouch);

    Group& group() const { return *group_; }
    double bottomY() const;

    void knockOff();

private:
    void watchFlight();

    Beach& beach_;
    Ref<DisplayObject> ground_;
    Owned<Group> group_;
    Ref<DisplayObject> picture_;
    Shadow shadow_;
    Ref<DisplayObject> hitArea_;
    Timer watch_;
    int ticks_ = 0;
    bool hasLanded_ = false;
    RestWatch rest_;
};

}  // namespace romp::digging
