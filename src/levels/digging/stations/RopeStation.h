#pragma once

#include "levels/digging/stations/HangingSlingshot.h"
#include "levels/digging/stations/SwordStation.h"
#include "levels/digging/stations/TiedPalm.h"

namespace romp::digging {

/// A slingshot in a palm that is tied down. With the sword the captain cuts the rope, which shakes it out.
class RopeStation : public Station {
public:
    RopeStation(Beach& beach, const Station& handleStation, const SwordStation& swordStation);

    bool isCompleted() const override { return state_ == State::Completed; }
    void checkFrame() override;
    WalkAnswer onTouchWalk() override;

private:
    enum class State { Init, CuttingRope, Completed };

    void showHighlight() override;
    void onPuzzleTap();
    void sendDufusAside();
    void drawSword(Side side);
    void strike();
    void lowerSword();
    void putSwordAway();

    const Station& handleStation_;
    const SwordStation& swordStation_;
    TiedPalm palm_;
    HangingSlingshot slingshot_;
    Offer sword_;
    PuzzledReaction puzzled_;
    State state_ = State::Init;
};

}  // namespace romp::digging
