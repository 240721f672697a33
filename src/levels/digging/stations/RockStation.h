#pragma once

#include "levelkits/walking/ItemOffer.h"
#include "levels/digging/scenery/Ship.h"
#include "levels/digging/stations/CoconutStation.h"
#include "levels/digging/stations/RotatingRock.h"
#include "platform/core/Cue.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// The last station: the captain holds out the coconuts one by one for the rotating rock, whose gem wins the level.
class RockStation : public Station {
public:
    RockStation(Beach& beach, CoconutStation& coconutStation, Ship& ship);

    bool isCompleted() const override { return state_ == State::Completed; }
    void checkFrame() override;
    WalkAnswer onTouchWalk() override;

private:
    enum class State { Init, OfferingCoc, FinalAnim, Completed };

    void showHighlight() override;
    ItemOffer::Hooks offerHooks();
    /// Null when none is in the inventory.
    Coconut* getCoconutForOffer() const;
    bool areAllCoconutsInRock() const;

    void onPuzzleTap(double puzzledPauseMs);
    void onRowTouched();
    void onRowReleased();
    void offerCoconut();
    void holdCoconutOut();
    void hintAtTurning(double firstDelay);
    void hintAtDragging(double firstDelay);
    void placeCoconut();
    void onCoconutSettled();
    void collectLevelGem(const Ref<DisplayObject>& gem);

    CoconutStation& coconutStation_;
    Ship& ship_;
    RotatingRock rock_;
    ItemOffer offer_;
    PuzzledReaction puzzled_;
    Owned<DisplayObject> tapArea_;
    Coconut* offeringCoc_ = nullptr;
    State state_ = State::Init;
    Cue flight_;
};

}  // namespace romp::digging
