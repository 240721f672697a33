#pragma once

#include <optional>

#include "characters/characterTypes.h"

namespace romp {

class Character;

struct ScreenLimitParams {
    std::optional<double> stepX{};  ///< the way it moves; absent for the way it faces
    double limit = 180;
};

/// The edge of the screen that the character is near and heading for, if any.
std::optional<Side> isCharApproachingScreenLimit(const Character& character, ScreenLimitParams params = {});

/// For a character at or beyond an edge of the screen, the x in its parent to which it must walk to be back inside.
std::optional<double> pointInsideScreenLimit(const Character& character);

}  // namespace romp
