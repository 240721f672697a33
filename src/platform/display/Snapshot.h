#pragma once

#include "platform/display/Group.h"

namespace romp {

/// Shows a group as one flat picture that is drawn afresh only on request. What the group holds still counts as in the
/// display tree, but is not hit by touches.
class Snapshot : public Group {
public:
    Snapshot(Runtime& runtime, double width, double height);

    /// The pictured group; its origin starts at the snapshot's centre.
    Group& group();
    /// Draws the group afresh before the next frame. A new snapshot does so without being asked.
    void invalidate();

    std::optional<Bounds> localBounds() const override;
    bool isHitThroughChildren() const override { return false; }
    void draw(Renderer& renderer, const DrawState& state) const override;
};

}  // namespace romp
