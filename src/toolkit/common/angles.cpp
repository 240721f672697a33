/*
 * Converts between directions, points and rotations in degrees, with no state. The rotation
 * helpers all rest on `neutralizeRotationSimple`, so its choice of -180 over 180 carries through
 * to them.
 */
#include "toolkit/common/angles.h"

#include <cmath>

#include "toolkit/common/maths.h"

namespace romp::common {
namespace {

constexpr double kTurn = 360;

}  // namespace

Point pointInCircle(const PointInCircleParams& p) {
    const double angle = toRadians(p.angle);
    // Y grows downwards, hence the minus: radius 10 at angle 90 lands 10 to the right, at 0 it
    // lands 10 above.
    return {p.centerX + p.radius * std::sin(angle), p.centerY - p.radius * std::cos(angle)};
}

double angleBetweenPoints(Point point1, Point point2) {
    const double distance = findDistanceXY(point1, point2);
    if (distance == 0) return 0;
    // Rounding can push the quotient just past 1, where `acos` gives NaN.
    const double angle = toDegrees(std::acos(inRange((point2.y - point1.y) / distance, -1, 1)));
    return point1.x < point2.x ? -angle : angle;
}

double neutralizeRotationSimple(double rotation) {
    // 270 gives -90, and 180 gives -180.
    return rotation - kTurn * std::floor((rotation + kTurn / 2) / kTurn);
}

double neutralizeRotation(double rot, bool positive) {
    const double wrapped = neutralizeRotationSimple(rot);
    return positive && wrapped < 0 ? wrapped + kTurn : wrapped;
}

double closestRot(const ClosestRotParams& p) {
    const bool neutral = p.neutral || p.positive;
    const double angle = p.angle == 0 ? kTurn : p.angle;
    const double rot = neutral ? neutralizeRotation(p.rot, p.positive) : p.rot;
    // With angle 90, 44 gives 0 while 45 and 50 give 90.
    const double result = angle * std::floor((rot - angle / 2) / angle + 1);
    return neutral && std::abs(result) == kTurn ? 0 : result;
}

double relativeRot(double rotation, double reference) {
    // 350 against a reference of 730 gives 710.
    return reference - (neutralizeRotationSimple(reference) - neutralizeRotationSimple(rotation));
}

}  // namespace romp::common
