#pragma once

#include <optional>
#include <vector>

#include "levelkits/sea/seaSpacing.h"
#include "platform/display/Group.h"

namespace romp {

class LevelKit;
class Sheet;
struct SeaContext;

struct SeaBottomParams {
    Group& insertTo;
    const Sheet& sheet;
    int itemsNum = 0;
    /// Where the stretch begins and ends, both ends included.
    SeaDistRanges::Range firstXRange{50, 1500};
    std::optional<SeaDistRanges::Range> lastXRange;
    /// How many plants hold a chest; the treasures still to be found on the level when absent.
    std::optional<int> numTreasures;
};

/// A stretch of sea plants along the bottom of the screen, some holding a small chest of coins that the player takes by
/// touching it. The leftmost plants tend to be plain. Answers the plants from left to right.
std::vector<Ref<DisplayObject>> createSeaBottomObjects(SeaContext& sea, LevelKit& kit, const SeaBottomParams& params);

}  // namespace romp
