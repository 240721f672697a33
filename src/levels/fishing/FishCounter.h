#pragma once

#include <optional>

#include "game/kit/DigitCounter.h"
#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp {
class Sheet;
}

namespace romp::fishing {

struct FishingContext;

/// The panel in the inventory's corner. It counts the fish and, once there are enough, asks for the bottle.
class FishCounter {
public:
    /// The count has one digit.
    static constexpr int kFishNeeded = 8;

    explicit FishCounter(FishingContext& context);

    /// Does nothing once the counter is full.
    void addFish();
    bool isFull() const { return fishCount_ == kFishNeeded; }
    void addBottle();
    void hide();

private:
    void buildFishPanel(const Sheet& sheet);
    void buildBottlePanel(const Sheet& sheet);
    void swapPanels();

    Owned<Group> group_;
    Ref<Group> fishPanel_;
    Ref<Group> bottlePanel_;
    Ref<DisplayObject> bottleOutline_;
    Ref<DisplayObject> bottle_;
    std::optional<DigitCounter> digits_;
    int fishCount_ = 0;
};

}  // namespace romp::fishing
