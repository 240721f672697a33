#include "levels/fishing/description.h"

namespace romp::fishing {

const LevelDescription kDescription{
    .place = {.id = "a_fishing",
              .number = 1,
              .board = {.holder = "bottle_hole", .prize = "bottle", .title = "map", .socket = {-250, -75}}},
    .cast = {.sounds = CastSounds::Ship},
    // The fish counter takes the inventory's place.
    .hasCoins = false,
};

}  // namespace romp::fishing
