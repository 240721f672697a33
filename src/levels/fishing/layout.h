#pragma once

#include "platform/display/Geometry.h"

/// The measures that several things of the level are placed by, in the units of the world layer.
namespace romp::fishing {

/// The origin of the ship's own coordinates, in which the crew stands.
inline constexpr Point kShipOrigin{0, 1050};
inline constexpr double kWaterLine = kShipOrigin.y - 198;
inline constexpr double kFrontWaveY = kWaterLine + 160;

/// The widest that the view ever is; the sea is sized to fill it.
inline constexpr double kIntroScale = 0.46;
inline constexpr double kFishingScale = 0.8;

/// Where the two who pace the deck start from, in the ship's coordinates. Fish are tossed at the dufus's place.
inline constexpr Point kCaptainPlace{-900, -1000};
inline constexpr Point kDufusPlace{-200, -420};

/// The strips of waves and ripples are drawn at 35 % of their size.
inline constexpr double kWaveScale = 1 / 0.35;

}  // namespace romp::fishing
