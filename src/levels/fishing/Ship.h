#pragma once

#include <optional>

#include "levels/fishing/AnchorChain.h"
#include "platform/display/Owned.h"

namespace romp {
class Sheet;
}

namespace romp::fishing {

/// The ship, rocking at anchor. Its halves leave the display when it dies.
class Ship {
public:
    Ship(FishingContext& context, Group& world);

    /// All that is above the water. Whatever is put in here rocks with the ship.
    const Ref<Group>& top() const { return top_.ref(); }
    /// Puts an object of `top` between the sails and the hull, behind those put there before.
    void putOnDeck(const Ref<DisplayObject>& object) const;
    /// Puts an object of `top` just in front of the plank at the ship's side.
    void putOnPlank(const Ref<DisplayObject>& object) const;

    /// Once only. The flag, out of sight by then, goes when the anchor is down.
    void dropAnchor();

private:
    void addRigging(const Sheet& props);
    void addRipples(const Sheet& waves);

    Owned<Group> bottom_;
    Owned<Group> top_;
    Ref<DisplayObject> sails_;
    Ref<DisplayObject> flag_;
    Ref<DisplayObject> plank_;
    std::optional<AnchorChain> chain_;
};

}  // namespace romp::fishing
