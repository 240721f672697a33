/*
 * Stateless arithmetic helpers, in which durations build on distances and colour parts on the
 * clamped linear mapping.
 */
#include "toolkit/common/maths.h"

#include <algorithm>
#include <cmath>

namespace romp::common {

double twoDistMatch(double value, double a, double b, double c, double d, bool mirrored) {
    if (a == b) return (c + d) / 2;
    // Needs `a` below `b`; were `a` the larger, each value would be held at `b` and give `d`.
    const double held = std::min(std::max(value, a), b);
    const double result = (held - a) / (b - a) * (d - c) + c;
    return mirrored ? d + c - result : result;
}

double roundNumber(double number, int places) {
    const double factor = std::pow(10.0, places);
    return std::floor(number * factor + 0.5) / factor;
}

double findDistance(double a, double b) {
    return std::abs(a - b);
}

double findDistanceXY(Point p1, Point p2) {
    return distance(p1, p2);
}

double setDuration(double x1, double y1, double x2, double y2, double speed) {
    return speed > 0 ? findDistanceXY({x1, y1}, {x2, y2}) * 100 / speed : 0;
}

Color convertColorFrom255(double r, double g, double b) {
    // Rounds up to three decimals: 128 gives 0.50196 and so 0.502.
    const auto fraction = [](double part) { return std::ceil(twoDistMatch(part, 0, 255, 0, 1) * 1000) / 1000; };
    return {fraction(r), fraction(g), fraction(b)};
}

std::vector<int> extractDigitsFromNumber(int number, bool leastFirst) {
    std::vector<int> digits;
    do {
        // The sign comes off the single digit, since the smallest int has no positive counterpart.
        digits.push_back(std::abs(number % 10));
        number /= 10;
    } while (number != 0);
    if (!leastFirst) std::reverse(digits.begin(), digits.end());
    return digits;
}

AnimatedValue animateValue(double value, double minimum, double maximum, double step, Direction direction) {
    const bool nearMinimum = value <= minimum + step;
    if (direction == Direction::Decr) {
        return nearMinimum ? AnimatedValue{value, Direction::Incr} : AnimatedValue{value - step, Direction::Decr};
    }
    // With bounds 0 and 10 and step 1, a 9 on its way up stays 9 and turns down, and a 1 on its
    // way down stays 1 and turns up.
    if (nearMinimum || value < maximum - step) return {value + step, Direction::Incr};
    return {value, Direction::Decr};
}

}  // namespace romp::common
