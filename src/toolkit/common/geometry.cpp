/*
 * Computes sizes, anchors and positions of display objects in their own, their parent's or content
 * coordinates. The four edge functions share `beyondEdge`, which builds on `anchorToRef`. Apart
 * from `changeAnchorPoint`, `XYLocalToGroup` and `colorObject`, the functions that take an object
 * use it unchecked, so it must not be null.
 */
#include "toolkit/common/geometry.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "toolkit/Screen.h"
#include "toolkit/common/mOut.h"

namespace romp::common {
namespace {

double sizeAlong(const DisplayObject& obj, Axis axis) {
    return axis == Axis::X ? obj.width() : obj.height();
}

/// The position beyond the lower (`side` -1) or the upper (1) visible edge of an axis.
double beyondEdge(const ConstObjRef& obj, Axis axis, int side, double offset) {
    // Without a parent there are no coordinates to answer in, and `offset` is ignored too.
    if (!obj->parent()) return 0;
    const Bounds visible = obj->runtime().display().visibleArea();
    const Point edges = side < 0 ? Point{visible.xMin, visible.yMin} : Point{visible.xMax, visible.yMax};
    // Only the parent's origin is subtracted, so the result fits a parent that is neither scaled
    // nor rotated.
    const Point inParent = edges - obj->parent()->localToContent();
    const double halfSize = sizeAlong(*obj, axis) / 2 * (axis == Axis::X ? obj->xScale : obj->yScale);
    // With the left edge at 0 in the parent, a centred object of width 100 and scale 0.5 gets x =
    // -25, which puts its right side on the edge.
    return (axis == Axis::X ? inParent.x : inParent.y) + side * halfSize + anchorToRef(obj, axis) + offset;
}

}  // namespace

double ws(const ConstObjRef& obj) {
    return obj->width() * std::abs(obj->xScale);
}

double hs(const ConstObjRef& obj) {
    return obj->height() * std::abs(obj->yScale);
}

double anchorToRef(const ConstObjRef& obj, Axis axis) {
    const double half = sizeAlong(*obj, axis) / 2;
    // For width 100, anchor 0 gives -50, 0.5 gives 0 and 1 gives 50.
    return twoDistMatch(axis == Axis::X ? obj->anchorX : obj->anchorY, 0, 1, -half, half);
}

double refToAnchor(const ConstObjRef& obj, Axis axis, double reference) {
    const double half = sizeAlong(*obj, axis) / 2;
    return twoDistMatch(reference, -half, half, 0, 1);
}

void changeAnchorPoint(const ObjRef& obj, Axis axis, double targetAnchor) {
    if (!obj) return reportMissingObject("ERROR: In common/moveAnchorPoint a required property is nil");
    if (axis == Axis::X) {
        // The position must change first, as the shift is measured from the old anchor. Going from
        // 0 to 0.5 at width 100 and scale 2 adds 100 to x.
        obj->x += (targetAnchor - obj->anchorX) * obj->width() * obj->xScale;
        obj->anchorX = targetAnchor;
    } else {
        obj->y += (targetAnchor - obj->anchorY) * obj->height() * obj->yScale;
        obj->anchorY = targetAnchor;
    }
}

Point XYLocalToGroup(const ConstObjRef& obj, const ConstObjRef& group) {
    // A position is held in the parent's coordinates, so the parent does the conversion to
    // content. `group` must exist even when `obj` does not, since the error line uses its runtime.
    if (obj && obj->parent()) return group->contentToLocal(obj->parent()->localToContent(obj->position()));
    mOut(group->runtime(), "ERROR: in M.XYLocalToGroup obj is not valid");
    return {};
}

double getXForLeftEdge(const ConstObjRef& obj, double offset) {
    return beyondEdge(obj, Axis::X, -1, offset);
}

double getXForRightEdge(const ConstObjRef& obj, double offset) {
    return beyondEdge(obj, Axis::X, 1, offset);
}

double getYForTopEdge(const ConstObjRef& obj, double offset) {
    return beyondEdge(obj, Axis::Y, -1, offset);
}

double getYForBotEdge(const ConstObjRef& obj, double offset) {
    return beyondEdge(obj, Axis::Y, 1, offset);
}

bool pointInObjBounds(double x, double y, const ConstObjRef& obj) {
    // The test uses the bounding box, so the empty corners around a rotated object or a circle
    // count as inside.
    return obj->contentBounds().contains({x, y});
}

bool objOutOfVisibleArea(const Screen& screen, const Bounds& bounds) {
    return !bounds.overlaps({screen.leftEdge, screen.topEdge, screen.rightEdge, screen.botEdge});
}

std::array<double, 8> rectContentBounds(const ConstObjRef& obj, double addXMin, double addXMax, double addYMin,
                                        double addYMax) {
    const Bounds box = obj->contentBounds();
    // The additions come after the conversion and are therefore in the object's own units: at
    // scale 2, adding 5 moves a side by 10 on screen. A negative minimum or a positive maximum
    // widens the box.
    const Point low = obj->contentToLocal({box.xMin, box.yMin}) + Point{addXMin, addYMin};
    const Point high = obj->contentToLocal({box.xMax, box.yMax}) + Point{addXMax, addYMax};
    return {low.x, low.y, high.x, low.y, high.x, high.y, low.x, high.y};
}

void colorObject(const ObjRef& obj, Color color) {
    // A missing object, a removed one and a group are all passed over in silence.
    if (isLive(obj) && !obj->asGroup()) obj->fill = color;
}

}  // namespace romp::common
