#pragma once

#include <vector>

#include "levelkits/sea/FishSwarm.h"
#include "levelkits/sea/SeaCamera.h"
#include "levels/seaRocks/SeaRocksContext.h"

namespace romp::seaRocks {

/// All that the ship sails past and never touches: the plants on the sea floor with their treasures, the fish, the
/// rocks on the horizon and the fog banks, each row as long as its layer's share of the course.
class Scenery {
public:
    Scenery(SeaRocksContext& context, SeaCamera& camera, double courseEnd);

    FishSwarm& fish() { return fish_; }

private:
    std::vector<Ref<DisplayObject>> plants_;
    FishSwarm fish_;
};

}  // namespace romp::seaRocks
