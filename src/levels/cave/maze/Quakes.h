#pragma once

#include <optional>

#include "platform/time/Timer.h"

namespace romp::cave {

class Cavern;
class MazeCrew;

/// Every 15 to 25 seconds the volcano shakes the maze: the crew takes fright, the camera shakes, and rocks, sparks and
/// fireballs fall down the screen in front of it.
class Quakes {
public:
    Quakes(Cavern& cavern, MazeCrew& crew);

    void startEarthquake();
    /// No quake comes any more, and the shaking stops.
    void stop();

private:
    void frighten();
    void dropFireball(std::optional<int>& direction, std::optional<double>& tilt);
    void arm();

    Cavern& cavern_;
    MazeCrew& crew_;
    Timer next_;
};

}  // namespace romp::cave
