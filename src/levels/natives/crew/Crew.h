#pragma once

#include <functional>

#include "levelkits/walking/Walker.h"

namespace romp {
class Characters;
}

namespace romp::natives {

/// The girl, whom the player leads, and the dufus who follows her.
class Crew {
public:
    /// Each posture stands on a shadow made by `sandShadow` in the layer.
    Crew(Characters& cast, Group& layer, double girlX, const std::function<Ref<DisplayObject>(Group&)>& sandShadow);

    // The girl is made last, to be drawn in front.
    Walker dufus;
    Walker girl;

    /// Every few frames. The dufus follows the girl's swipes only when he may.
    void update(bool mayFollow = true);
    /// Now and then, away from the stations, the dufus grins or the idle girl points ahead.
    void idleAway();
    /// At a treasure.
    void smile();
    /// At an item for the inventory.
    void cheer();
    /// So that the first pause away from a station is short.
    void resetIdlePoint() { nextIdlePointDelay_ = 1; }

private:
    Runtime& runtime_;
    Timer dufusCheer_;
    bool prevLeading_ = false;
    double lastIdlePointTime_ = -10000;
    double nextIdlePointDelay_ = 1;
};

}  // namespace romp::natives
