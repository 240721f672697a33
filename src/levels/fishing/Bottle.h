#pragma once

#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp {
class Posture;
}

namespace romp::fishing {

struct FishingContext;

/// The bottle that holds the treasure map. Once started it drifts by again and again until it is hooked.
class Bottle {
public:
    Bottle(FishingContext& context, Group& water);

    const Owned<DisplayObject> obj;

    /// Only the first call counts.
    void startBottle();
    bool isAdrift() const { return state_ == State::Adrift; }

    /// Stops it where it is.
    void hook();
    /// One small step under water towards the line.
    void dragTowards(double lineX);
    void hangByNeck() { obj->anchorY = 0.1; }
    /// Shrinks it, since water magnifies.
    void leaveWater();
    /// Somersaults into the girl's right hand.
    void flyTo(Posture& girl, Callback onArrival);

private:
    enum class State { Hidden, Adrift, Caught };

    void drift();

    FishingContext& context_;
    State state_ = State::Hidden;
};

}  // namespace romp::fishing
