#pragma once

#include "levels/digging/Beach.h"

namespace romp::digging {

/// The crew's ship, which drifts along the horizon towards the last station.
class Ship {
public:
    Ship(Beach& beach, double seaY);

    /// Once a frame.
    void drift();
    /// Hurries it on, from just out of sight if it lags behind. Only the first call counts.
    void shipArriveAtRock();

private:
    const Screen& screen_;
    Ref<Group> group_;
    bool askedToArriveAtRock_ = false;
};

}  // namespace romp::digging
