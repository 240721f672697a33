#pragma once

#include "platform/display/Geometry.h"

namespace romp {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of one finger, in content coordinates.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    double time = 0;

    Point position() const { return {x, y}; }
    bool isBegan() const { return phase == TouchPhase::Began; }
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A touch that ended near its start. It travels on its own, after the touch's last event.
struct TapEvent {
    double x = 0;
    double y = 0;
};

}  // namespace romp
