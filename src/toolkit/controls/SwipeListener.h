#pragma once

#include <optional>
#include <vector>

#include "toolkit/AnyRef.h"
#include "toolkit/controls/Grip.h"

namespace romp {

/// On which reversals of the finger the start point jumps to it.
enum class InstantSwitch { Never, Always, ToPositive, ToNegative };

/// A quick move of `dist` (signed) within `time` milliseconds of the axis's last turn.
struct FromStartEvent {
    double time = 0;
    double dist = 0;
};

struct SwipeAxis {
    double sensitivity = 200;   ///< The displacement that counts as a ratio of 1.
    std::vector<double> steps;  ///< Ascending ratios; each one reached adds a step.
    InstantSwitch instantSwitch = InstantSwitch::Never;
    std::optional<FromStartEvent> fromStartEvent;
};

struct SwipeStateEvent {
    enum class ChangeType { Began, Moved, Ended };

    ChangeType changeType = ChangeType::Began;
    double eventX = 0;
    double eventY = 0;
    /// 1 or -1 within the first threshold, 2 or -2 within the second, and so on; 0 for an axis that is not followed.
    int stepX = 0;
    int stepY = 0;
    /// The finger's displacement from the start point.
    double movedX = 0;
    double movedY = 0;
    bool xChangedStep = false;
    bool yChangedStep = false;
    bool xFromStartEventTriggered = false;
    bool yFromStartEventTriggered = false;
};

struct SwipeParams {
    std::optional<SwipeAxis> axisX;
    std::optional<SwipeAxis> axisY;
    bool allowTouchesBelow = false;
    bool skipCancelIfNotAllowed = false;
    std::function<bool()> checkAllowed;  ///< Asked on every event; a refusal ends the swipe and lets the event pass.
    /// Told of a move only when a step changed or a from-start event fired.
    std::function<void(const SwipeStateEvent&)> onStateChange;
    Callback onRemove;
};

/// The stepped swipe: grades the finger's distance from a start point that follows it when it turns. Make it with
/// `controls::addSwipeListener`. While attached it is the object's touch handler; it is inert once that is removed.
class SwipeListener : public std::enable_shared_from_this<SwipeListener> {
public:
    SwipeListener(const ObjRef& obj, SwipeParams params);

    void startSwipeListener();
    /// Detaches it, dropping a swipe in progress without a report.
    void removeSwipeListener(bool callOnRemove = false);
    /// Ends a swipe in progress and reports that.
    void cancelSwipeListener();
    bool getIsSwipeOngoing() const { return grip_.isHeld(); }
    bool hasSwipeListener() const { return isAttached_; }

private:
    /// Follows the finger along one axis.
    struct Track {
        std::optional<SwipeAxis> axis;
        double rebasedMs = 0;
        double start = 0;
        double finger = 0;
        int direction = 0;  ///< Of the previous move; 0 before the first.
        int step = 0;

        void begin(double position);
        /// Whether the step changed.
        bool follow(double position, double nowMs);
        bool firesFromStartEvent(double nowMs);
        void rebase(int towards, double nowMs);
        double moved() const { return finger - start; }
    };

    bool onTouch(const TouchEvent& event);
    void move(const TouchEvent& event, double nowMs);

    std::weak_ptr<DisplayObject> obj_;
    SwipeParams params_;
    Track x_;
    Track y_;
    Grip grip_;
    bool isAttached_ = false;
};

namespace controls {

Ref<SwipeListener> addSwipeListener(const ObjRef& obj, SwipeParams params);

}  // namespace controls
}  // namespace romp
