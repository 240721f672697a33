#pragma once

#include "levels/fishing/GirlCloseUp.h"
#include "levels/fishing/TreasureMap.h"
#include "platform/display/Owned.h"

namespace romp::fishing {

/// The close-up that ends the level: the girl unrolls the map, and the captain and the dufus pop up behind her. It
/// covers the whole screen and swallows every touch. It starts hidden.
class MapScreen {
public:
    explicit MapScreen(FishingContext& context);

    /// `onOpen` comes when the map is unrolled.
    void show(Callback onOpen);

private:
    void popUp();

    FishingContext& context_;
    // Back to front.
    Owned<Group> group_;
    Ref<DisplayObject> backdrop_;
    Ref<DisplayObject> captain_;
    Ref<DisplayObject> dufus_;
    GirlCloseUp girl_;
    TreasureMap map_;
};

}  // namespace romp::fishing
