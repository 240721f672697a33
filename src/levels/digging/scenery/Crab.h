#pragma once

#include "levels/digging/Beach.h"
#include "platform/display/Owned.h"

namespace romp::digging {

struct CrabBeat {
    double x1 = 0;
    double x2 = 0;
    double y = 0;
    double sc = 0.8;
    bool inFrontOfCaptain = false;
};

/// A crab that scuttles between two places and rests at each, unless it is tapped.
class Crab {
public:
    Crab(Beach& beach, const Sheet& sheet, const CrabBeat& beat, double offsetX);
    Crab(const Crab&) = delete;
    Crab& operator=(const Crab&) = delete;

private:
    void crabWalk(double delayMs);
    void rest();
    void soundWhenSeen();

    Beach& beach_;
    const double x1_;
    const double x2_;
    Owned<Group> group_;
    Ref<Sprite> sprite_;
    ChannelInfo sound_;
};

}  // namespace romp::digging
