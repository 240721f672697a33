#pragma once

#include <optional>

#include "toolkit/AnyRef.h"
#include "toolkit/controls/Grip.h"

namespace romp {

enum class SwipeMethod {
    DistFromPrev,   ///< Every upward move counts, by its speed.
    DistFromStart,  ///< The best height within 400 ms counts, whatever `timeOut` says.
};

struct SimpleSwipeParams {
    std::function<void(double strength)> action;  ///< The strength is from 0 to 1.
    SwipeMethod method = SwipeMethod::DistFromPrev;
    std::optional<double> timeOut = 400;  ///< Milliseconds; `std::nullopt` for no limit.
    double minDist = 50;                  ///< How far above its start the finger must be.
    double maxDist = 600;
    double minDy = 5;  ///< The gains in one move that give the strengths 0 and 1.
    double maxDy = 35;
    bool releaseOnMaxDist = false;
    bool tapEnabled = false;  ///< A tap counts as a swipe of full strength.
    bool allowTouchesBelow = false;
    Callback onCancel;
};

/// Detects upward swipes. Make it with `controls::addSimpleSwipeListener`. While attached it is the object's touch
/// handler; it is inert once the object is removed.
class SimpleSwipeListener : public std::enable_shared_from_this<SimpleSwipeListener> {
public:
    SimpleSwipeListener(const ObjRef& obj, SimpleSwipeParams params);

    void attach();
    void removeSimpleSwipeListener();
    /// Calls `onCancel`; a DistFromStart swipe in progress ends first.
    void cancelSwipeListener();
    bool isFocus() const { return grip_.isHeld(); }

private:
    enum class Source { Timer, Moved, Ended };

    bool onTouch(const TouchEvent& event);
    void begin(DisplayObject& obj, const TouchEvent& event);
    void measureSpeed(double nowMs);
    void measureHeight(Source source, double nowMs);
    void letGo();

    std::weak_ptr<DisplayObject> obj_;
    SimpleSwipeParams params_;
    bool isAttached_ = false;
    Grip grip_;
    double startMs_ = 0;
    double dy_ = 0;  ///< From the touch's start to the finger; negative above it.
    double prevDist_ = 0;
    double bestDist_ = 0;
    double lastForceMs_ = 0;
    double lastFingerMoveMs_ = 0;
};

namespace controls {

Ref<SimpleSwipeListener> addSimpleSwipeListener(const ObjRef& obj, SimpleSwipeParams params);

}  // namespace controls
}  // namespace romp
