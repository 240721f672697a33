#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/physics/Liquid.h"

namespace romp {

class Texture;

/// A liquid in the physics world, drawn as one tinted picture a particle. Its particles lie in the coordinates of the
/// bodies' objects, so it belongs at the origin of a group whose coordinates are theirs. The world steps it with the
/// bodies from its making until it is removed.
class LiquidSystem : public DisplayObject {
public:
    /// `picture` is a white disc, tinted by each group's colour.
    LiquidSystem(Runtime& runtime, const std::string& picture, const LiquidSettings& settings);
    ~LiquidSystem() override;

    /// Fills the group's box, clear of the bodies as they stand; answers how many particles were made.
    int addGroup(const LiquidGroup& group);
    /// Destroys the particles inside the box; answers how many.
    int destroyInBox(const Bounds& box);
    const Liquid& liquid() const { return *liquid_; }

    std::optional<Bounds> localBounds() const override { return std::nullopt; }
    std::string_view pictureName() const override { return picture_; }
    void draw(Renderer& renderer, const DrawState& state) const override;

protected:
    void onRemoved() override;

private:
    std::string picture_;
    std::unique_ptr<Liquid> liquid_;
    Ref<Texture> texture_;
};

}  // namespace romp
