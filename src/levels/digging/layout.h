#pragma once

#include <string>

#include "platform/physics/Body.h"
#include "toolkit/common/folders.h"

namespace romp::digging {

inline const std::string kLevelDir = common::levelsDir + "digging/";

// Heights in the camera's layers, whose y 0 is the middle of the screen.
constexpr double kSandY = 95;
constexpr double kGroundY = 500;  ///< where the dufus walks
constexpr double kCaptainY = 670;
constexpr double kDropGroundY = kCaptainY + 30;  ///< where an item lands that the player lets go of

// The centres of the stations, from left to right.
constexpr double kLockedChestX = 3500;
constexpr double kBarrelX = 8000;
constexpr double kRopeX = 13000;
constexpr double kSwordX = 18000;
constexpr double kCoconutsX = 23000;
constexpr double kRockX = 28000;

constexpr int kCoconutCount = 3;

/// Each moving thing meets its own ground and little else.
namespace filters {
constexpr Filter kDufus{1, 258};
constexpr Filter kCoconuts{2, 65535};
constexpr Filter kWithCoconuts{4, 2};
constexpr Filter kBall{8, 65531};
constexpr Filter kBarrel{16, 32};
constexpr Filter kWithBarrel{32, 16};
constexpr Filter kHandle{64, 128};
constexpr Filter kWithHandle{128, 64};
constexpr Filter kSlingshot{256, 513};
constexpr Filter kWithSlingshot{512, 256};
constexpr Filter kKey{1024, 2048};
constexpr Filter kWithKey{2048, 1024};
}  // namespace filters

}  // namespace romp::digging
