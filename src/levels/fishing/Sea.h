#pragma once

#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp::fishing {

struct FishingContext;

/// The water behind, round and in front of the ship, and the sky behind the world.
class Sea {
public:
    /// `shipTop` lies in `world`.
    Sea(FishingContext& context, Group& world, const Ref<Group>& shipTop);

    /// For what swims: in front of the ship and behind the waves, in the world's coordinates.
    Group& shallows() const { return *shallows_; }

private:
    Ref<DisplayObject> addWater(Group& world, double top) const;
    void addSurface(Group& world, const Ref<Group>& shipTop);
    void addSurfacePiece(Container& surface, std::string_view frame, double x, bool isMirrored);
    void addFrontWaves(Group& world) const;
    void addBackdrop() const;
    void moveLight() const;

    FishingContext& context_;
    /// They drift and cross-fade for as long as the sea lives.
    Owned<Group> sunbeams_;
    Owned<Group> shallows_;
    /// The pieces of the surface over which light travels, by way of their masks.
    std::vector<Ref<DisplayObject>> waterEdges_;
    Subscription enterFrame_;
};

}  // namespace romp::fishing
