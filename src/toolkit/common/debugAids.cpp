/*
 * Prints values and puts temporary motion, markers or dragging on objects to show where they and
 * their pivots are. The printing functions depend on the print setting and `testPosition` on test
 * mode, while the others act whenever they are called. Markers are returned to the caller, who can
 * remove them.
 */
#include "toolkit/common/debugAids.h"

#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/loops.h"
#include "toolkit/common/tweens.h"
#include "toolkit/controls/SimpleDrag.h"

namespace romp::common {

void printValue(const Toolkit& toolkit, const std::vector<LogItem>& values) {
    if (!toolkit.settings.printsEnabled) return;
    // The heading is printed even for an empty list.
    toolkit.runtime.log().report("----Printing value or table----");
    for (const LogItem& value : values) {
        toolkit.runtime.log().report(value.text);
    }
}

void printPairs(const Toolkit& toolkit, const std::vector<std::pair<LogItem, LogItem>>& pairs) {
    if (!toolkit.settings.printsEnabled) return;
    for (const auto& [key, value] : pairs) {
        toolkit.runtime.log().report(key.text + "\t" + value.text);
    }
}

void checkRotPoint(const ObjRef& obj, double amplitude) {
    rotateLoop({.obj = obj, .v1 = -amplitude, .v2 = amplitude, .dur = 1500});
}

void scaleToCenter(const ObjRef& obj) {
    scaleObj({.obj = obj, .sc = 0.05, .dur = 1500, .del = 1200});
}

Ref<DisplayObject> viewReferencePoint(const ObjRef& obj, double size) {
    // The anchor is found as an offset from the centre in the object's own coordinates, then
    // mapped to content. The marker stands on the stage, so it does not follow the object if that
    // moves later.
    const Point anchor = obj->localToContent({anchorToRef(obj, Axis::X), anchorToRef(obj, Axis::Y)});
    const auto marker = obj->runtime().stage().add<Rectangle>(anchor.x, anchor.y, size, size);
    marker->fill = {1, 0, 0};
    return marker;
}

Ref<DisplayObject> testAnchorPoint(const ObjRef& group, double radius, Color color, double alpha) {
    if (!group || !group->asGroup()) return nullptr;
    const auto marker = group->asGroup()->add<Circle>(0, 0, radius);
    marker->fill = color;
    marker->alpha = alpha;
    return marker;
}

void testPosition(const Toolkit& toolkit, const TestPositionParams& p) {
    if (!toolkit.settings.getTestMode() || !p.obj) return;
    const auto drag = std::make_shared<SimpleDrag>(p.obj, SimpleDragParams{.axis = p.axis});
    // The handler shares ownership of `drag`, which would otherwise die when this function
    // returns.
    p.obj->onTouch([p, drag](const TouchEvent& event) {
        // Worked out at every touch, so a moving `refObj` is followed. An object at (120, 80) with
        // offsets 100 and 50 and a `refObj` at (10, 10) prints 10 and 20.
        const Point reference = Point{p.refForX, p.refForY} + (p.refObj ? p.refObj->position() : Point{});
        const Point place = p.obj->position() - reference;
        p.obj->runtime().log().report("testPosition: x=" + LogItem(place.x).text + ", y=" + LogItem(place.y).text +
                                      ", " + p.extraOutput);
        // Comes after the report, so the line shows the position before this event's drag step.
        drag->onTouchDragSimple(event);
        return true;
    });
}

}  // namespace romp::common
