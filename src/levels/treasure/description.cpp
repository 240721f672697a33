/*
 * Fills in the constant record for level 8: its board picture and prize, the cast's sounds and
 * ground, and two display flags.
 */
#include "levels/treasure/description.h"

namespace romp::treasure {

const LevelDescription kDescription{
    .place = {.id = "a_treasure",
              .number = 8,
              .board = {.holder = "gem3-7_hole", .prize = "gem_magenda", .prizeOffset = {0, -3}, .title = "cave"}},
    .cast = {.sounds = CastSounds::TreasureCave, .ground = GroundType::Sand},
    .hasInventory = false,
    .hasLightCoinDigits = true,
};

}  // namespace romp::treasure
