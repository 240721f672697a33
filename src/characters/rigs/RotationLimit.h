#pragma once

#include <algorithm>
#include <limits>

namespace romp {

/// How far a reaction may turn a part, in degrees. An end that is left out is open.
struct RotationLimit {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();

    /// As far one way as the other; the sign of `degrees` does not matter, and 0 pins the part.
    static constexpr RotationLimit within(double degrees) {
        return {std::min(degrees, -degrees), std::max(degrees, -degrees)};
    }

    constexpr double apply(double degrees) const { return std::min(std::max(degrees, min), max); }
};

}  // namespace romp
