/*
 * Tests whether an object's place and rotation fit a drop region.
 */
#include "toolkit/controls/ValidRegion.h"

#include "toolkit/common/geometry.h"

namespace romp {

bool ValidRegion::holds(const DisplayObject& obj) const {
    using common::anchorToRef, common::Axis;
    Point place = obj.position();
    // A group that has gone counts as none, and the object's own position is used.
    if (const auto group = relativeGr.lock()) {
        place = common::XYLocalToGroup(obj, group) - Point{anchorToRef(group, Axis::X), anchorToRef(group, Axis::Y)};
    }
    const bool rotationFits = (!minRot || obj.rotation >= *minRot) && (!maxRot || obj.rotation <= *maxRot);
    return rotationFits && Bounds{x1, y1, x2, y2}.contains(place);
}

}  // namespace romp
