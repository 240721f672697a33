/*
 * Turns the swipe events of a surface into a standing wish, which is read by polling, and a flick
 * up into an immediate call. The wish keeps its last value between events, so a finger held still
 * goes on asking for the same thing.
 */
#include "levelkits/walking/RunnerControl.h"

namespace romp {
namespace {

/// A flick: up by a tenth of the sensitivity to count, and a hundred units up within 300 ms to fire.
const SwipeAxis kFlickAxis{.sensitivity = 250,
                           .steps = {0.1},
                           .instantSwitch = InstantSwitch::Always,
                           .fromStartEvent = FromStartEvent{.time = 300, .dist = -100}};

}  // namespace

RunnerControl::RunnerControl(const ObjRef& surface, RunnerControlParams params) : params_(std::move(params)) {
    swipe_ = controls::addSwipeListener(
        surface,
        {.axisX = SwipeAxis{.sensitivity = 450, .steps = {params_.runStep}, .instantSwitch = params_.instantSwitch},
         .axisY = kFlickAxis,
         .allowTouchesBelow = params_.allowTouchesBelow,
         .onStateChange = [this](const SwipeStateEvent& event) { onSwipe(event); }});
}

RunnerControl::~RunnerControl() {
    // The listener's callback holds a bare `this`, so it must not outlive the control.
    swipe_->removeSwipeListener();
}

void RunnerControl::onSwipe(const SwipeStateEvent& event) {
    using Change = SwipeStateEvent::ChangeType;
    if (event.changeType == Change::Began) {
        if (params_.runOnTouch) wish_ = RunWish::Run;
    } else if (event.changeType == Change::Ended) {
        wish_ = RunWish::Stop;
    } else {
        // A changed step that does not end above 1 counts as a move back.
        if (event.xChangedStep && event.stepX > 1) {
            wish_ = RunWish::Run;
        } else if (event.xChangedStep && params_.stopWhenBack) {
            wish_ = RunWish::Stop;
        }
        // Judged apart from the sideways steps, so one event can change the wish and fire the
        // flick too.
        if (event.stepY < -1 && event.yFromStartEventTriggered) call(params_.onFlickUp);
    }
}

}  // namespace romp
