#pragma once

#include "game/Level.h"
#include "levelkits/walking/StationStage.h"
#include "platform/core/Cue.h"
#include "platform/display/Owned.h"

namespace romp {

/// What a chest gives up.
struct Prize {
    Ref<DisplayObject> obj;
    CollectType type = CollectType::Inventory;  ///< a gem flies to the middle of the screen, and no further
    double riseToY = 0;                         ///< in the chest
    std::string invName;
    double invRot = 0;
    bool popsAtOnce = false;  ///< its sound comes as it starts to rise, not at the top
    std::string popSound = "won_obj_out";
};

/// A chest with an item in it. It starts hidden.
class Chest {
public:
    static constexpr double kScale = 0.7;

    Chest(StationStage& stage, Point at, double scale = kScale);

    const Ref<Group>& group() const { return group_.ref(); }
    Size boxSize() const;

    /// Takes the item in, hidden between the lid and the box.
    void hold(Prize prize);
    /// The lid opens, and the item rises and flies into the inventory.
    void open(Callback onCollected);

private:
    void raisePrize(const Callback& onCollected);

    StationStage& stage_;
    Owned<Group> group_;
    Ref<DisplayObject> closedLid_;
    Ref<DisplayObject> openLid_;
    Ref<DisplayObject> box_;
    Ref<DisplayObject> hasp_;
    Prize prize_;
    Cue flight_;
};

}  // namespace romp
