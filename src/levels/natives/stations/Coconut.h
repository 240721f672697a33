#pragma once

#include "graphics/Shadow.h"
#include "levels/natives/Jungle.h"
#include "platform/display/Owned.h"
#include "platform/physics/Body.h"

namespace romp::natives {

struct Native;

/// A coconut in a palm's crown, to be shot down onto a native's head. The slingshot brings it back after a fall.
class Coconut {
public:
    static constexpr std::string_view kName = "hangingCoconut";
    static constexpr std::string_view kFallenName = "fallenCoconut";

    /// In `layer`, right in front of its own shadow.
    Coconut(Jungle& jungle, Group& layer, Point at, double rotation);
    Coconut(const Coconut&) = delete;
    Coconut& operator=(const Coconut&) = delete;

    const Ref<DisplayObject>& obj() const { return obj_.ref(); }
    Point home() const { return home_; }
    double homeRotation() const { return homeRotation_; }
    const Fixture& body() const { return body_; }
    /// The native it hangs over, if it is meant for one.
    Native* myNative = nullptr;

    /// Puts it back where it hangs, whole.
    void reset();
    /// It has been knocked loose: its shadow follows it down until it has faded out there.
    void fall();
    /// It has gone, and is back in its crown if it is to come back: no shadow any longer.
    void forget();

private:
    void track();

    Jungle& jungle_;
    Owned<DisplayObject> obj_;
    const Point home_;
    const double homeRotation_;
    Fixture body_;
    Shadow shadow_;
    Timer tracking_;
};

}  // namespace romp::natives
