/*
 * Constant data that gives the bridge level its id, number, count of finds, board pieces and cast
 * sounds, without an inventory.
 */
#include "levels/bridge/description.h"

namespace romp::bridge {

const LevelDescription kDescription{
    .place = {.id = "a_bridge",
              .number = 5,
              .finds = 8,
              .board = {.holder = "gem4_hole", .prize = "gem_green", .prizeOffset = {0, 2}, .title = "bridge"}},
    .cast = {.sounds = CastSounds::Bridge},
    .hasInventory = false,
};

}  // namespace romp::bridge
