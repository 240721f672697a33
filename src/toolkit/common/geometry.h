#pragma once

#include <array>

#include "toolkit/AnyRef.h"
#include "toolkit/common/maths.h"

namespace romp {
struct Screen;
}

/// Sizes and places of display objects.
namespace romp::common {

/// The scaled width and height; mirroring does not make them negative.
double ws(const ConstObjRef& obj);
double hs(const ConstObjRef& obj);

/// The anchor's offset from the object's centre, unscaled, and the anchor that matches such an offset.
double anchorToRef(const ConstObjRef& obj, Axis axis);
double refToAnchor(const ConstObjRef& obj, Axis axis, double reference);
/// Moves the anchor without moving an unrotated object on screen.
void changeAnchorPoint(const ObjRef& obj, Axis axis, double targetAnchor);

/// The object's position in the coordinates of another group.
Point XYLocalToGroup(const ConstObjRef& obj, const ConstObjRef& group);

/// The position, in its parent, that puts the object just beyond a visible edge; `offset` is added.
double getXForLeftEdge(const ConstObjRef& obj, double offset = 0);
double getXForRightEdge(const ConstObjRef& obj, double offset = 0);
double getYForTopEdge(const ConstObjRef& obj, double offset = 0);
double getYForBotEdge(const ConstObjRef& obj, double offset = 0);

/// Whether a point in content coordinates lies in the object's content bounds, edges included.
bool pointInObjBounds(double x, double y, const ConstObjRef& obj);
bool objOutOfVisibleArea(const Screen& screen, const Bounds& bounds);
/// The corners of the object's content bounds in its own coordinates, clockwise from the top left, as a flat list.
std::array<double, 8> rectContentBounds(const ConstObjRef& obj, double addXMin = 0, double addXMax = 0,
                                        double addYMin = 0, double addYMax = 0);

/// Tints an object that is no group; the default takes the tint off.
void colorObject(const ObjRef& obj, Color color = {});

}  // namespace romp::common
