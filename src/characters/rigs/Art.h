#pragma once

#include <string>

#include "platform/display/Geometry.h"

namespace romp {

/// One picture of a rig and how it lies in its group.
struct Art {
    std::string name{};  ///< a frame of the rig's sheet, or a file of its folder
    Point anchor{0.5, 0.5};
    Point at{};
    Point scale{1, 1};
    double rotation = 0;
    Point size{};         ///< what it is shown at; none keeps a picture's own size
    bool shaded = false;  ///< darkened, as the far leg is

    Art placed(Point place) const { return with(&Art::at, place); }
    Art anchored(Point point) const { return with(&Art::anchor, point); }
    Art scaled(double x, double y) const { return with(&Art::scale, {scale.x * x, scale.y * y}); }
    Art mirrored() const { return scaled(-1, 1); }
    Art turned(double degrees) const { return with(&Art::rotation, degrees); }

private:
    template <class Value>
    Art with(Value Art::*field, Value value) const {
        Art changed = *this;
        changed.*field = value;
        return changed;
    }
};

}  // namespace romp
