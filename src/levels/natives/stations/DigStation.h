#pragma once

#include "graphics/Highlight.h"
#include "levelkits/walking/DigSite.h"
#include "levels/natives/stations/Station.h"
#include "platform/display/Owned.h"

namespace romp::natives {

/// A mark on the ground between two trees, under which the dufus digs up a chest with the stone gem in it. The gem
/// goes into the inventory, for the statue.
class DigStation : public Station {
public:
    static constexpr double kCenterX = 10000;

    explicit DigStation(Jungle& jungle);

    /// The stone gem, which stays the statue's to offer once it is collected.
    const Ref<Group>& stoneGem() const { return stoneGem_; }

    bool isCompleted() const override { return state_ == State::Completed; }
    bool isWaiting() const override { return state_ == State::Init; }

    void init() override;
    void startHighlight(HighlightReason reason) override;
    void stopHighlight() override;
    void checkFrame(int frameCount) override;

private:
    enum class State { None, Init, Digging, ChestClosed, OpeningChest, Completed };

    void createScenery();
    DigSite::Params siteParams();
    void onPuzzleTap();
    void openChest();
    void complete();
    void raiseGirlOverHole();

    Owned<Group> scenery_;
    DigSite site_;
    Highlight highlight_;
    Ref<Group> stoneGem_;
    Owned<DisplayObject> chestHitArea_;
    State state_ = State::None;
};

}  // namespace romp::natives
