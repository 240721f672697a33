#pragma once

#include "platform/display/Group.h"
#include "platform/display/render/Bitmap.h"

namespace romp {

class GpuTexture;

/// Shows a group as one flat picture that is drawn afresh only on request. What the group holds still counts as in the
/// display tree, but is not hit by touches.
class Snapshot : public Group {
public:
    Snapshot(Runtime& runtime, double width, double height);
    ~Snapshot() override;

    /// The pictured group; its origin starts at the snapshot's centre.
    Group& group() { return *group_; }
    /// Draws the group afresh before the next frame. A new snapshot does so without being asked.
    void invalidate() { isStale_ = true; }

    std::optional<Bounds> localBounds() const override { return Bounds::centred(size_); }
    bool isHitThroughChildren() const override { return false; }
    void draw(Renderer& renderer, const DrawState& state) const override;

protected:
    void onRemoved() override;

private:
    Size size_;
    Ref<Group> group_;
    mutable std::unique_ptr<GpuTexture> picture_;
    /// The picture's pixels that the group may have painted; the rest are clear.
    mutable PixelBox painted_;
    mutable bool isStale_ = true;
};

}  // namespace romp
