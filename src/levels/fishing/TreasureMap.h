#pragma once

#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp::fishing {

struct FishingContext;

/// The map in the girl's hands, seen from its back. It starts rolled up.
class TreasureMap {
public:
    TreasureMap(FishingContext& context, Group& parent);

    /// Unrolls it; from then on it trembles in her hands.
    void openMap(Callback onOpen);

private:
    /// A hand with the roll that it holds.
    struct Grip {
        Ref<DisplayObject> hand;
        Ref<Group> roll;
    };

    void setWidth(double width);
    void randomMove();

    FishingContext& context_;
    Owned<Group> group_;
    /// Shows as much of the paper as is unrolled.
    Ref<Container> container_;
    Ref<DisplayObject> paper_;
    Grip left_;
    Grip right_;
};

}  // namespace romp::fishing
