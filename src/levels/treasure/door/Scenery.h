#pragma once

#include "game/LevelContext.h"
#include "sheets/Sheet.h"

namespace romp::treasure {

/// A patch of shade on the sand, as under the crew and the trees.
Ref<DisplayObject> createSandShadow(const CommonGraphics& graphics, Group& parent, Point scale = {1.6, 1.6},
                                    double alpha = 1);

/// The sand in front of the door, and the palms and plants that frame it: two groups behind the gems, one in front.
class Scenery {
public:
    Scenery(LevelContext& level, Group& backGr, Group& frontGr);

private:
    void createSand(Group& backGr);
    void createPlants(Group& backGr, Group& frontGr);

    LevelContext& level_;
    const Sheet plants_;
    const Sheet rocks_;
};

}  // namespace romp::treasure
