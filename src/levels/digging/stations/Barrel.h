#pragma once

#include "graphics/Shadow.h"
#include "levels/digging/Beach.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// The barrel that stands on the mark until a touch knocks it off.
class Barrel {
public:
    Barrel(Beach& beach, double x, Callback onTouch);

    Group& group() const { return *group_; }
    double bottomY() const;

    void knockOff();

private:
    /// Tells from samples of one coordinate when it has stopped changing.
    class RestWatch {
    public:
        bool isAtRest(double value);

    private:
        int samples_ = 0;
        double last_ = 0;
    };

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
    RestWatch restX_;
    RestWatch restY_;
};

}  // namespace romp::digging
