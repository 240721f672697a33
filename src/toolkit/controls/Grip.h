#pragma once

#include <optional>

#include "platform/input/TouchEvent.h"

namespace romp {

class DisplayObject;

/// The one finger that a gesture follows, and with it the touch focus. A finger that comes down on the gesture's object
/// takes it over, and the moves and the lift of the finger that had it are ignored from then on: fed by both, a swipe's
/// step and a drag's target would jump from one finger to the other on every move.
class Grip {
public:
    /// Follows this touch from now on, in place of any other, whose focus it gives up.
    void take(DisplayObject& object, const TouchEvent& event);
    void release(DisplayObject& object);

    bool isHeld() const { return touchId_.has_value(); }
    bool follows(const TouchEvent& event) const { return touchId_ == event.id; }

private:
    std::optional<int> touchId_;
};

}  // namespace romp
