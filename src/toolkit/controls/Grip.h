#pragma once

#include <optional>

#include "platform/input/TouchEvent.h"

namespace romp {

class DisplayObject;

/// The one finger that a gesture follows, and with it the touch focus.
class Grip {
public:
    /// Follows this touch from now on, in place of any other.
    void take(DisplayObject& object, const TouchEvent& event);
    void release(DisplayObject& object);

    bool isHeld() const { return touchId_.has_value(); }
    bool follows(const TouchEvent& event) const { return touchId_ == event.id; }

private:
    std::optional<int> touchId_;
};

}  // namespace romp
