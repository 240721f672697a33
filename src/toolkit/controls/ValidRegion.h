#pragma once

#include <optional>
#include <string>

#include "platform/display/Group.h"

namespace romp {

/// A drop target of a drag: a rectangle, edges included, that holds an object whose position lies in it.
struct ValidRegion {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    std::string valPosID;             ///< Regions with the same id count as one for entering and leaving.
    bool forceRelease = false;        ///< Moving into it ends the drag at once.
    std::weak_ptr<Group> relativeGr;  ///< Whose coordinates the rectangle is in; else the object's parent's.
    bool sticks = true;               ///< A drop in it places the object.
    std::optional<double> minRot;     ///< It holds the object only within these rotations.
    std::optional<double> maxRot;

    bool holds(const DisplayObject& obj) const;
};

}  // namespace romp
