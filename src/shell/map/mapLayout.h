#pragma once

#include <span>

#include "platform/display/Geometry.h"

namespace romp {

/// The cross that marks a level on the map.
struct LevelMark {
    Point place;
    const char* frame;
};

const LevelMark& levelMark(int level);

/// The points between a level's mark and the next level's, about 20 units apart.
std::span<const Point> mapPath(int fromLevel);

}  // namespace romp
