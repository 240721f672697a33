#pragma once

#include <deque>

#include "characters/sling/Sling.h"
#include "levels/digging/layout.h"
#include "levels/digging/stations/Coconut.h"
#include "levels/digging/stations/PuzzledReaction.h"
#include "levels/digging/stations/Station.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// Three coconuts in a palm, to be shot down with the slingshot while the dufus waits underneath.
class CoconutStation : public Station {
public:
    CoconutStation(Beach& beach, const Station& slingshotStation);

    std::deque<Coconut>& coconuts() { return coconuts_; }
    bool areAllDown() const { return coconutsDown_ == kCoconutCount; }
    /// Whether the object is one of the coconuts.
    bool holds(const DisplayObject& object) const;

    bool isCompleted() const override { return state_ == State::Completed; }
    void checkFrame() override;
    WalkAnswer onTouchWalk() override;

private:
    enum class State { Init, WalkingToSlingPos, ActivateSling, Completed };

    void showHighlight() override;
    void createBarriers();
    void createCoconuts();
    void createStone();
    void onPuzzleTap();
    void positionCharacters();
    void activateSling();
    void hintAtAiming(LoadedFrom from);
    /// The walk away: the station waits for a tap again.
    void lowerSling();
    void putSlingAway();
    void onCoconutDown(Coconut& coconut);
    void onDufusHit(Coconut& coconut);
    void endShooting(const Coconut& last);

    const Station& slingshotStation_;
    PuzzledReaction puzzled_;
    Owned<DisplayObject> tapArea_;
    std::deque<Coconut> coconuts_;
    std::optional<Shadow> stoneShadow_;
    Ref<DisplayObject> stoneWall_;
    Sling sling_;
    Timer stoneWatch_;
    Timer slingEndTimer_;
    State state_ = State::Init;
    int coconutsDown_ = 0;
    bool isSlingUp_ = false;
    bool isSlingInHand_ = false;
};

}  // namespace romp::digging
