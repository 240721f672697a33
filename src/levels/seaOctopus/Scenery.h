#pragma once

#include <vector>

#include "levelkits/sea/FishSwarm.h"
#include "levelkits/sea/SeaCamera.h"
#include "levels/seaOctopus/OctopusContext.h"
#include "platform/display/Owned.h"

namespace romp::seaOctopus {

/// All that the ship sails past and never touches: the plants on the sea floor with their treasures, the fish, the
/// rocks on the horizon, the fog banks and the mountains behind, each row as long as its layer's share of the voyage.
class Scenery {
public:
    /// The chests lie along the course and what the sea usually scrolls while the octopuses are fought; the rest of
    /// the scenery goes on as far as the longest fights can take the sea.
    Scenery(OctopusContext& context, SeaCamera& camera, double courseEnd, int octopuses);

    FishSwarm& fish() { return fish_; }

    /// The sea scrolls about this far while an octopus is on stage and the course behind it waits,
    static constexpr double kScrollPerOctopus = 13'400;
    /// and at most about this far in a long fight.
    static constexpr double kLongestScrollPerOctopus = 40'000;
    static constexpr double kMountainW = 1536;
    static constexpr double kMountainH = 607;

private:
    std::vector<Ref<DisplayObject>> plants_;
    std::vector<Ref<DisplayObject>> morePlants_;
    FishSwarm fish_;
    Owned<Group> mountains_;
};

}  // namespace romp::seaOctopus
