#pragma once

#include <string>

#include "toolkit/common/folders.h"

namespace romp::cave {

inline const std::string kMazeDir = common::levelsDir + "cave/part1/";
inline const std::string kRunDir = common::levelsDir + "cave/part2/";

/// The maze's floors are stacked this far apart, floor 1 at the bottom.
constexpr double kFloorSpacing = 539;
constexpr int kFloorCount = 10;

}  // namespace romp::cave
