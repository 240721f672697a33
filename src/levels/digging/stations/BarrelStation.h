#pragma once

#include "levelkits/walking/DigSite.h"
#include "levels/digging/stations/Barrel.h"
#include "levels/digging/stations/Station.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// A barrel on a mark, and under the mark a chest with the key. It needs nothing.
class BarrelStation : public Station {
public:
    explicit BarrelStation(Beach& beach);

    /// A group whose first child is the key's picture.
    const Ref<Group>& keyItem() const { return keyItem_.ref(); }

    bool isCompleted() const override { return state_ == State::Completed; }
    void checkFrame() override;
    WalkAnswer onTouchWalk() override;

private:
    enum class State { Init, BarrelInAir, BarrelMoved, WalkingToChest, OpeningChest, Completed };

    void showHighlight() override;
    DigSite::Params siteParams();
    void createKey();
    void onPuzzleTap();
    void moveBarrel();
    void gatherAtMark();
    void openChest();

    Barrel barrel_;
    DigSite site_;
    Owned<Group> keyItem_;
    Owned<DisplayObject> chestHitArea_;
    State state_ = State::Init;
};

}  // namespace romp::digging
