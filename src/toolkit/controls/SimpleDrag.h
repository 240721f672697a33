#pragma once

#include <optional>

#include "toolkit/controls/Drag.h"

namespace romp {

struct SimpleDragParams {
    std::weak_ptr<DisplayObject> obj;  ///< What moves, if not the touched object itself.
    common::Axis axis = common::Axis::Both;
    std::optional<double> xMin;  ///< Limits of the position; the upper one wins when they cross.
    std::optional<double> xMax;
    std::optional<double> yMin;
    std::optional<double> yMax;
    bool keepTransitions = false;  ///< A starting drag cancels only the three move slots, not all.
    bool noTransitions = false;    ///< It cancels none.
    DragSlots slots;
    std::weak_ptr<Group> touchGr;
    TouchRects includeRects;
    TouchRects excludeRects;
    std::function<void(Point finger)> touchBegan;
    Callback touchMoved;
    Callback touchEnd;
};

/// Moves an object by the finger's displacement, without physics. Its owner hands it the target's touch events; it
/// does not keep the target alive.
class SimpleDrag {
public:
    explicit SimpleDrag(std::weak_ptr<DisplayObject> target, SimpleDragParams params = {})
        : params(std::move(params)), target_(std::move(target)) {}

    /// May be changed at any time.
    SimpleDragParams params;

    /// False when a start is refused.
    bool onTouchDragSimple(const TouchEvent& event);
    void forceStopTouch(bool callTouchEnd = false);

    bool isFocus() const { return grip_.isHeld(); }
    /// How far the latest move took the object; a release may fling by it.
    double dragMoveX() const { return dragMove_.x; }
    double dragMoveY() const { return dragMove_.y; }

private:
    bool begin(DisplayObject& target, DisplayObject& moving, const TouchEvent& event);
    void move(DisplayObject& moving, Point finger);

    std::weak_ptr<DisplayObject> target_;
    Grip grip_;
    Point grab_;
    Point dragMove_;
};

namespace common {

/// Makes a simple drag the object's touch handler and registers it.
Ref<SimpleDrag> addSimpleDrag(const ObjRef& target, SimpleDragParams params = {});

}  // namespace common
}  // namespace romp
