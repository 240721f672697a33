#include "levels/seaOctopus/OctopusContext.h"

namespace romp::seaOctopus {
namespace {

// Who meets whom: the ship meets all but the water's own bodies; sensors and walls only the ship; rocks, wreck pieces
// and the octopus's hit outline the ship and what flies; waiting bombs only the ship; bombs, buckets and barrels in
// flight the rocks and the wreck; the octopus's own body and the wave circles meet nothing.
constexpr SeaFilters kFilters{
    .ship = {2, 65471},
    .withShip = {4, 2},
    .rocks = {8, 34},
    .bombsWithShip = {16, 2},
    .bombsWithRocks = {32, 72},
    .withWater = {64, 0},
};

SoundsInit levelSounds() {
    return {
        {.id = "back_song", .fileName = "oct_song.mp3", .isStream = true},
        {.id = "oct_up", .fileName = "oct_moves.mp3", .noEcho = true},
        {.id = "oct_down", .fileName = "oct_down.mp3", .noEcho = true},
        {.id = "oct_hit", .fileName = "oct_hit.mp3"},
        {.id = "oct_died", .fileName = "oct_over.mp3", .noEcho = true},
        {.id = "bucket_hit", .fileName = "bucket_hit.mp3", .noEcho = true},
        {.id = "barrel_hit", .fileName = "barrel_hit.mp3", .noEcho = true},
        {.id = "oct_hits_ship", .fileName = "oct_hits_ship.mp3", .noEcho = true},
    };
}

}  // namespace

OctopusContext::OctopusContext(LevelContext& level)
    : SeaLevelContext(level, {.level = SeaLevel::Octopus,
                              .rocksSheet = "s_sea_rocks_octopus_sprite",
                              .folder = "seaOctopus",
                              .sounds = levelSounds(),
                              .filters = kFilters}),
      octopusSheet(level.runtime, "s_sea_octopus_sprite"),
      throwSheet(level.runtime, "s_sea_oct_dufusThrow_sprite") {}

}  // namespace romp::seaOctopus
