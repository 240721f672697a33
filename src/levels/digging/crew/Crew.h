#pragma once

#include "levelkits/walking/Walker.h"

namespace romp {
class Characters;
}

namespace romp::digging {

class Props;

/// The captain and the dufus who follows him, and how the two take what happens.
class Crew {
public:
    Crew(Characters& cast, Group& layer, const Props& props);

    // The captain is made last, to be drawn in front.
    Walker dufus;
    Walker captain;

    /// After a moment the captain points the way, and the dufus comes up.
    void startOpening();
    /// Once a frame.
    void update();

    /// Lets falling things pass through the dufus, or hit him.
    void bodySensor(bool isSensor);
    bool isDufus(const DisplayObject& obj) const;
    void placeBehindDufus(DisplayObject& obj) const;
    void placeInFrontOfDufus(DisplayObject& obj) const;

    /// At a treasure.
    void smile();
    /// At an item.
    void cheer();
    /// At the gem, for good.
    void celebrate();
    /// With a chance of one in `odds`, the dufus shows after the delay what he thinks of a failure.
    void dufusMayScoff(int odds, double delayMs);

private:
    enum class Mood { Positive, Negative };

    void dufusReaction(Mood mood);
    void cancelCaptainWait();

    Runtime& runtime_;
    bool prevLeading_ = false;
    Timer opening_;
    Timer dufusCheer_;
    Timer dufusScoff_;
};

}  // namespace romp::digging
