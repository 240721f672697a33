/*
 * Steps a station through digging, holding out the key, opening the chest and completion. The work
 * is shared out among members: a dig site with the chest, a padlock on it, an offer driven by the
 * hooks from offerHooks, and the puzzled captain. The handle is owned here and lent out by
 * reference.
 */
#pragma once

#include "levelkits/walking/ItemOffer.h"
#include "levels/digging/stations/BarrelStation.h"
#include "levels/digging/stations/Padlock.h"
#include "levels/digging/stations/PuzzledReaction.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// A mark, and under it a padlocked chest with the sword's handle. Anyone may dig; opening takes the key.
class LockedChestStation : public Station {
public:
    LockedChestStation(Beach& beach, const BarrelStation& keyStation);

    const Ref<Group>& handleItem() const { return handleItem_.ref(); }

    bool isCompleted() const override { return state_ == State::Completed; }
    void checkFrame() override;
    WalkAnswer onTouchWalk() override;

private:
    enum class State { Init, Digging, OfferingKey, OpeningChest, Completed };

    void showHighlight() override;
    DigSite::Params siteParams();
    ItemOffer::Hooks offerHooks();
    Group& chest() { return *site_.chest().group(); }
    bool isWorthATap() const;
    void onPuzzleTap();
    void offerKey();
    void holdKeyOut();
    void openChest();

    const BarrelStation& keyStation_;
    DigSite site_;
    // Keep this below site_: members are built in this order, and the padlock takes a Chest, which
    // the site holds, and keeps a reference to its group.
    Padlock padlock_;
    ItemOffer offer_;
    PuzzledReaction puzzled_;
    Owned<Group> handleItem_;
    Owned<DisplayObject> chestHitArea_;
    State state_ = State::Init;
};

}  // namespace romp::digging
