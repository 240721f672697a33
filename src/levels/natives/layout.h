#pragma once

#include <array>
#include <string>

#include "platform/physics/Body.h"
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

/// Each moving thing meets only what it must.
namespace filters {
constexpr Filter kGround{1, 65535};
constexpr Filter kCoconut{2, 65535};
constexpr Filter kNative{4, 2};
constexpr Filter kStone{8, 65531};
constexpr Filter kStatuePiece{16, 48};
constexpr Filter kStatueBox{32, 16};
}  // namespace filters

/// The girl sets off this far to the right of the first station, with the dufus behind her.
constexpr double kGirlStartFromFirstStation = 3600;
/// A test build starts her this far to the right of the statue instead.
constexpr double kGirlStartFromStatue = 1100;

}  // namespace romp::natives
