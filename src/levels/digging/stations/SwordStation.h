/*
 * Ties the blade's puzzle to the chest station that yields its handle, and gives the sword itself
 * out through `swordItem`.
 */
#pragma once

#include "levels/digging/stations/LockedChestStation.h"
#include "platform/core/Cue.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// A blade stuck in a rock, which comes out as a sword once it has its handle.
class SwordStation : public Station {
public:
    SwordStation(Beach& beach, const LockedChestStation& handleStation);

    const Ref<Group>& swordItem() const { return swordItem_.ref(); }

    bool isCompleted() const override { return state_ == State::Completed; }
    void checkFrame() override;
    WalkAnswer onTouchWalk() override;

private:
    enum class State { Init, OfferingHandle, Completed };

    void showHighlight() override;
    ItemOffer::Hooks offerHooks();
    void onPuzzleTap();
    void offerHandle();
    void holdHandleOut();
    void placeHandle();
    void collectSword();

    // Held by reference, so that station has to outlive this one.
    const LockedChestStation& handleStation_;
    ItemOffer offer_;
    PuzzledReaction puzzled_;
    Owned<Group> swordItem_;
    Ref<DisplayObject> hitArea_;
    // Goes to `OfferingHandle` on a tap, back to `Init` when the player walks off, and to
    // `Completed` once the sword is collected.
    State state_ = State::Init;
    Cue flight_;
};

}  // namespace romp::digging
