/*
 * Moves an object along with a finger by setting its position directly. `begin` records where the
 * finger took hold, `move` keeps that distance within the limits, and `forceStopTouch` serves both
 * the normal lift and an early stop. The touched target holds the focus even when another object
 * moves.
 */
#include "toolkit/controls/SimpleDrag.h"

#include "toolkit/common/ordering.h"

namespace romp {
namespace {

double limited(double value, std::optional<double> least, std::optional<double> most) {
    // An absent limit is replaced by the value itself. With limits 100 and 50, a value of 70 is
    // first raised to 100 and then cut to 50.
    value = std::max(value, least.value_or(value));
    return std::min(value, most.value_or(value));
}

}  // namespace

bool SimpleDrag::onTouchDragSimple(const TouchEvent& event) {
    const auto target = target_.lock();
    if (!isLive(target)) return false;
    const auto other = params.obj.lock();
    DisplayObject& moving = other ? *other : *target;

    if (event.isBegan()) return begin(*target, moving, event);
    if (!grip_.follows(event)) return true;
    if (event.isOver()) {
        forceStopTouch(true);
    } else {
        move(moving, event.position());
    }
    return true;
}

bool SimpleDrag::begin(DisplayObject& target, DisplayObject& moving, const TouchEvent& event) {
    if (!common::touchableArea(event.position(), params.includeRects, params.excludeRects)) return false;
    call(params.touchBegan, event.position());
    if (target.isRemoved()) return true;

    grip_.take(target, event);
    if (!params.noTransitions) params.slots.cancelForDrag(moving, params.keepTransitions);
    if (const auto group = params.touchGr.lock()) common::reorderGroup({.group = group, .objToInsert = moving});
    // Measured after the regrouping, from the position the object then has. A finger at 120 on an
    // object at 100 gives 20, so a finger at 150 puts it at 130.
    grab_ = event.position() - moving.position();
    dragMove_ = {};
    return true;
}

void SimpleDrag::move(DisplayObject& moving, Point finger) {
    const Point before = moving.position();
    if (params.axis != common::Axis::Y) moving.x = limited(finger.x - grab_.x, params.xMin, params.xMax);
    if (params.axis != common::Axis::X) moving.y = limited(finger.y - grab_.y, params.yMin, params.yMax);
    // Taken after the limits, so it is zero while a limit holds the object still.
    dragMove_ = moving.position() - before;
    call(params.touchMoved);
}

void SimpleDrag::forceStopTouch(bool callTouchEnd) {
    const auto target = target_.lock();
    if (!isLive(target) || !isFocus()) return;
    grip_.release(*target);
    if (callTouchEnd) call(params.touchEnd);
}

Ref<SimpleDrag> common::addSimpleDrag(const ObjRef& target, SimpleDragParams params) {
    auto drag = std::make_shared<SimpleDrag>(target, std::move(params));
    target->onTouch([drag](const TouchEvent& event) { return drag->onTouchDragSimple(event); });
    return drag;
}

}  // namespace romp
