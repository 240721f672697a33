#pragma once

#include "characters/sling/SlingObject.h"
#include "characters/sling/slingParams.h"
#include "platform/core/Lifetime.h"
#include "toolkit/common/RandomTable.h"

namespace romp {

class Sling;

/// The stone in flight, which waits out of sight between shots, and the sounds of the phase. Owned by `Sling`.
class SlingStone {
public:
    explicit SlingStone(Sling& sling) : sling_(sling) {}

    /// Null between phases.
    const Ref<DisplayObject>& obj() const { return params_.ball; }
    const Ref<SoundsTable>& sounds() const { return sounds_; }
    bool isLaunched() const { return state_ == State::Flying; }

    void arm(const BallParams& params);
    /// Shoots it out of the pouch, up and to the left. An earlier flight ends first.
    void launch(SlingObject& slingObject, const SlingAim& aim);
    /// Ends the flight: it bounces on for a moment, fades and is put away.
    void reset();
    void destroySlingshot(DestroyMethod method);

    /// A target's noises; silent unless the targets are coconuts.
    void playHit();
    void playLanding();

private:
    enum class State { Parked, Flying, Fading };

    void loadSounds();
    void cutFlightShort();
    void park(bool outOfSight);
    void forget();

    Sling& sling_;
    BallParams params_;
    State state_ = State::Parked;
    bool isLeaving_ = false;  ///< it fades out at the end of the phase
    Ref<SoundsTable> sounds_;
    RandomTable<> cocoHitRandTable_;
    Timer flightTimer_;
    Lifetime armed_;
};

}  // namespace romp
