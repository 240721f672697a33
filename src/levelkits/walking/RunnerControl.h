#pragma once

#include <optional>

#include "toolkit/controls/SwipeListener.h"

namespace romp {

/// What the finger asks of a runner: to run, or to stop.
enum class RunWish { Run, Stop };

struct RunnerControlParams {
    /// The share of a swipe's sensitivity that the finger moves right before it asks to run.
    double runStep = 0.01;
    /// Only a turn back to the right counts afresh from the finger: a finger held to the right that wobbles back a
    /// little still asks to run, and asks to stop only once it is back where it went down (after a swipe longer than
    /// the sensitivity, that far short of its farthest point).
    InstantSwitch instantSwitch = InstantSwitch::ToPositive;
    /// A finger put down asks to run at once, before it moves.
    bool runOnTouch = false;
    /// A finger that comes back left of its start asks to stop while still down.
    bool stopWhenBack = true;
    bool allowTouchesBelow = false;
    /// A flick up once the finger is down; the level asks itself whether a jump may start.
    Callback onFlickUp;
};

/// "Hold to run, flick up to jump" on an unseen surface: a finger held and moved right asks to run, a finger lifted
/// asks to stop, and a quick flick up calls for a jump. The level reads `wish` on its frames and runs its own runner.
/// The surface is the level's; the control stops listening to it when it goes.
class RunnerControl {
public:
    RunnerControl(const ObjRef& surface, RunnerControlParams params);
    ~RunnerControl();
    RunnerControl(const RunnerControl&) = delete;
    RunnerControl& operator=(const RunnerControl&) = delete;

    /// Nothing before the first finger.
    std::optional<RunWish> wish() const { return wish_; }
    /// As though the finger were lifted, for a runner that must stop whatever the finger does.
    void stop() { wish_ = RunWish::Stop; }

private:
    void onSwipe(const SwipeStateEvent& event);

    RunnerControlParams params_;
    std::optional<RunWish> wish_;
    Ref<SwipeListener> swipe_;
};

}  // namespace romp
