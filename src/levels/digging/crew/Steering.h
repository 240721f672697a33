#pragma once

#include "game/HelpHand.h"
#include "levels/digging/Beach.h"
#include "toolkit/controls/SwipeListener.h"

namespace romp::digging {

/// The swipe that walks the captain, and the hint that teaches it. Make it before anything else goes into the beach's
/// `backGroup`, so that its surface lies below all that can be touched.
class Steering {
public:
    explicit Steering(Beach& beach);

    /// Once a frame.
    void update();
    /// The hint shows only away from the stations.
    void checkHelp(bool isStationInRange);

private:
    bool isSwipeAllowed() const;
    void onSwipeStateChange(const SwipeStateEvent& event);
    void steer(int step);
    bool isAtLimit(int heading) const;
    void watchScreenLimit();
    void endSwipe();
    void showHint();
    void stopHint();

    Beach& beach_;
    Walker& captain_;
    Ref<SwipeListener> swipe_;
    double swipeStartX_ = 0;
    bool swipeLearned_ = false;
    bool swipeHintShown_ = false;  ///< or about to be
    Hint swipeHint_;
    bool noStationInRange_ = true;
    Timer swipeHintTimer_;
};

}  // namespace romp::digging
