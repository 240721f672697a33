#pragma once

#include "platform/physics/Body.h"

namespace romp::cave {

/// How far ahead of the granny the camera looks.
inline constexpr double kFocusOffX = 650;

/// A lava column rests at its rest height and rises as far as its top.
inline constexpr double kColumnRest = 650;
inline constexpr double kColumnTop = 50;
inline constexpr double kColumnTravel = kColumnRest - kColumnTop;

/// Who touches whom in the run's physics: the granny, the lava, the sling's stones, its targets, the ground and the
/// gem.
inline constexpr Filter kGrannyFilter{1, 0xffff};
inline constexpr Filter kHazardFilter{2, 1};
inline constexpr Filter kStoneFilter{4, 24};
inline constexpr Filter kTargetFilter{8, 20};
inline constexpr Filter kGroundFilter{16, 44};
inline constexpr Filter kGemFilter{32, 16};

}  // namespace romp::cave
