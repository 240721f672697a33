/*
 * Gives the level's constant entry: its id, its number, its finds and its place on the board.
 */
#include "levels/seaOctopus/description.h"

namespace romp::seaOctopus {

const LevelDescription kDescription{
    .place = {.id = "a_seaOctopus",
              .number = 7,
              .finds = 9,
              .board = {.holder = "gem6_hole", .prize = "gem_purple", .title = "octopus"}},
};

}  // namespace romp::seaOctopus
