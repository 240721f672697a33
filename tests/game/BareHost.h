/*
 * Gives a level the host it needs without a real game scene: it lends two groups made on the given
 * stage, counts collected objects and ignores the other notices.
 */
#pragma once

#include <stdexcept>

#include "game/LevelContext.h"
#include "platform/display/Group.h"

namespace romp::test {

/// A game scene with its coin and inventory groups, and no cast.
class BareHost : public LevelHost {
public:
    explicit BareHost(Group& stage) : coinGr_(stage.addGroup()), inventoryGr_(stage.addGroup()) {}

    void onPuzzleComplete(PuzzleCompleteParams) override {}
    void startMapMusic() override {}
    void setEnteredTreasureCave() override {}
    void levelOnCollectObject(const CollectEvent&) override { ++collected; }
    Ref<Group> getCoinGr() const override { return coinGr_; }
    Ref<Group> getInventoryGr() const override { return inventoryGr_; }
    // A reference cannot say that there is no cast, so asking for one throws.
    Characters& characters() override { throw std::logic_error("this scene has no cast"); }

    int collected = 0;

private:
    Ref<Group> coinGr_;
    Ref<Group> inventoryGr_;
};

}  // namespace romp::test
