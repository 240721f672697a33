#pragma once

namespace romp::natives {

/// The chase's measures that more than one of its parts goes by, in units of the action row and its frames.
inline constexpr double kNativesY = 680;
inline constexpr double kNativesScale = 1.5;
inline constexpr double kBaseSpeed = 30;
inline constexpr double kSpacing = 200;
inline constexpr double kFar = kSpacing * 1.3;
inline constexpr double kAutoJump = 750 - 0.26 * 410;

}  // namespace romp::natives
