#pragma once

#include "levels/natives/Jungle.h"
#include "toolkit/controls/SwipeListener.h"

namespace romp::natives {

/// The swipe anywhere on the jungle that walks or runs the girl. Make it before anything else goes into the jungle's
/// `backGroup`, so that its surface lies below all that can be touched.
class Steering {
public:
    explicit Steering(Jungle& jungle);

private:
    bool isSwipeAllowed() const;
    void onSwipeStateChange(const SwipeStateEvent& event);
    void steer(int step);
    void watchScreenLimit();

    Jungle& jungle_;
    Walker& girl_;
    Ref<SwipeListener> swipe_;
};

}  // namespace romp::natives
