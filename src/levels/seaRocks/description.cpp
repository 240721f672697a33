/*
 * Fills in this level's fixed data: its place in the game and the board for its prize.
 */
#include "levels/seaRocks/description.h"

namespace romp::seaRocks {

const LevelDescription kDescription{
    .place = {.id = "a_seaRocks",
              .number = 3,
              .finds = 9,
              .board = {.holder = "gem2_hole", .prize = "gem_orange", .prizeOffset = {-3, -10}, .title = "sea"}},
};

}  // namespace romp::seaRocks
