#pragma once

#include <vector>

#include "platform/display/Geometry.h"

namespace romp::common {

/// The value lowered to at most `maximum`, then raised to at least `minimum`, which so wins when the bounds cross.
constexpr double inRange(double value, double minimum, double maximum) {
    const double lowered = value > maximum ? maximum : value;
    return lowered < minimum ? minimum : lowered;
}

/// The value, held within a..b, mapped linearly onto c..d (onto d..c when `mirrored`).
double twoDistMatch(double value, double a, double b, double c, double d, bool mirrored = false);

/// 1 or -1. Zero counts as positive unless `zeroGivesZero`.
constexpr int sign(double value, bool zeroGivesZero = false) {
    if (value == 0 && zeroGivesZero) return 0;
    return value < 0 ? -1 : 1;
}

/// Rounds to that many decimals; a half goes up, also below zero.
double roundNumber(double number, int places = 0);

/// Wraps an index into 1..total: 0 gives `total`, and `total` + 1 gives 1.
constexpr int normalize(int index, int total) {
    return ((index - 1) % total + total) % total + 1;
}

double findDistance(double a, double b);
double findDistanceXY(Point p1, Point p2);

/// The milliseconds from (x1, y1) to (x2, y2) at `speed` units per 100 ms.
double setDuration(double x1, double y1, double x2, double y2, double speed);

/// A colour from components of 0 to 255.
Color convertColorFrom255(double r, double g, double b);

/// The decimal digits of the number's magnitude, the most significant first unless `leastFirst`.
std::vector<int> extractDigitsFromNumber(int number, bool leastFirst = false);

enum class Axis { Both, X, Y };

/// Which way a value runs: up (to the right, clockwise) or down.
enum class Direction { Incr, Decr };

struct AnimatedValue {
    double value = 0;
    Direction direction = Direction::Incr;

    bool operator==(const AnimatedValue&) const = default;
};

/// One step of a value that bounces between two bounds and rests for one call at each turn.
AnimatedValue animateValue(double value, double minimum, double maximum, double step, Direction direction);

}  // namespace romp::common
