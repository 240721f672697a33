#pragma once

#include <optional>

#include "platform/time/easing.h"
#include "toolkit/common/slots.h"

namespace romp::common {

struct TouchFeedbackParams {
    ObjRef obj;
    ObjRef animObj;  ///< What scales; `obj` when absent.
    double sc = 1.2;
    double normalSc = 1;
    std::optional<double> dur;     ///< 1000 ms, but 160 ms for growing with `pressReleaseTogether`.
    std::optional<double> durEnd;  ///< Of the release; `dur` when absent.
    Easing ease = nullptr;         ///< Elastic, but quadratic for growing with `pressReleaseTogether`.
    int transIndex = scTransIndex;
    bool instant = false;
    bool pressReleaseTogether = false;  ///< A press grows and returns by itself, and takes no focus.
    bool skipListener = false;          ///< The owner registers the touch listener later.
    bool disableTouchesBelow = false;
    std::function<bool()> beganCondition;
    Callback addCustomPress;
    Callback addCustomRelease;
};

/// Makes a button grow while it is pressed. Use it directly in a touch handler that does more; it does not keep its
/// objects alive.
class TouchFeedback {
public:
    explicit TouchFeedback(TouchFeedbackParams p);

    void touchFeedbackPress(const TouchEvent& event);
    void touchFeedbackRelease();
    /// Presses or releases as the phase asks, and answers what the touch handler should.
    bool onTouch(const TouchEvent& event);

    bool touchFeedbackOn() const { return touchFeedbackOn_; }

private:
    void grow(const Ref<DisplayObject>& animObj) const;

    std::weak_ptr<DisplayObject> obj_;
    std::weak_ptr<DisplayObject> animObj_;
    TouchFeedbackParams p_;
    bool touchFeedbackOn_ = false;
};

/// Gives the object a touch handler that does the press feedback and nothing else.
void addTouchFeedback(TouchFeedbackParams p);

}  // namespace romp::common
