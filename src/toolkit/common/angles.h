#pragma once

#include "platform/display/Geometry.h"

/// Angles are in degrees and grow clockwise.
namespace romp::common {

struct PointInCircleParams {
    double centerX = 0;
    double centerY = 0;
    double radius = 0;
    double angle = 0;  ///< 0 is straight up.
};
Point pointInCircle(const PointInCircleParams& p);

/// The angle of `point2` seen from `point1`: 0 straight below (and for equal points), 90 to the left, -90 to the
/// right, 180 above.
double angleBetweenPoints(Point point1, Point point2);

/// The same direction within -180 (included) to 180.
double neutralizeRotationSimple(double rotation);
/// The same direction within -180 to 180, or within 0 to 360 when `positive`.
double neutralizeRotation(double rot, bool positive = false);

struct ClosestRotParams {
    double rot = 0;
    double angle = 0;       ///< 0 means a whole turn.
    bool neutral = false;   ///< Wraps `rot` first, and gives 0 in place of a whole turn.
    bool positive = false;  ///< As `neutral`, but wraps into 0 to 360.
};
/// The multiple of `angle` nearest to `rot`; halfway goes to the larger one.
double closestRot(const ClosestRotParams& p);

/// The rotation brought into the same whole turn as `reference`, so that a tween between them takes no extra turns.
double relativeRot(double rotation, double reference);

}  // namespace romp::common
