/*
 * Constant data that describes the cave level in the same form as the other levels, with light
 * coin digits switched on.
 */
#include "levels/cave/description.h"

namespace romp::cave {

const LevelDescription kDescription{
    .place = {.id = "a_cave",
              .number = 6,
              .finds = 8,
              .board = {.holder = "gem5_hole", .prize = "gem_cyan", .prizeOffset = {-1, 8}, .title = "volcano"}},
    .cast = {.sounds = CastSounds::Cave},
    .hasInventory = false,
    .hasLightCoinDigits = true,
};

}  // namespace romp::cave
