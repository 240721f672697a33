#pragma once

#include <array>
#include <string>

#include "toolkit/common/folders.h"

namespace romp::natives {

inline const std::string kLevelDir = common::levelsDir + "natives/";

/// The girl walks it from its right end to its left.
constexpr double kLength = 37000;

// Heights in the action layer, whose y 0 is the middle of the screen.
constexpr double kGroundY = 460;
constexpr double kGirlY = 470;
constexpr double kDufusY = 455;

/// The centres of the stations, in the order in which the girl comes to them.
constexpr std::array<double, 7> kStationX{35000, 30000, 25000, 20000, 15000, 10000, 5000};

/// The girl sets off this far to the right of the first station, with the dufus behind her.
constexpr double kGirlStartFromFirstStation = 3600;

}  // namespace romp::natives
