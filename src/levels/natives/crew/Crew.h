#pragma once

#include "levelkits/walking/Walker.h"

namespace romp {
class Characters;
}

namespace romp::natives {

/// The girl, whom the player leads, and the dufus who follows her.
class Crew {
public:
    Crew(Characters& cast, Group& layer, double girlX);

    // The girl is made last, to be drawn in front.
    Walker dufus;
    Walker girl;

    /// Every few frames.
    void update();

private:
    bool prevLeading_ = false;
};

}  // namespace romp::natives
