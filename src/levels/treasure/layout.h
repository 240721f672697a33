#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/display/Geometry.h"

namespace romp::treasure {

inline const std::string kDoorDir = "levels/treasure/part1/";
inline const std::string kCaveDir = "levels/treasure/part2/";

inline constexpr int kGemCount = 7;

/// Socket i, counted from 1, takes gem i, sounds note i and opens lock i.
struct Socket {
    std::string_view colour;
    Point offset;  ///< from the door's centre
};

inline constexpr std::array<Socket, kGemCount> kSockets{{{"red", {-687, 68}},
                                                         {"orange", {-642, -258}},
                                                         {"yellow", {-491, -572}},
                                                         {"green", {23, -654}},
                                                         {"cyan", {505, -504}},
                                                         {"purple", {644, -230}},
                                                         {"magenda", {680, 38}}}};

/// The ground below the door, in the layer's coordinates: the sand's line and the line on which opened locks land.
inline constexpr double kSandY = 1536 + 270;
inline constexpr double kSandTopY = kSandY - 616 - 64;

// Collision filters: the gems meet only the ground under them.
inline constexpr unsigned kGemCategory = 1;
inline constexpr unsigned kGroundCategory = 2;

}  // namespace romp::treasure
